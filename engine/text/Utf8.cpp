/*
 * Converts between UTF-8 bytes and code points. Decode and Length both step through the text with
 * Next, so their counts agree on malformed input too, while Encode builds its result by repeated
 * Append.
 */
#include "engine/text/Utf8.h"

namespace engine {

// Reads s[i] before any bounds check, so i must be below s.size().
char32_t Utf8::Next(std::string_view s, size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // n is the number of continuation bytes announced by the lead byte: 0xE2 >> 4 is 14, so n is 2
    // and the mask 0x3F >> 2 keeps its low four bits.
    int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (n < 0) {
        ++i;
        return U'\uFFFD';
    }
    char32_t cp = n == 0 ? b : (b & (0x3F >> n));
    for (int k = 1; k <= n; ++k) {
        // A broken sequence consumes just its lead byte, so E2 82 41 reads as U+FFFD, U+FFFD, 'A'
        // and the letter survives.
        if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    i += static_cast<size_t>(n) + 1;
    return cp;
}

std::u32string Utf8::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) out.push_back(Next(s, i));
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = U'\uFFFD';
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view cps) {
    std::string out;
    for (char32_t c : cps) Append(out, c);
    return out;
}

size_t Utf8::Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

}  // namespace engine
