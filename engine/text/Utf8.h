#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// UTF-8 to code points and back; malformed bytes read as U+FFFD.
class Utf8 {
public:
    /// The code points of UTF-8 text.
    static std::u32string Decode(std::string_view utf8);
    /// The code point starting at byte i; i moves past it.
    static char32_t Next(std::string_view utf8, size_t& i);
    /// Append the UTF-8 form of a code point.
    static void Append(std::string& out, char32_t codepoint);
    static std::string Encode(std::u32string_view codepoints);
    /// Number of code points.
    static size_t Length(std::string_view utf8);
};

}  // namespace engine
