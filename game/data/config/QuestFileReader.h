#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

class ConfigXml;

/// The file form of the quest tables: a root element found from the document start holding one empty
/// "info" element per row, every value an attribute.
class QuestFileReader {
public:
    /// Called on each "info" element with a nonzero id; the cursor stands on it.
    using InfoReader = std::function<void(const ConfigXml& info, uint32_t id)>;

    /// Open the resource and hand over each row; true when the root was found and read.
    static bool Read(std::string_view path, std::string_view root, const InfoReader& read);
};
