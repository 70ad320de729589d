/*
 * Maps enumeration texts to numbers and back for the StringToEnum and EnumToString templates,
 * which pass in the declaration and, when parsing, the limits of the underlying type. Working on
 * int64_t keeps this code free of templates.
 */
#include "foundation/ConvertHelper.h"

#include <charconv>

#include "engine/core/Log.h"
#include "foundation/PlatformMessage.h"

namespace KivoUtility {

namespace {

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// The limits alone identify the type, for the log text only: a minimum of 0 means unsigned, and
// the maximum gives the width, so -128 and 127 give "SByte".
std::string_view OverflowTypeName(int64_t min, int64_t max)
{
    if (min == 0) {
        if (max <= 0xFF) return "Byte";
        if (max <= 0xFFFF) return "UInt16";
        return "UInt32";
    }
    if (max <= 0x7F) return "SByte";
    if (max <= 0x7FFF) return "Int16";
    if (max <= 0x7FFFFFFF) return "Int32";
    return "Int64";
}

}  // namespace

// Tries a number first, then the member names; out is written only on success. A number within the
// limits is accepted even when no member carries it, and the limits make the narrowing cast in
// StringToEnum lossless.
bool ConvertHelper::ParseEnumText(const EnumDeclaration& decl, std::string_view text, int64_t min, int64_t max, int64_t& out)
{
    std::string_view trimmed = TrimBlanks(text);
    if (!trimmed.empty() && ((trimmed.front() >= '0' && trimmed.front() <= '9') || trimmed.front() == '-' || trimmed.front() == '+')) {
        // from_chars does not accept a leading '+', so it is dropped first; a '-' is left for
        // from_chars to read.
        std::string_view digits = trimmed.front() == '+' ? trimmed.substr(1) : trimmed;
        int64_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole text must be consumed. "5x" stops early and falls through to the name search.
        if (ec == std::errc() && end == digits.data() + digits.size()) {
            if (value < min || value > max) {
                engine::Log::Error(PlatformMessage::Overflow(OverflowTypeName(min, max)));
                return false;
            }
            out = value;
            return true;
        }
        if (ec == std::errc::result_out_of_range) {
            engine::Log::Error(PlatformMessage::Overflow(OverflowTypeName(min, max)));
            return false;
        }
    }
    for (const EnumMember& m : decl.members) {
        if (m.name == trimmed) {
            out = m.value;
            return true;
        }
    }
    engine::Log::Error(PlatformMessage::EnumValueNotFound(text));
    return false;
}

std::string ConvertHelper::EnumValueText(const EnumDeclaration& decl, int64_t value)
{
    // When several members share a value, the first one declared supplies the name.
    for (const EnumMember& m : decl.members) {
        if (m.value == value) return std::string(m.name);
    }
    return std::to_string(value);
}

}  // namespace KivoUtility
