#pragma once

#include <charconv>
#include <string>
#include <vector>

/// Lists of the tables, read piece by piece without the conversions' messages, so a
/// loader can report a bad list once.
class CfgPieces {
public:
    /// The pieces between the separators, empty ones included; none for an empty text.
    static std::vector<std::string> Split(const std::string& text, char separator = ',');

    /// One decimal number, blanks around allowed; false leaves out at 0.
    template <typename T>
    static bool Parse(const std::string& piece, T& out) {
        out = T{};
        size_t first = piece.find_first_not_of(" \t");
        if (first == std::string::npos) return false;
        size_t last = piece.find_last_not_of(" \t");
        const char* begin = piece.data() + first;
        const char* end = piece.data() + last + 1;
        T value{};
        auto [stop, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc() || stop != end) return false;
        out = value;
        return true;
    }
};
