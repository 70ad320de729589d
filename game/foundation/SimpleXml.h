#pragma once

#include <cstdint>
#include <map>
#include <optional>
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
    /// The entry's attribute converted, or the default when missing (a bad text is logged).
    int32_t GetAttrib_Int(int32_t nodeIdx, std::string_view attrName, int32_t defaultValue) const;
    uint32_t GetAttrib_UInt(int32_t nodeIdx, std::string_view attrName, uint32_t defaultValue) const;
    float GetAttrib_Float(int32_t nodeIdx, std::string_view attrName, float defaultValue) const;
    /// The entry's attribute (empty when missing) as a list; no list for an empty text.
    std::optional<std::vector<int32_t>> GetAttrib_IntArray(int32_t nodeIdx, std::string_view attrName, int32_t defaultValue,
                                                           char separator) const;
    std::optional<std::vector<float>> GetAttrib_FloatArray(int32_t nodeIdx, std::string_view attrName, float defaultValue,
                                                           char separator) const;

    /// Parse one tag's attribute text ("string_id=\"k\" string_value=\"v\"") as a new entry.
    void ParseAttr(std::string_view content);

    const char LT = '<', GT = '>', SPACE = ' ', QUOTE = '"', QUOTE2 = '\'', SLASH = '/', QMARK = '?', EQUALS = '=',
               EXCLAMATION = '!', DASH = '-', SQR = ']';

private:
    const Entry* At(int32_t nodeIdx) const;
    const std::string* Find(int32_t nodeIdx, std::string_view attrName) const;

    std::vector<Entry> m_ListData;
};
