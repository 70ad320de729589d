/*
 * Writes and reads date-times by custom or one-letter standard patterns, with English names and no
 * locale. Format and ParseExact both begin with Tokenize, which expands a standard letter and cuts
 * the pattern into letter runs and literals, so both directions work on the same pieces. Format
 * appends the text of each token in order; ParseExact moves a position through the input token by
 * token, gathers fields and builds the DateTime at the end. A bad pattern or input comes back as
 * an empty optional.
 */
#include "foundation/DateTimeFormat.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cstdint>

namespace KivoUtility {

namespace {

// Indexed by month number minus 1. The first three letters are the short form and differ for each
// month, so MMM can be parsed without ambiguity.
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
// The order follows DateTime::DayOfWeek, where 0 is Sunday, so its result is the index.
constexpr std::array<const char*, 7> kDays = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Expands a one-letter standard pattern; none when the letter names none.
std::optional<std::string_view> Standard(std::string_view pattern)
{
    // Other lengths, including empty, pass through unchanged. A lone letter is thus never a custom
    // pattern: "H" gives none, while "HH" is the padded hour.
    if (pattern.size() != 1) return pattern;
    switch (pattern[0]) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'M': case 'm': return "MMMM dd";
    case 'Y': case 'y': return "yyyy MMMM";
    case 'o': case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    default: return std::nullopt;
    }
}

size_t RunLength(std::string_view p, size_t i)
{
    size_t n = 1;
    while (i + n < p.size() && p[i + n] == p[i]) ++n;
    return n;
}

// Adds leading zeros up to the width but never cuts, so 2024 at width 2 stays "2024"; callers
// reduce the value first when they want fewer digits.
std::string Padded(int64_t value, size_t width)
{
    std::string s = std::to_string(value);
    while (s.size() < width) s.insert(s.begin(), '0');
    return s;
}

bool IsPatternLetter(char c) { return std::string_view("yMdHhmsfFt").find(c) != std::string_view::npos; }

// One piece of a pattern: a run of a pattern letter, or literal text.
struct Token {
    // 0 marks literal text, in which case count is unused; otherwise literal is empty.
    char letter = 0;
    size_t count = 0;
    std::string literal;
};

std::optional<std::vector<Token>> Tokenize(std::string_view pattern)
{
    std::optional<std::string_view> expanded = Standard(pattern);
    if (!expanded || expanded->empty()) return std::nullopt;
    std::string_view p = *expanded;
    std::vector<Token> tokens;
    for (size_t i = 0; i < p.size();) {
        char c = p[i];
        if (IsPatternLetter(c)) {
            size_t n = RunLength(p, i);
            // A second divides into 10,000,000 ticks, so a fraction has at most seven digits.
            if ((c == 'f' || c == 'F') && n > 7) return std::nullopt;
            tokens.push_back(Token{c, n, {}});
            i += n;
        } else if (c == '\'' || c == '"') {
            // The closing quote must be the same character as the opening one, so "'" can stand
            // inside double quotes. Pattern letters between the quotes lose their meaning.
            size_t end = p.find(c, i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            tokens.push_back(Token{0, 0, std::string(p.substr(i + 1, end - i - 1))});
            i = end + 1;
        } else if (c == '\\') {
            if (i + 1 >= p.size()) return std::nullopt;
            tokens.push_back(Token{0, 0, std::string(1, p[i + 1])});
            i += 2;
        } else {
            // Characters such as "/", ":" and "." stand for themselves, one token each.
            tokens.push_back(Token{0, 0, std::string(1, c)});
            ++i;
        }
    }
    return tokens;
}

// Folds only A to Z, so the result does not depend on the process locale.
bool StartsWithNoCase(std::string_view text, std::string_view word)
{
    if (text.size() < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        char a = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        char b = word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
        if (a != b) return false;
    }
    return true;
}

// Takes as many digits as it can up to maxDigits. With fewer than minDigits it fails and leaves
// pos alone, though value has already been overwritten.
bool ReadDigits(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int64_t& value)
{
    size_t n = 0;
    value = 0;
    while (n < maxDigits && pos + n < text.size() && text[pos + n] >= '0' && text[pos + n] <= '9') {
        value = value * 10 + (text[pos + n] - '0');
        ++n;
    }
    if (n < minDigits) return false;
    pos += n;
    return true;
}

}  // namespace

std::optional<std::string> DateTimeFormat::Format(DateTime time, std::string_view pattern)
{
    std::optional<std::vector<Token>> tokens = Tokenize(pattern);
    if (!tokens) return std::nullopt;
    std::string out;
    const int64_t fraction = time.Ticks() % DateTime::TicksPerSecond;
    for (const Token& t : *tokens) {
        size_t n = t.count;
        switch (t.letter) {
        case 0: out += t.literal; break;
        // The year 2005 gives "5" for y, "05" for yy and "2005" for yyyy; longer runs pad further
        // with zeros.
        case 'y': out += n == 2 ? Padded(time.Year() % 100, 2) : Padded(n == 1 ? time.Year() % 100 : time.Year(), n == 1 ? 1 : n); break;
        case 'M':
            out += n >= 4 ? kMonths[static_cast<size_t>(time.Month() - 1)]
                   : n == 3 ? std::string(kMonths[static_cast<size_t>(time.Month() - 1)]).substr(0, 3)
                            : Padded(time.Month(), n);
            break;
        case 'd':
            out += n >= 4 ? kDays[static_cast<size_t>(time.DayOfWeek())]
                   : n == 3 ? std::string(kDays[static_cast<size_t>(time.DayOfWeek())]).substr(0, 3)
                            : Padded(time.Day(), n);
            break;
        case 'H': out += Padded(time.Hour(), std::min<size_t>(n, 2)); break;
        // Hours 0 and 12 both show as 12, and 15 shows as 3.
        case 'h': out += Padded(time.Hour() % 12 == 0 ? 12 : time.Hour() % 12, std::min<size_t>(n, 2)); break;
        case 'm': out += Padded(time.Minute(), std::min<size_t>(n, 2)); break;
        case 's': out += Padded(time.Second(), std::min<size_t>(n, 2)); break;
        case 'f':
        case 'F': {
            // Padding to seven digits comes before the cut, so the leading zeros of small
            // fractions survive: 500,000 ticks become "0500000", which fff shows as "050" and FFF
            // as "05". The cut truncates and does not round.
            std::string digits = Padded(fraction, 7).substr(0, n);
            if (t.letter == 'F') {
                while (!digits.empty() && digits.back() == '0') digits.pop_back();
                // An empty "F" part also drops the "." written just before it.
                if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += digits;
            break;
        }
        case 't': out += std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, n == 1 ? 1 : 2); break;
        default: break;
        }
    }
    return out;
}

std::optional<DateTime> DateTimeFormat::ParseExact(std::string_view text, std::string_view pattern)
{
    std::optional<std::vector<Token>> tokens = Tokenize(pattern);
    if (!tokens) return std::nullopt;
    // Fields the pattern does not mention keep these values, so a time-only pattern yields
    // 0001-01-01. A field that occurs twice keeps its last value.
    int64_t year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, fraction = 0;
    // -1 means no AM/PM marker was read, 0 is AM and 1 is PM.
    int32_t pm = -1;
    bool twelveHour = false;
    size_t pos = 0;
    for (const Token& t : *tokens) {
        size_t n = t.count;
        int64_t value = 0;
        switch (t.letter) {
        case 0:
            // pos never exceeds text.size(), because it moves only over matched characters; substr
            // would throw beyond the end. At the end it returns an empty view, which fails against
            // a non-empty literal.
            if (text.substr(pos, t.literal.size()) != t.literal) return std::nullopt;
            pos += t.literal.size();
            break;
        case 'y':
            if (!ReadDigits(text, pos, n <= 2 ? n : n, n <= 2 ? 2 : n, value)) return std::nullopt;
            // Two-digit years fall in 1950 to 2049: 49 becomes 2049 and 50 becomes 1950.
            year = n <= 2 ? (value <= 49 ? 2000 + value : 1900 + value) : value;
            break;
        case 'M':
            if (n >= 3) {
                bool found = false;
                for (size_t m = 0; m < kMonths.size() && !found; ++m) {
                    std::string name = n == 3 ? std::string(kMonths[m]).substr(0, 3) : kMonths[m];
                    if (StartsWithNoCase(text.substr(pos), name)) {
                        month = static_cast<int64_t>(m) + 1;
                        pos += name.size();
                        found = true;
                    }
                }
                if (!found) return std::nullopt;
            } else if (!ReadDigits(text, pos, n, 2, month)) {
                return std::nullopt;
            }
            break;
        case 'd':
            if (n >= 3) {
                bool found = false;
                // A weekday name must be present but is only consumed; no date field is set from
                // it.
                for (size_t d = 0; d < kDays.size() && !found; ++d) {
                    std::string name = n == 3 ? std::string(kDays[d]).substr(0, 3) : kDays[d];
                    if (StartsWithNoCase(text.substr(pos), name)) {
                        pos += name.size();
                        found = true;
                    }
                }
                if (!found) return std::nullopt;
            } else if (!ReadDigits(text, pos, n, 2, day)) {
                return std::nullopt;
            }
            break;
        case 'H':
            if (!ReadDigits(text, pos, std::min<size_t>(n, 2), 2, hour)) return std::nullopt;
            break;
        case 'h':
            if (!ReadDigits(text, pos, std::min<size_t>(n, 2), 2, hour) || hour < 1 || hour > 12) return std::nullopt;
            twelveHour = true;
            break;
        case 'm':
            if (!ReadDigits(text, pos, std::min<size_t>(n, 2), 2, minute)) return std::nullopt;
            break;
        case 's':
            if (!ReadDigits(text, pos, std::min<size_t>(n, 2), 2, second)) return std::nullopt;
            break;
        case 'f':
        case 'F': {
            size_t start = pos;
            // f requires exactly n digits, while F accepts from none up to n.
            if (!ReadDigits(text, pos, t.letter == 'f' ? n : 0, n, value)) return std::nullopt;
            // Scales the digits read to ticks: "050" gives 50 after three digits, and four
            // multiplications by 10 make it 500,000.
            for (size_t k = pos - start; k < 7; ++k) value *= 10;
            fraction = value;
            break;
        }
        case 't':
            if (StartsWithNoCase(text.substr(pos), n == 1 ? "A" : "AM")) {
                pm = 0;
            } else if (StartsWithNoCase(text.substr(pos), n == 1 ? "P" : "PM")) {
                pm = 1;
            } else {
                return std::nullopt;
            }
            pos += n == 1 ? 1 : 2;
            break;
        default: break;
        }
    }
    // Text left over after the last token is a mismatch.
    if (pos != text.size()) return std::nullopt;
    // Must come before the PM step: 12 becomes 0, so 12 AM is hour 0 and 12 PM is 0 + 12 = 12. The
    // hour test below leaves a 24-hour value such as 15 with PM unchanged.
    if (twelveHour) hour %= 12;
    if (pm == 1 && hour < 12) hour += 12;
    // Upper bounds are tested before the casts to int32_t. Zero fields and days missing from a
    // month, such as 30 February, are left to FromParts.
    if (year > 9999 || month > 12 || day > 31 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    std::optional<DateTime> date = DateTime::FromParts(static_cast<int32_t>(year), static_cast<int32_t>(month), static_cast<int32_t>(day),
                                                       static_cast<int32_t>(hour), static_cast<int32_t>(minute),
                                                       static_cast<int32_t>(second));
    if (!date) return std::nullopt;
    // Added separately because FromParts goes no finer than milliseconds.
    return date->AddTicks(fraction);
}

}  // namespace KivoUtility
