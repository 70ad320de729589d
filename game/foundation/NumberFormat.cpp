/*
 * Turns a format argument and a specifier into text. TryFormat separates default, enumeration,
 * standard ("F2") and custom ("#,##0.0") formats. Apart from hexadecimal, numbers pass through
 * Decimal, a digit string with a scale, so that rounding, percent and thousands scaling work on
 * decimal digits and not on binary floating point. ToDecimal builds that form, RoundTo shortens
 * it, and IntegerDigits and FractionDigits read out the two sides of the decimal mark.
 */
#include "foundation/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace KivoUtility {

namespace {

constexpr std::string_view kInvalidSpecifier = "Format specifier was invalid.";
constexpr std::string_view kInvalidEnumSpecifier = "Format String can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\".";

// A decimal number 0.digits x 10^scale; digits carry no leading or trailing zeros, zero has none.
struct Decimal {
    // May stay set when the value is or becomes zero, so the fixed, exponent and custom writers
    // test IsZero before writing a minus.
    bool negative = false;
    std::string digits;
    // Position of the decimal mark relative to the first digit: 123.45 is "12345" with scale 3,
    // and 0.05 is "5" with scale -1.
    int32_t scale = 0;
    bool isNaN = false;
    bool isInfinity = false;

    bool IsZero() const { return digits.empty(); }
};

// Restores the digit rule of Decimal without changing the value. Dropping a leading zero lowers
// the scale, dropping a trailing one does not: "00120" with scale 3 becomes "12" with scale 1,
// still 1.2.
void Normalize(Decimal& d)
{
    size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    d.digits.erase(0, lead);
    d.scale -= static_cast<int32_t>(lead);
    size_t last = d.digits.find_last_not_of('0');
    d.digits.erase(last + 1);
}

Decimal FromUnsigned(uint64_t magnitude, bool negative)
{
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    // The mark stands after the last digit, so 1200 starts as "1200" with scale 4 and is
    // normalized to "12" with the same scale.
    d.scale = static_cast<int32_t>(d.digits.size());
    Normalize(d);
    return d;
}

// Reads the digits of a scientific text "d.ddde+x" as written by to_chars.
Decimal FromScientific(std::string_view text)
{
    Decimal d;
    if (!text.empty() && text.front() == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    int32_t exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        // std::from_chars does not accept a leading plus sign, which to_chars writes for exponents
        // of zero and above.
        if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    }
    for (char c : mantissa) {
        if (c != '.') d.digits.push_back(c);
    }
    // Scientific text has one digit before the mark and Decimal has none, hence the extra place:
    // "1.25e+02" gives "125" with scale 3.
    d.scale = exponent + 1;
    Normalize(d);
    return d;
}

// significant == 0 asks for the shortest digits that read back as the same value.
Decimal FromFloating(double value, bool isFloat, int32_t significant)
{
    Decimal d;
    if (std::isnan(value)) {
        d.isNaN = true;
        return d;
    }
    if (std::isinf(value)) {
        d.isInfinity = true;
        d.negative = value < 0;
        return d;
    }
    // Large enough because ToDecimal asks only for the shortest form, 7 or 15 digits.
    char buf[64];
    std::to_chars_result r;
    if (significant == 0) {
        // The shortest text depends on the type: 0.1f gives "1e-01" as a float, but a long run of
        // digits once widened to double.
        r = isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::scientific)
                    : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    } else {
        // The precision of to_chars counts digits after the mark, so the one before it is
        // subtracted.
        r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, significant - 1);
    }
    d = FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
    d.negative = std::signbit(value);
    return d;
}

