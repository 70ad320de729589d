#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The flat reader of the text tables: one entry of attributes per tag whose name is followed by a blank.
class SimpleXml {
public:
    using Entry = std::map<std::string, std::string, std::less<>>;

    /// Read the resource into entries; false when there is no such resource.
    bool Parse(std::string_view filePath, bool needLoad = true);
    /// Read a text into entries.
    bool ParseText(std::string_view text);
    /// Count the tags of the resource and log the count; stores no entries.
    bool Parse_(std::string_view filePath, bool needLoad = true);
    /// Number of entries.
    int32_t GetNodeCount() const { return static_cast<int32_t>(m_ListData.size()); }
    /// The entry's attribute when present (even when empty), else the default.
    std::string GetAttrib_String(int32_t nodeIdx, std::string_view attrName, std::string_view defaultValue) const;

    /// Parse one tag's attribute text ("string_id=\"k\" string_value=\"v\"") as a new entry.
    void ParseAttr(std::string_view content);

    const char LT = '<', GT = '>', SPACE = ' ', QUOTE = '"', QUOTE2 = '\'', SLASH = '/', QMARK = '?', EQUALS = '=',
               EXCLAMATION = '!', DASH = '-', SQR = ']';

private:
    const Entry* At(int32_t nodeIdx) const;

    std::vector<Entry> m_ListData;
};
