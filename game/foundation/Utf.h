#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KivoUtility {

/// Code-point level conversions between the game's UTF-8 text and the UTF-16 and ASCII of byte fields.
/// Invalid sequences become U+FFFD.
class Utf {
public:
    /// The code points of UTF-8 text.
    static std::vector<char32_t> DecodeUtf8(std::string_view text);
    /// The code points of UTF-16LE bytes; an odd last byte is one invalid unit.
    static std::vector<char32_t> DecodeUtf16LE(std::span<const uint8_t> bytes);
    /// UTF-8 text of code points.
    static std::string EncodeUtf8(std::span<const char32_t> points);
    /// Appends the UTF-8 bytes of one code point.
    static void AppendUtf8(std::string& out, char32_t point);
    /// Number of UTF-16 units of one code point (1 or 2).
    static int32_t Utf16Units(char32_t point);
    /// Appends the UTF-16LE bytes of one code point.
    static void AppendUtf16LE(std::vector<uint8_t>& out, char32_t point);
};

}  // namespace KivoUtility
