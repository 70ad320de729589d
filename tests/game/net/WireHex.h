#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Bytes from hexadecimal pairs; blanks between them are ignored ("00 00 00 10", "ff7f").
inline std::vector<uint8_t> Hex(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c != ' ') digits += c;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

/// Lower-case hexadecimal pairs separated by blanks.
inline std::string ToHex(const std::vector<uint8_t>& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}
