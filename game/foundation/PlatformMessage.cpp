/*
 * Builds the error texts that quote a type name or an input, each as a new string.
 */
#include "foundation/PlatformMessage.h"

namespace KivoUtility {

// The article follows the name: "Int32" gives "an Int32", "UInt32" falls to the last branch as "a
// UInt32", and "Byte" is spelled out as "an unsigned byte". An unlisted name is not rejected but
// put after "a" unchanged.
std::string PlatformMessage::Overflow(std::string_view typeName)
{
    std::string target;
    if (typeName == "Byte") {
        target = "an unsigned byte";
    } else if (typeName == "SByte") {
        target = "a signed byte";
    } else if (typeName == "Int32" || typeName == "Int64" || typeName == "Int16") {
        target = "an " + std::string(typeName);
    } else {
        target = "a " + std::string(typeName);
    }
    return "Value was either too large or too small for " + target + ".";
}

std::string PlatformMessage::BadBoolean(std::string_view text)
{
    // The view is copied into a std::string so that + can join it.
    return "String '" + std::string(text) + "' was not recognized as a valid Boolean.";
}

std::string PlatformMessage::EnumValueNotFound(std::string_view text)
{
    return "Requested value '" + std::string(text) + "' was not found.";
}

std::string PlatformMessage::EnumTypeMismatch(std::string_view passedType, std::string_view underlyingType)
{
    return "Enum underlying type and the object must be same type or object must be a String. Type passed in was '" +
           std::string(passedType) + "'; the enum underlying type was '" + std::string(underlyingType) + "'.";
}

std::string PlatformMessage::EnumNameNotValue()
{
    return "The value passed in must be an enum base or an underlying type for an enum, such as an Int32.";
}

}  // namespace KivoUtility
