#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/DateTime.h"

namespace KivoUtility {

/// Date-time patterns in the fixed culture: yyyy, yy, y, MMMM, MMM, MM, M, dddd, ddd, dd, d, HH, H, hh, h, mm, m,
/// ss, s, f to fffffff, F to FFFFFFF, tt, t, "/" and ":" as themselves, quoted or backslash-escaped literals;
/// a single letter is a standard pattern (d, D, t, T, g, G, f, F, s, u, M, Y, o).
class DateTimeFormat {
public:
    /// The date written in the pattern; none for an invalid pattern.
    static std::optional<std::string> Format(DateTime time, std::string_view pattern);
    /// The date read from text that matches the pattern exactly (no extra blanks); none otherwise.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);
};

}  // namespace KivoUtility
