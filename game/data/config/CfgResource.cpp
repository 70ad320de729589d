/*
 * Opens a resource and reports success only when it holds an element, telling one optional
 * listener shared by all callers.
 */
#include "data/config/CfgResource.h"

#include "engine/core/Log.h"
#include "foundation/ConfigXml.h"

namespace {
CfgResource::OpenListener& Listener() {
    static CfgResource::OpenListener listener;
    return listener;
}
}  // namespace

bool CfgResource::Open(ConfigXml& doc, std::string_view path) {
    if (path.empty()) {
        engine::Log::Error("can not find config File: " + std::string(path));
        return false;
    }
    // Runs before the open, so paths that then fail are reported too.
    if (Listener()) Listener()(std::string(path));
    doc.Open(path);
    if (!doc.IsValid()) {
        doc.Close();
        return false;
    }
    return true;
}

void CfgResource::SetOpenListener(OpenListener listener) { Listener() = std::move(listener); }
