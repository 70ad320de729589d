#pragma once

#include <string>
#include <string_view>

#include "foundation/FormatArg.h"

namespace KivoUtility {

/// Writes one value under one format specifier, in a fixed culture ("." decimal mark, "," group separator) on
/// every machine. Standard specifiers: D, X, F, N, G, E, P with an optional precision ("D2", "F1", "N0");
/// anything else is a custom pattern of "0", "#", ".", ",", "%", quoted literals and up to three ";" sections
/// ("00", "0.##", "#,##0;-#,##0;0").
class NumberFormat {
public:
    /// The value's default text: decimal digits, "True"/"False", a member name, or the shortest text that reads
    /// back as the same float.
    static std::string DefaultText(const FormatArg& arg);
    /// Writes arg under spec (empty: the default text); false, with the error text, for an invalid specifier.
    static bool TryFormat(const FormatArg& arg, std::string_view spec, std::string& out, std::string* error = nullptr);
};

}  // namespace KivoUtility
