#pragma once

#include <string>
#include <string_view>

namespace KivoUtility {

/// The fixed English error texts the conversions log, one per failure kind, on every machine.
class PlatformMessage {
public:
    /// A text that is not a number of the expected form.
    static constexpr std::string_view BadFormat = "Input string was not in a correct format.";
    /// An integer text without a digit where one is due.
    static constexpr std::string_view NoDigits = "Could not find any recognizable digits.";
    /// An integer text with something after its digits.
    static constexpr std::string_view TrailingCharacters = "Additional non-parsable characters are at the end of the string.";
    /// A minus sign before an unsigned number.
    static constexpr std::string_view NegativeUnsigned =
        "The string was being parsed as an unsigned number and could not have a negative sign.";
    /// A minus sign before a hexadecimal number.
    static constexpr std::string_view MinusNotDecimal = "String cannot contain a minus sign if the base is not 10.";
    /// An odd number of hexadecimal digits.
    static constexpr std::string_view OddHexLength = "The input is not a valid hex string as its length is not a multiple of 2.";
    /// A date-time pattern that names no date part.
    static constexpr std::string_view BadDateFormat = "Input string was not in a correct format.";
    /// A negative index or length given to a copy.
    static constexpr std::string_view NegativeRange = "Non-negative number required.";

    /// "Value was either too large or too small for an Int32." and its kin; typeName is "Int32", "UInt32",
    /// "Int64", "UInt64", "Int16", "UInt16", "Byte" or "SByte".
    static std::string Overflow(std::string_view typeName);
    /// A text that is neither "true" nor "false".
    static std::string BadBoolean(std::string_view text);
    /// A text that names no member of an enumeration.
    static std::string EnumValueNotFound(std::string_view text);
    /// A value of one integer type given where an enumeration of another underlying type is due.
    static std::string EnumTypeMismatch(std::string_view passedType, std::string_view underlyingType);
    /// A member name given where an enumeration value is due.
    static std::string EnumNameNotValue();
};

}  // namespace KivoUtility
