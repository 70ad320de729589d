/*
 * Fetches texts from the shared text system's game table; TextOrKey falls back to the key, so its
 * result is empty only for an empty key.
 */
#include "data/config/CfgText.h"

#include "foundation/TextSystem.h"

std::string CfgText::Get(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

std::string CfgText::Get(std::string_view key, const KivoUtility::FormatArg& arg0) {
    return TextSystem::instance().pGameText().GetData(key, arg0);
}

std::string CfgText::TextOrKey(const std::string& key) {
    std::string text = Get(key);
    return text.empty() ? key : text;
}
