/*
 * Reads named parameters from a map of std::any values and converts them to the type the caller
 * asks for. Numeric reads funnel through AsNumber, with ToInteger adding rounding and range
 * checks; texts are parsed on each read and the result is not stored back. A missing name or an
 * empty value gives zero, false or an empty text, whereas a value that cannot be converted to a
 * number or bool throws.
 */
#include "foundation/ParamTable.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "foundation/FormatArg.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberParse.h"

namespace {

using KivoUtility::NumberParse;

// The stored value as a double, with texts parsed; none when nothing is stored.
std::optional<double> AsNumber(const std::any& v, const std::string& name) {
    // An empty value is reported apart from zero so that callers pick their own default; an
    // unsupported type throws at the end instead.
    if (!v.has_value()) return std::nullopt;
    if (auto* i = std::any_cast<int32_t>(&v)) return *i;
    if (auto* u = std::any_cast<uint32_t>(&v)) return *u;
    if (auto* f = std::any_cast<float>(&v)) return *f;
    if (auto* d = std::any_cast<double>(&v)) return *d;
    // A double is exact up to 2^53 only, so larger 64-bit values may lose their low digits here.
    if (auto* l = std::any_cast<int64_t>(&v)) return static_cast<double>(*l);
    if (auto* b = std::any_cast<bool>(&v)) return *b ? 1.0 : 0.0;
    if (auto* s = std::any_cast<std::string>(&v)) {
        double d = 0.0;
        if (!NumberParse::Double(*s, d)) throw std::invalid_argument("parameter " + name + ": \"" + *s + "\" is not a number");
        return d;
    }
    throw std::invalid_argument("parameter " + name + " holds no number");
}

template <typename I>
I ToInteger(const std::any& v, const std::string& name) {
    // Integer texts must be whole numbers; other numbers round half to even.
    if (auto* s = std::any_cast<std::string>(&v)) {
        std::string_view t = NumberParse::TrimBlanks(*s);
        int64_t parsed = 0;
        std::string error;
        // Int64 accepts no blanks, hence the trimmed text, and it would accept base 16, hence the
        // explicit refusal of "0x". "12.0" fails too, although a stored double 12.0 converts.
        if (t.empty() || t.starts_with("0x") || !NumberParse::Int64(t, parsed, error))
            throw std::invalid_argument("parameter " + name + ": \"" + *s + "\" is not a whole number");
        // Compared as int64_t, which holds the limits of both 32-bit types: "4294967295" passes
        // for uint32_t but not for int32_t, and "-1" parses but is out of range for uint32_t.
        if (parsed < static_cast<int64_t>(std::numeric_limits<I>::min()) || parsed > static_cast<int64_t>(std::numeric_limits<I>::max()))
            throw std::out_of_range("parameter " + name + " is out of range");
        return static_cast<I>(parsed);
    }
    auto d = AsNumber(v, name);
    if (!d) return 0;
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    double r = std::nearbyint(*d);
    // The range is checked before the cast because converting an out-of-range double to an integer
    // is undefined. NaN needs its own test, as comparisons with it are false. Rounding comes
    // first, so 2147483647.4 still fits an int32_t while 2147483647.5 throws.
    if (std::isnan(r) || r < static_cast<double>(std::numeric_limits<I>::min()) || r > static_cast<double>(std::numeric_limits<I>::max()))
        throw std::out_of_range("parameter " + name + " is out of range");
    return static_cast<I>(r);
}

}  // namespace

int32_t ParamTable::GetInt(const std::string& name) const {
    auto it = mTable->find(name);
    return it == mTable->end() ? 0 : ToInteger<int32_t>(it->second, name);
}

uint32_t ParamTable::GetUInt(const std::string& name) const {
    auto it = mTable->find(name);
    return it == mTable->end() ? 0u : ToInteger<uint32_t>(it->second, name);
}

float ParamTable::GetFloat(const std::string& name) const {
    auto it = mTable->find(name);
    if (it == mTable->end()) return 0.0f;
    // Texts are parsed straight to float, since going through AsNumber would round once to double
    // and again to float.
    if (auto* s = std::any_cast<std::string>(&it->second)) {
        float f = 0.0f;
        if (!NumberParse::Float(*s, f)) throw std::invalid_argument("parameter " + name + ": \"" + *s + "\" is not a number");
        return f;
    }
    return static_cast<float>(AsNumber(it->second, name).value_or(0.0));
}

bool ParamTable::GetBool(const std::string& name) const {
    auto it = mTable->find(name);
    if (it == mTable->end() || !it->second.has_value()) return false;
    if (auto* s = std::any_cast<std::string>(&it->second)) {
        std::string t(NumberParse::TrimBlanks(*s));
        // The cast to unsigned char matters: std::tolower is undefined for negative values other
        // than EOF, which a plain char may hold.
        for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (t == "true") return true;
        if (t == "false") return false;
        // Numeric texts are not read as bools, so "1" throws although a stored integer 1 gives
        // true.
        throw std::invalid_argument("parameter " + name + ": \"" + *s + "\" is not a bool");
    }
    // No rounding takes place, so 0.5 is true here while GetInt reads it as 0.
    return AsNumber(it->second, name).value_or(0.0) != 0.0;
}

std::string ParamTable::GetString(const std::string& name) const {
    auto it = mTable->find(name);
    if (it == mTable->end()) return {};
    const std::any& v = it->second;
    using KivoUtility::FormatArg;
    using KivoUtility::NumberFormat;
    // Texts come back unchanged, blanks included.
    if (auto* s = std::any_cast<std::string>(&v)) return *s;
    if (auto* i = std::any_cast<int32_t>(&v)) return NumberFormat::DefaultText(FormatArg(*i));
    if (auto* u = std::any_cast<uint32_t>(&v)) return NumberFormat::DefaultText(FormatArg(*u));
    if (auto* f = std::any_cast<float>(&v)) return NumberFormat::DefaultText(FormatArg(*f));
    if (auto* d = std::any_cast<double>(&v)) return NumberFormat::DefaultText(FormatArg(*d));
    if (auto* l = std::any_cast<int64_t>(&v)) return NumberFormat::DefaultText(FormatArg(*l));
    if (auto* b = std::any_cast<bool>(&v)) return NumberFormat::DefaultText(FormatArg(*b));
    // An empty value or a type not listed above gives an empty text; unlike the numeric getters,
    // this one does not throw.
    return {};
}

std::any ParamTable::GetObject(const std::string& name) const {
    auto it = mTable->find(name);
    // An empty result can mean a missing name or a name stored without a value.
    return it == mTable->end() ? std::any() : it->second;
}

void ParamTable::SetParamTable(const ParamTable& other) {
    // Without this check a table merged with itself would find its first name already present and
    // throw.
    if (other.mTable == mTable) return;
    for (const auto& [name, value] : *other.mTable) {
        // Names must not clash, even with equal values. The check runs entry by entry, so those
        // copied before a clash stay in this table when it throws.
        if (mTable->count(name)) throw std::invalid_argument("parameter " + name + " is stored already");
        (*mTable)[name] = value;
    }
}
