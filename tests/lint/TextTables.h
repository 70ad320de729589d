#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/ELangType.h"

/// The shipped text tables as the game's flat reader reads them, row by row and per language.
class TextTables {
public:
    using Row = std::pair<std::string, std::string>;

    /// The three tables under the shipped resources, read once (this also points the resource root there).
    static const TextTables& Shipped();
    static std::array<ELangType, 3> Languages() { return {ELangType::CHS, ELangType::ZHT, ELangType::ENG}; }
    static std::string Name(ELangType lang);

    /// The rows of a table in file order.
    const std::vector<Row>& Rows(ELangType lang) const { return mRows.at(lang); }
    /// Whether the table holds the key.
    bool Has(ELangType lang, std::string_view key) const;

private:
    std::map<ELangType, std::vector<Row>> mRows;
    std::map<ELangType, std::set<std::string, std::less<>>> mKeys;
};
