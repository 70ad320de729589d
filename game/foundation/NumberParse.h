#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace KivoUtility {

/// The strict, culture-free number reads behind the tolerant conversions. Each gives false and, for integers,
/// the error text to log.
class NumberParse {
public:
    /// Whether c is white space.
    static bool IsBlank(char c);
    /// s without white space at either end.
    static std::string_view TrimBlanks(std::string_view s);
    /// The value of one hexadecimal digit of either case, or -1.
    static int32_t HexDigit(char c);

    /// Base 16 when the text, blanks aside, starts with "0x" (the bit pattern of `bits`), else base 10 with an
    /// optional sign; nothing else, no blanks. The result is the value's bit pattern at that width.
    static bool IntegerPattern(std::string_view text, int32_t bits, bool isUnsigned, uint64_t& pattern, std::string& error);
    /// A 32-bit signed integer under the rule of IntegerPattern.
    static bool Int32(std::string_view text, int32_t& out, std::string& error);
    /// A 64-bit signed integer under the rule of IntegerPattern.
    static bool Int64(std::string_view text, int64_t& out, std::string& error);

    /// Decimal floating point: blanks around, a sign, "," groups in the integer part, "." decimals, an exponent,
    /// or Infinity/NaN. Too large reads as an infinity, too small as zero.
    static bool Float(std::string_view text, float& out);
    /// As Float in double precision.
    static bool Double(std::string_view text, double& out);
};

}  // namespace KivoUtility
