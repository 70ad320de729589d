#pragma once

#include <string>
#include <string_view>

#include "foundation/FormatArg.h"

/// Text-table lookups of the tables, in the start-up language.
class CfgText {
public:
    /// The text of the key; empty when the table lacks it.
    static std::string Get(std::string_view key);
    /// The text of the key with its {0} filled; empty when the table lacks it.
    static std::string Get(std::string_view key, const KivoUtility::FormatArg& arg0);
    /// The text of the key, or the key itself when that text is empty (the display rule of stored keys).
    static std::string TextOrKey(const std::string& key);
};
