#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/FormatArg.h"

namespace KivoUtility {

/// Fixed byte fields in UTF-16LE and UTF-8 read up to the first NUL, hexadecimal text, and display-width cuts
/// (a UTF-16 unit below 256 is 1 wide, any other 2).
class StringEx {
public:
    /// Writes the UTF-16LE bytes of the text into the field, cut at a character boundary; the rest is zeroed.
    static void ToUnicodeByte(const std::string& strSource, std::span<uint8_t> outByte, bool clearFlag = false);
    /// The UTF-16LE field's text before its first NUL.
    static std::string FromUnicodeByte(std::span<const uint8_t> srcByte);
    /// Writes the UTF-8 bytes of the text into the field, cut at a character boundary; the rest is zeroed.
    static void ToUTF8Byte(const std::string& strSource, std::span<uint8_t> outByte, bool clearFlag = false);
    /// The UTF-8 field's text before its first NUL.
    static std::string FromUTF8Byte(std::span<const uint8_t> srcByte);
    /// Bytes from pairs of hexadecimal digits (a trailing odd digit is ignored); no bytes for an empty text or a
    /// pair that does not parse (logged).
    static std::optional<std::vector<uint8_t>> HexNumberToByte(const std::string& str);
    /// Display width of the text before its first NUL.
    static int32_t GetAnsiByteCount(const std::string& text);
    /// The longest prefix whose display width is at most length.
    static std::string LimitString(const std::string& text, int32_t length);
    /// As LimitString, with "..." appended when the text was cut.
    static std::string EllipsisString(const std::string& text, int32_t limitLen);
    /// Fills the format with the arguments' texts; a failure logs and gives the empty string.
    static std::string FormatString(const std::string& format, std::span<const FormatArg> param);

private:
    static std::string LimitString(const std::string& text, int32_t length, bool& cut);
};

}  // namespace KivoUtility
