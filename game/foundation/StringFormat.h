#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/FormatArg.h"

namespace KivoUtility {

/// Composite formatting: "{0}", "{1:D2}", "{0,5}" (right-aligned), "{0,-5}" (left-aligned), "{{" and "}}" for
/// literal braces. Every value is written by NumberFormat in the fixed culture.
///
/// A placeholder whose number is not below the argument count, an unmatched brace or an invalid specifier is a
/// formatting failure: TryFormat reports it with its error text; Format logs that text as an error and gives
/// the empty string. Neither ever reads past the arguments it was given.
class StringFormat {
public:
    /// Fills format with args; false and the error text when the format cannot be filled.
    static bool TryFormat(std::string_view format, std::span<const FormatArg> args, std::string& out,
                          std::string* error = nullptr);

    /// Fills format with args; on failure logs the error and gives the empty string.
    static std::string Format(std::string_view format, std::span<const FormatArg> args);

    /// Fills format with the given values; on failure logs the error and gives the empty string.
    template <typename... Args>
    static std::string Format(std::string_view format, const Args&... args)
    {
        const std::vector<FormatArg> list{FormatArg(args)...};
        return Format(format, std::span<const FormatArg>(list));
    }
};

}  // namespace KivoUtility
