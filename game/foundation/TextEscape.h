#pragma once

#include <string>
#include <string_view>

/// Resolves the backslash sequences of the text tables ("\n", "\t", "\x41", "\u4E2D", "\101", "\cA", "\\").
class TextEscape {
public:
    /// Resolve every sequence left to right; false when one cannot be resolved (out then holds nothing useful).
    static bool TryResolve(std::string_view text, std::string& out);
    /// The resolved text; a text with a sequence that cannot be resolved is logged and kept as written.
    static std::string Resolve(std::string_view text);
};
