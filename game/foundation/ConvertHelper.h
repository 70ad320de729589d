#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/EnumReflection.h"

namespace KivoUtility {

/// Tolerant conversions of configuration and save texts: an empty text gives the caller's default silently,
/// a text that does not parse is logged and gives the default.
class ConvertHelper {
public:
    /// The member named by name (exact letter case) or with the decimal value in name, else the default.
    template <DeclaredEnum T>
    static T StringToEnum(const std::string& name, T defaultValue)
    {
        using U = std::underlying_type_t<T>;
        static_assert(sizeof(U) < sizeof(int64_t) || std::is_signed_v<U>, "64-bit unsigned enumerations are not supported");
        if (name.empty()) return defaultValue;
        int64_t value = 0;
        if (!ParseEnumText(EnumDeclarationOf<T>(), name, std::numeric_limits<U>::min(), std::numeric_limits<U>::max(),
                           value)) {
            return defaultValue;
        }
        return static_cast<T>(static_cast<U>(value));
    }

    /// The member's name; a value no member carries gives its decimal number.
    template <DeclaredEnum T>
    static std::string EnumToString(T value)
    {
        return EnumValueText(EnumDeclarationOf<T>(), static_cast<int64_t>(static_cast<std::underlying_type_t<T>>(value)));
    }

private:
    static bool ParseEnumText(const EnumDeclaration& decl, std::string_view text, int64_t min, int64_t max, int64_t& out);
    static std::string EnumValueText(const EnumDeclaration& decl, int64_t value);
};

}  // namespace KivoUtility
