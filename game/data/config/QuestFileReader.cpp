/*
 * Walks the rows under one root element of a quest resource and passes each to the caller's
 * reader, closing the document on both outcomes once it is open.
 */
#include "data/config/QuestFileReader.h"

#include <string>

#include "data/config/CfgResource.h"
#include "engine/core/Log.h"
#include "foundation/ConfigXml.h"

bool QuestFileReader::Read(std::string_view path, std::string_view root, const InfoReader& read) {
    ConfigXml doc;
    if (!CfgResource::Open(doc, path)) return false;
    if (!doc.FindNode(root)) {
        engine::Log::Error("can not find node: " + std::string(root));
        doc.Close();
        return false;
    }
    doc.IntoNode();
    while (doc.FindNode("info")) {
        uint32_t id = doc.GetAttrib_UInt("id");
        // Rows with id 0 are skipped without a log entry.
        if (id != 0) read(doc, id);
    }
    doc.OutNode();
    doc.Close();
    return true;
}