// Rounds half away from zero to `fraction` digits after the decimal mark.
void RoundTo(Decimal& d, int32_t fraction)
{
    // Number of leading digits that survive. It can be zero: 0.06 to one place keeps none, but its
    // 6 rounds up and the carry below makes 0.1.
    int64_t keep = static_cast<int64_t>(d.scale) + fraction;
    // A negative count means even the first digit lies below the rounding position, as with 0.004
    // to one place, so the result is zero.
    if (keep < 0 || d.IsZero()) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    if (keep >= static_cast<int64_t>(d.digits.size())) return;
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        // Carries through trailing nines. For 9.96 to one place, "99" turns into "00", a 1 is put
        // in front and the scale grows from 1 to 2, which gives 10.
        int64_t i = keep - 1;
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.scale;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    Normalize(d);
}

// Pads with zeros up to the mark, so "12" with scale 4 reads "1200". Values below 1 give an empty
// string, and callers that want a "0" add it themselves.
std::string IntegerDigits(const Decimal& d)
{
    std::string s;
    for (int32_t i = 0; i < d.scale; ++i) s.push_back(i < static_cast<int32_t>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0');
    return s;
}

std::string FractionDigits(const Decimal& d, int32_t count)
{
    std::string s;
    for (int32_t j = 0; j < count; ++j) {
        // Negative while still in the zeros between the mark and the first digit: 0.05 to two
        // places reads index -1 as '0', then index 0 as '5'.
        int64_t idx = static_cast<int64_t>(d.scale) + j;
        s.push_back(idx >= 0 && idx < static_cast<int64_t>(d.digits.size()) ? d.digits[static_cast<size_t>(idx)] : '0');
    }
    return s;
}

std::string Group(const std::string& integer)
{
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        out.push_back(integer[i]);
        // Counts the digits still to come, so groups are formed from the right: "1234567" becomes
        // "1,234,567".
        size_t rest = integer.size() - 1 - i;
        if (rest > 0 && rest % 3 == 0) out.push_back(',');
    }
    return out;
}

std::string SpecialText(const Decimal& d)
{
    if (d.isNaN) return "NaN";
    return d.negative ? "-Infinity" : "Infinity";
}

// "G" style: plain digits for moderate exponents, "1E+15" style otherwise.
std::string GeneralText(const Decimal& d, int32_t precision)
{
    if (d.isNaN || d.isInfinity) return SpecialText(d);
    std::string sign = d.negative ? "-" : "";
    if (d.IsZero()) return sign + "0";
    // Power of ten of the first digit. With precision 15, 1e15 is written "1E+15"; 0.0001 stays
    // plain, while 0.00001 becomes "1E-05".
    int32_t exponent = d.scale - 1;
    if (exponent >= precision || exponent <= -5) {
        std::string out = sign + d.digits.substr(0, 1);
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
        if (e.size() < 2) e.insert(0, "0");
        return out + "E" + (exponent < 0 ? "-" : "+") + e;
    }
    std::string integer = IntegerDigits(d);
    if (integer.empty()) integer = "0";
    // Digits needed right of the mark, including zeros before the first one: 0.05 has one digit
    // and scale -1, so two places.
    int32_t fraction = static_cast<int32_t>(d.digits.size()) - d.scale;
    std::string out = sign + integer;
    if (fraction > 0) out += "." + FractionDigits(d, fraction);
    return out;
}

// A negative `significant` selects the usual precision, 7 digits for float and 15 for double; 0
// selects the shortest exact text. Integers ignore it and keep all their digits.
Decimal ToDecimal(const FormatArg& arg, int32_t significant)
{
    switch (arg.GetKind()) {
    case FormatArg::Kind::Signed: {
        int64_t v = arg.SignedValue();
        // Negating in unsigned arithmetic also handles the smallest int64_t, whose magnitude does
        // not fit the signed type.
        uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
        return FromUnsigned(magnitude, v < 0);
    }
    case FormatArg::Kind::Unsigned:
    case FormatArg::Kind::Bool:
        return FromUnsigned(arg.UnsignedValue(), false);
    case FormatArg::Kind::Float:
        return FromFloating(arg.FloatingValue(), true, significant < 0 ? 7 : significant);
    case FormatArg::Kind::Double:
        return FromFloating(arg.FloatingValue(), false, significant < 0 ? 15 : significant);
    case FormatArg::Kind::Text:
        break;
    }
    return Decimal{};
}

