/*
 * Reads the three language tables once, on the first call of Shipped, and hands out the same
 * object from then on. Each row goes into a list in file order, and its key into a set that
 * answers lookups.
 */
#include "TextTables.h"

#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "foundation/SimpleXml.h"

const TextTables& TextTables::Shipped() {
    static const TextTables tables = [] {
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        engine::Resources::ClearCache();
        TextTables t;
        for (ELangType lang : Languages()) {
            SimpleXml reader;
            reader.Parse("Config/Language/strings_" + Name(lang));
            auto& rows = t.mRows[lang];
            for (int32_t i = 0; i < reader.GetNodeCount(); ++i) {
                std::string key = reader.GetAttrib_String(i, "string_id", "");
                if (key.empty()) continue;
                // The list keeps repeated keys while the set merges them, so repeats can only be
                // found through Rows.
                rows.emplace_back(key, reader.GetAttrib_String(i, "string_value", ""));
                t.mKeys[lang].insert(key);
            }
        }
        return t;
    }();
    // Repeated on each call, since the block above runs only once and the root may have been
    // changed in between.
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    return tables;
}

std::string TextTables::Name(ELangType lang) {
    switch (lang) {
        case ELangType::CHS: return "CHS";
        case ELangType::ZHT: return "ZHT";
        default: return "ENG";
    }
}

bool TextTables::Has(ELangType lang, std::string_view key) const {
    auto it = mKeys.find(lang);
    return it != mKeys.end() && it->second.count(key) > 0;
}
