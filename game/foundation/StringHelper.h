#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace KivoUtility {

/// UTF-8 and ASCII byte fields (with or without an end NUL) and bytes as hexadecimal text.
class StringHelper {
public:
    /// The UTF-8 bytes of the text.
    static std::vector<uint8_t> ToUTF8Byte(const std::string& strSource);
    /// Writes the UTF-8 bytes into the field, cut at a character boundary; the rest is zeroed.
    static void ToUTF8Byte(const std::string& strSource, std::span<uint8_t> outByte, bool isClear = false);
    /// As ToUTF8Byte, keeping room for a NUL after the text; an empty field is left alone.
    static void ToUTF8ByteWithEnd(const std::string& strSource, std::span<uint8_t> outByte, bool isClear = false);
    /// The UTF-8 text of the whole field with its trailing NULs removed (NULs before other characters stay).
    static std::string FromUTF8Byte(std::span<const uint8_t> srcByte);
    /// The ASCII bytes of the text; other characters become "?".
    static std::vector<uint8_t> ToASCIIByte(const std::string& strSource);
    /// Writes the ASCII bytes into the field, cut to its length; the rest is zeroed.
    static void ToASCIIByte(const std::string& strSource, std::span<uint8_t> outByte, bool isClear = false);
    /// The ASCII text of the whole field; bytes above 127 become "?".
    static std::string FromASCIIByte(std::span<const uint8_t> srcByte);
    /// Two upper-case hexadecimal digits per byte ('0AFF').
    static std::string ByteToHex(std::span<const uint8_t> bytes);
    /// One byte per pair of hexadecimal digits; no bytes for an empty text, an odd length or a bad pair (logged).
    static std::optional<std::vector<uint8_t>> HexToByte(const std::string& str);
};

}  // namespace KivoUtility