// Enumeration values count as integers here, since they keep a Signed or Unsigned kind; Bool does
// not.
bool IsInteger(const FormatArg& arg)
{
    return arg.GetKind() == FormatArg::Kind::Signed || arg.GetKind() == FormatArg::Kind::Unsigned;
}

bool Fail(std::string* error, std::string_view text)
{
    if (error) *error = std::string(text);
    return false;
}

std::string HexText(const FormatArg& arg, bool upper, int32_t minDigits)
{
    uint64_t bits = arg.GetKind() == FormatArg::Kind::Signed ? static_cast<uint64_t>(arg.SignedValue()) : arg.UnsignedValue();
    // Cuts the sign extension back to the argument's own width, so an int8_t of -1 gives "FF". The
    // test leaves out 64 because shifting by the full width is undefined.
    if (arg.Bits() < 64) bits &= (uint64_t{1} << arg.Bits()) - 1;
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string s;
    // Runs at least once, so zero yields "0".
    do {
        s.insert(s.begin(), alphabet[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    while (static_cast<int32_t>(s.size()) < minDigits) s.insert(s.begin(), '0');
    return s;
}

std::string FixedText(Decimal d, int32_t precision, bool grouped)
{
    if (d.isNaN || d.isInfinity) return SpecialText(d);
    RoundTo(d, precision);
    std::string integer = IntegerDigits(d);
    if (integer.empty()) integer = "0";
    // Tested after rounding, so -0.004 with two places is written "0.00" without a minus.
    std::string out = (d.negative && !d.IsZero()) ? "-" : "";
    out += grouped ? Group(integer) : integer;
    if (precision > 0) out += "." + FractionDigits(d, precision);
    return out;
}

// A precision of -1 means none was given. D and X use it as a minimum digit count, F, N, P and E
// as the number of decimals, and G as significant digits. `out` is left untouched on failure.
bool StandardFormat(const FormatArg& arg, char letter, int32_t precision, std::string& out, std::string* error)
{
    bool hasPrecision = precision >= 0;
    switch (letter) {
    case 'D':
    case 'd': {
        if (!IsInteger(arg)) return Fail(error, kInvalidSpecifier);
        Decimal d = ToDecimal(arg, -1);
        std::string digits = d.IsZero() ? "0" : IntegerDigits(d);
        while (static_cast<int32_t>(digits.size()) < precision) digits.insert(digits.begin(), '0');
        out = (d.negative ? "-" : "") + digits;
        return true;
    }
    case 'X':
    case 'x':
        if (!IsInteger(arg)) return Fail(error, kInvalidSpecifier);
        out = HexText(arg, letter == 'X', precision);
        return true;
    case 'F':
    case 'f':
        out = FixedText(ToDecimal(arg, -1), hasPrecision ? precision : 2, false);
        return true;
    case 'N':
    case 'n':
        out = FixedText(ToDecimal(arg, -1), hasPrecision ? precision : 2, true);
        return true;
    case 'P':
    case 'p': {
        Decimal d = ToDecimal(arg, -1);
        // Raising the scale by two multiplies by 100 without arithmetic on the value: 0.256 comes
        // out as "25.60 %" by default.
        if (!d.IsZero()) d.scale += 2;
        out = FixedText(d, hasPrecision ? precision : 2, true) + " %";
        return true;
    }
    case 'E':
    case 'e': {
        Decimal d = ToDecimal(arg, -1);
        if (d.isNaN || d.isInfinity) {
            out = SpecialText(d);
            return true;
        }
        int32_t digits = hasPrecision ? precision : 6;
        int32_t exponent = d.IsZero() ? 0 : d.scale - 1;
        // Moves the mark behind the first digit, so that RoundTo counts decimals of the mantissa.
        d.scale -= exponent;
        RoundTo(d, digits);
        // Rounding may carry into a second integer digit. 9.96 with E1 rounds to 10, so the
        // mantissa returns to 1.0 and the exponent rises: "1.0E+001".
        if (d.scale > 1) {
            ++exponent;
            d.scale = 1;
        }
        std::string mantissa = IntegerDigits(d);
        if (mantissa.empty()) mantissa = "0";
        std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
        while (e.size() < 3) e.insert(0, "0");
        out = (d.negative && !d.IsZero() ? "-" : "") + mantissa + (digits > 0 ? "." + FractionDigits(d, digits) : "") +
              (letter == 'E' ? "E" : "e") + (exponent < 0 ? "-" : "+") + e;
        return true;
    }
    case 'G':
    case 'g':
    case 'R':
    case 'r':
        if (!hasPrecision || precision == 0 || letter == 'R' || letter == 'r') {
            out = NumberFormat::DefaultText(arg);
        } else {
            Decimal d = ToDecimal(arg, 0);
            // Subtracting the scale makes RoundTo keep exactly `precision` significant digits:
            // 1234.5 with G2 keeps "12" and is written "1.2E+03".
            if (!d.isNaN && !d.isInfinity) RoundTo(d, precision - d.scale);
            out = GeneralText(d, precision);
        }
        return true;
    default:
        return Fail(error, kInvalidSpecifier);
    }
}

// One ";" section of a custom pattern, split into the parts the writer needs.
struct Section {
    std::string_view text;
    int32_t integerPlaceholders = 0;
    // Index of the leftmost '0' among the integer placeholders; from there on digits are
    // mandatory. -1 means there is none.
    int32_t firstIntegerZero = -1;
    int32_t fractionPlaceholders = 0;
    // Index of the last '0' among the fraction placeholders; zeros beyond it are trimmed. -1 lets
    // the whole fraction vanish.
    int32_t lastFractionZero = -1;
    bool hasPoint = false;
    bool grouped = false;
    // Commas directly before the mark or the end of the digits, each dividing by 1000.
    int32_t scaleThousands = 0;
    int32_t percents = 0;
};

// Measures a section before anything is written, because the writer must know the placeholder
// counts in advance. "#,##0.0#" gives four integer placeholders with the first zero at index 3,
// two fraction placeholders with the last zero at index 0, and grouping.
Section Analyse(std::string_view text)
{
    Section s;
    s.text = text;
    bool inFraction = false;
    bool seenDigit = false;
    int32_t pendingCommas = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Escaped and quoted characters are literals and must not count as placeholders.
        // SplitSections and WriteSection skip them by the same rules, and the three have to stay
        // in step.
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t end = text.find(c, i + 1);
            i = end == std::string_view::npos ? text.size() : end;
            continue;
        }
        if (c == '0' || c == '#') {
            if (inFraction) {
                if (c == '0') s.lastFractionZero = s.fractionPlaceholders;
                ++s.fractionPlaceholders;
            } else {
                // Whether a comma groups or scales is known only from what follows. A further
                // digit, as in "#,#", makes it grouping; reaching the mark or the end, as in
                // "0,,", makes it scaling.
                if (pendingCommas > 0 && seenDigit) s.grouped = true;
                pendingCommas = 0;
                if (c == '0' && s.firstIntegerZero < 0) s.firstIntegerZero = s.integerPlaceholders;
                ++s.integerPlaceholders;
                seenDigit = true;
            }
        } else if (c == ',' && !inFraction) {
            if (seenDigit) ++pendingCommas;
        } else if (c == '.' && !inFraction) {
            s.scaleThousands += pendingCommas;
            pendingCommas = 0;
            inFraction = true;
            s.hasPoint = true;
        } else if (c == '%') {
            ++s.percents;
        }
    }
    if (!inFraction) s.scaleThousands += pendingCommas;
    return s;
}

std::string WriteSection(const Section& s, Decimal d, bool withMinus)
{
    // Applies percent signs and scaling commas as shifts of the mark: 1234567 with "0,," goes from
    // scale 7 to 1 and is written "1".
    d.scale += 2 * s.percents - 3 * s.scaleThousands;
    if (d.IsZero()) d.scale = 0;
    RoundTo(d, s.fractionPlaceholders);
    std::string integer = IntegerDigits(d);
    // Every placeholder from the first '0' rightwards needs a digit, even a '#': "#00#" requires
    // three.
    int32_t required = s.firstIntegerZero < 0 ? 0 : s.integerPlaceholders - s.firstIntegerZero;
    while (static_cast<int32_t>(integer.size()) < required) integer.insert(integer.begin(), '0');
    std::string fraction = FractionDigits(d, s.fractionPlaceholders);
    // Optional trailing zeros are dropped down to the last '0' placeholder: 1.5 with "0.0##" goes
    // from "500" to "5".
    int32_t minFraction = s.lastFractionZero + 1;
    while (static_cast<int32_t>(fraction.size()) > minFraction && fraction.back() == '0') fraction.pop_back();

    // The minus precedes the literals too, so -5 with "(0)" gives "-(5)".
    std::string out = (withMinus && !d.IsZero()) ? "-" : "";
    int32_t total = static_cast<int32_t>(integer.size());
    auto emitDigit = [&](int32_t pos) {
        out.push_back(integer[static_cast<size_t>(pos)]);
        // Commas follow the digit count, not the place of the comma in the pattern.
        int32_t rest = total - 1 - pos;
        if (s.grouped && rest > 0 && rest % 3 == 0) out.push_back(',');
    };
    int32_t placeholder = 0;
    int32_t fractionIndex = 0;
    bool inFraction = false;
    const std::string_view text = s.text;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') {
            if (i + 1 < text.size()) out.push_back(text[++i]);
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t end = text.find(c, i + 1);
            size_t stop = end == std::string_view::npos ? text.size() : end;
            out.append(text.substr(i + 1, stop - i - 1));
            i = stop;
            continue;
        }
        if ((c == '0' || c == '#') && !inFraction) {
            int32_t fromRight = s.integerPlaceholders - placeholder;
            // Digits beyond the number of placeholders all come out at the first one: 12345 with
            // "000" writes "12" here, then one digit for each placeholder.
            if (placeholder == 0) {
                for (int32_t pos = 0; pos < total - fromRight; ++pos) emitDigit(pos);
            }
            // Negative when the number is shorter than the pattern, in which case the '#' writes
            // nothing: 7 with "##0" gives just "7".
            int32_t pos = total - fromRight;
            if (pos >= 0) emitDigit(pos);
            ++placeholder;
        } else if ((c == '0' || c == '#') && inFraction) {
            if (fractionIndex < static_cast<int32_t>(fraction.size())) out.push_back(fraction[static_cast<size_t>(fractionIndex)]);
            ++fractionIndex;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            // Without integer placeholders the whole part is written at the mark, so 12.5 with
            // ".00" gives "12.50", and 0.5 gives ".50".
            if (s.integerPlaceholders == 0 && total > 0) {
                for (int32_t pos = 0; pos < total; ++pos) emitDigit(pos);
            }
            // The mark goes away with a fully trimmed fraction: 3 with "0.##" is "3".
            if (!fraction.empty()) out.push_back('.');
        } else if (c == ',' && !inFraction) {
            // grouping and scaling marks are not written
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// Returns one to three views into the pattern, in the order positive, negative, zero. Further
// semicolons stay in the third section as literals.
std::vector<std::string_view> SplitSections(std::string_view pattern)
{
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t end = pattern.find(c, i + 1);
            i = end == std::string_view::npos ? pattern.size() : end;
        } else if (c == ';' && sections.size() < 2) {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

std::string CustomFormat(const FormatArg& arg, std::string_view pattern)
{
    Decimal d = ToDecimal(arg, -1);
    if (d.isNaN || d.isInfinity) return SpecialText(d);
    std::vector<std::string_view> sections = SplitSections(pattern);
    bool negative = d.negative && !d.IsZero();
    if (sections.size() == 1) return WriteSection(Analyse(sections[0]), d, negative);

    Section positive = Analyse(sections[0]);
    // An empty negative section falls back to the positive one, written with a minus.
    bool useNegative = negative && !sections[1].empty();
    const Section& chosen = useNegative ? Analyse(sections[1]) : positive;
    Section own = chosen;
    // Trial rounding with the chosen section decides whether the zero section applies: 0.004 with
    // "0.00;-0.00;zero" gives "zero".
    Decimal rounded = d;
    rounded.scale += 2 * own.percents - 3 * own.scaleThousands;
    RoundTo(rounded, own.fractionPlaceholders);
    if (sections.size() == 3 && !sections[2].empty() && rounded.IsZero()) {
        Decimal zero;
        return WriteSection(Analyse(sections[2]), zero, false);
    }
    if (useNegative) {
        // The negative section supplies its own marks, so -5 with "0;(0)" gives "(5)" without a
        // minus.
        d.negative = false;
        return WriteSection(own, d, false);
    }
    return WriteSection(positive, d, negative);
}

bool IsStandard(std::string_view spec, char& letter, int32_t& precision)
{
    if (spec.empty()) return false;
    char c = spec.front();
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    std::string_view rest = spec.substr(1);
    // Nine digits at most fit an int32_t, so the from_chars below cannot overflow. Anything longer
    // is treated as a custom pattern.
    if (rest.size() > 9) return false;
    for (char r : rest) {
        if (r < '0' || r > '9') return false;
    }
    letter = c;
    precision = -1;
    if (!rest.empty()) std::from_chars(rest.data(), rest.data() + rest.size(), precision);
    return true;
}

}  // namespace

std::string NumberFormat::DefaultText(const FormatArg& arg)
{
    switch (arg.GetKind()) {
    case FormatArg::Kind::Bool:
        return arg.UnsignedValue() ? "True" : "False";
    case FormatArg::Kind::Text:
        return arg.Text();
    case FormatArg::Kind::Signed:
        return arg.IsEnum() ? arg.Text() : std::to_string(arg.SignedValue());
    case FormatArg::Kind::Unsigned:
        return arg.IsEnum() ? arg.Text() : std::to_string(arg.UnsignedValue());
    case FormatArg::Kind::Float:
    case FormatArg::Kind::Double:
        // Float and double both switch to exponent form from 1e15 upwards, whatever their own
        // precision.
        return GeneralText(ToDecimal(arg, 0), 15);
    }
    return {};
}

// Returns false only for an unsupported letter, a D or X on a float or double, or a bad
// enumeration specifier; `error`, if not null, then receives the message. Text and bool arguments
// ignore the specifier.
bool NumberFormat::TryFormat(const FormatArg& arg, std::string_view spec, std::string& out, std::string* error)
{
    if (spec.empty() || arg.GetKind() == FormatArg::Kind::Text || arg.GetKind() == FormatArg::Kind::Bool) {
        out = DefaultText(arg);
        return true;
    }
    char letter = 0;
    int32_t precision = -1;
    bool standard = IsStandard(spec, letter, precision);
    if (arg.IsEnum()) {
        // Enumerations take a single letter without precision, so "D2" fails here.
        if (!standard || spec.size() != 1) return Fail(error, kInvalidEnumSpecifier);
        switch (letter) {
        case 'G': case 'g': case 'F': case 'f':
            out = arg.Text();
            return true;
        case 'D': case 'd':
            return StandardFormat(arg, 'D', -1, out, error);
        case 'X': case 'x':
            // Pads to at least eight digits whatever the width of the enumeration: a value of 10
            // gives "0000000A".
            return StandardFormat(arg, 'X', 8, out, error);
        default:
            return Fail(error, kInvalidEnumSpecifier);
        }
    }
    if (standard) return StandardFormat(arg, letter, precision, out, error);
    // Any other specifier is taken as a custom pattern, which cannot fail.
    out = CustomFormat(arg, spec);
    return true;
}

}  // namespace KivoUtility
