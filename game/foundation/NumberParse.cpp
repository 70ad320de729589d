/*
 * Turns text into 32- and 64-bit integers and into float or double without consulting the locale.
 * Both integer reads go through one scanner that yields a bit pattern at the wanted width, which
 * the caller then reinterprets as signed. Both floating reads share one template that rewrites the
 * text into a plain form for std::from_chars. Nothing here keeps state, and a read that returns
 * false leaves the caller's number as it was.
 */
#include "foundation/NumberParse.h"

#include <charconv>
#include <limits>

#include "foundation/PlatformMessage.h"

namespace KivoUtility {

bool NumberParse::IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into s, valid just as long as the text behind s; blank-only text gives an
// empty view.
std::string_view NumberParse::TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

int32_t NumberParse::HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The strict integer parse of the configuration texts: base 16 when the text, blanks aside, starts with "0x",
// otherwise base 10; no blanks anywhere. Base 16 reads the bit pattern of `bits`; the result is that pattern.
bool NumberParse::IntegerPattern(std::string_view text, int32_t bits, bool isUnsigned, uint64_t& pattern, std::string& error)
{
    std::string_view trimmed = TrimBlanks(text);
    // The prefix counts in lower case only: "0x1F" is base 16, whereas "0X1F" is read in base 10
    // and stops at the X with trailing characters. Blanks are trimmed for this test alone; the
    // scan below runs on the untrimmed text, so " 0x1F" stops at the blank and reports no digits.
    const bool hex = trimmed.substr(0, 2) == "0x";
    // Shifting a 64-bit value by 64 is undefined, hence the separate case; 32 bits give
    // 0xFFFFFFFF.
    const uint64_t widthMax = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    const std::string typeName = std::string(isUnsigned ? "UInt" : "Int") + std::to_string(bits);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        if (hex) {
            error = PlatformMessage::MinusNotDecimal;
            return false;
        }
        // A minus sign is refused for unsigned targets even before a zero, so "-0" fails.
        if (isUnsigned) {
            error = PlatformMessage::NegativeUnsigned;
            return false;
        }
        negative = true;
        ++i;
    } else if (i < text.size() && text[i] == '+') {
        ++i;
    }
    if (hex && i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) i += 2;
    const uint64_t base = hex ? 16 : 10;
    uint64_t limit = widthMax;
    // Signed base 10 reaches one further below zero than above: at 32 bits the limit is
    // 2147483647, or 2147483648 after a minus. Base 16 keeps the full width, so "0xFFFFFFFF" is
    // accepted and Int32 returns -1.
    if (!hex && !isUnsigned) limit = (widthMax >> 1) + (negative ? 1 : 0);
    uint64_t value = 0;
    size_t start = i;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        int32_t digit = HexDigit(text[i]);
        if (digit < 0 || static_cast<uint64_t>(digit) >= base) break;
        // Tested before multiplying, so value cannot wrap. With limit 2147483647 and value
        // 214748364, digit 7 passes since (2147483647 - 7) / 10 is 214748364, while digit 8 gives
        // 214748363 and sets the flag. The scan still goes on, so trailing characters are reported
        // ahead of an overflow.
        if (value > (limit - static_cast<uint64_t>(digit)) / base) overflow = true;
        if (!overflow) value = value * base + static_cast<uint64_t>(digit);
    }
    if (i == start) {
        error = PlatformMessage::NoDigits;
        return false;
    }
    if (i < text.size()) {
        error = PlatformMessage::TrailingCharacters;
        return false;
    }
    if (overflow) {
        error = PlatformMessage::Overflow(typeName);
        return false;
    }
    // Negating modulo 2^64 and masking gives two's complement at the width: -1 at 32 bits becomes
    // 0xFFFFFFFF.
    pattern = negative ? (0 - value) & widthMax : value;
    return true;
}

bool NumberParse::Int32(std::string_view text, int32_t& out, std::string& error)
{
    uint64_t pattern = 0;
    if (!IntegerPattern(text, 32, false, pattern, error)) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(pattern));
    return true;
}

bool NumberParse::Int64(std::string_view text, int64_t& out, std::string& error)
{
    uint64_t pattern = 0;
    if (!IntegerPattern(text, 64, false, pattern, error)) return false;
    out = static_cast<int64_t>(pattern);
    return true;
}

// Floating-point text: [blanks][sign]digits with "," groups[.digits][e[sign]digits][blanks], or Infinity/NaN.
namespace {

// Checks the grammar by hand and copies the accepted characters into clean, because
// std::from_chars takes neither a leading plus nor group commas: "+1,234.5e2" becomes "1234.5e2".
// T is parsed directly, so a float is not rounded twice by way of double.
template <typename T>
bool ParseFloating(std::string_view text, T& out)
{
    std::string_view s = NumberParse::TrimBlanks(text);
    std::string clean;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') clean.push_back('-');
        ++i;
    }
    std::string_view rest = s.substr(i);
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t k = 0; k < a.size(); ++k) {
            // Only a is folded, so b must be passed in lower case.
            char x = a[k] >= 'A' && a[k] <= 'Z' ? static_cast<char>(a[k] - 'A' + 'a') : a[k];
            if (x != b[k]) return false;
        }
        return true;
    };
    if (equalsNoCase(rest, "infinity")) {
        // At this point clean holds at most the minus sign, so empty means positive.
        out = clean.empty() ? std::numeric_limits<T>::infinity() : -std::numeric_limits<T>::infinity();
        return true;
    }
    if (equalsNoCase(rest, "nan")) {
        out = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    bool digits = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            clean.push_back(c);
            digits = true;
        } else if (c == ',' && digits) {
            // Commas are dropped anywhere after the first integer digit with no check of group
            // size, so "1,2,3" reads as 123; a leading comma is refused.
            continue;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        clean.push_back('.');
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            clean.push_back(s[i]);
            digits = true;
        }
    }
    // A digit on either side of the point is enough: "5." and ".5" pass, "." alone does not.
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        clean.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) clean.push_back(s[i++]);
        bool expDigits = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            clean.push_back(s[i]);
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    if (i != s.size()) return false;
    T value{};
    auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large reads as an infinity, too small as zero, both with the text's sign.
        size_t e = clean.find('e');
        // The error code is the same for both extremes, so the exponent's sign tells them apart:
        // as a double, "1e400" gives infinity and "-1e-400" gives -0.0. Reading at e + 1 is in
        // range because an exponent without digits was refused above.
        bool hugeExponent = e != std::string::npos && clean[e + 1] != '-';
        bool negative = clean.front() == '-';
        T magnitude = hugeExponent || e == std::string::npos ? std::numeric_limits<T>::infinity() : T{0};
        out = negative ? -magnitude : magnitude;
        return true;
    }
    if (ec != std::errc() || end != clean.data() + clean.size()) return false;
    out = value;
    return true;
}

}  // namespace

bool NumberParse::Float(std::string_view text, float& out) { return ParseFloating(text, out); }

bool NumberParse::Double(std::string_view text, double& out) { return ParseFloating(text, out); }

}  // namespace KivoUtility
