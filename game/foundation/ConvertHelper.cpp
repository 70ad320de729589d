#include "foundation/ConvertHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "foundation/NumberFormat.h"
#include "foundation/PlatformMessage.h"
#include "foundation/StringFormat.h"

namespace KivoUtility {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

int32_t HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The strict integer parse of the configuration texts: base 16 when the text, blanks aside, starts with "0x",
// otherwise base 10; no blanks anywhere. Base 16 reads the bit pattern of `bits`; the result is that pattern.
bool ParseIntegerPattern(std::string_view text, int32_t bits, bool isUnsigned, uint64_t& pattern, std::string& error)
{
    std::string_view trimmed = TrimBlanks(text);
    const bool hex = trimmed.substr(0, 2) == "0x";
    const uint64_t widthMax = bits == 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
    const std::string typeName = std::string(isUnsigned ? "UInt" : "Int") + std::to_string(bits);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        if (hex) {
            error = PlatformMessage::MinusNotDecimal;
            return false;
        }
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
    if (!hex && !isUnsigned) limit = (widthMax >> 1) + (negative ? 1 : 0);
    uint64_t value = 0;
    size_t start = i;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        int32_t digit = HexDigit(text[i]);
        if (digit < 0 || static_cast<uint64_t>(digit) >= base) break;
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
    pattern = negative ? (0 - value) & widthMax : value;
    return true;
}

template <typename T>
bool ParseSigned(std::string_view text, int32_t bits, T& out, std::string& error)
{
    uint64_t pattern = 0;
    if (!ParseIntegerPattern(text, bits, false, pattern, error)) return false;
    out = static_cast<T>(bits == 64 ? pattern : static_cast<uint64_t>(static_cast<int32_t>(static_cast<uint32_t>(pattern))));
    return true;
}

// Floating-point text: [blanks][sign]digits with "," groups[.digits][e[sign]digits][blanks], or Infinity/NaN.
template <typename T>
bool ParseFloating(std::string_view text, T& out)
{
    std::string_view s = TrimBlanks(text);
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
            char x = a[k] >= 'A' && a[k] <= 'Z' ? static_cast<char>(a[k] - 'A' + 'a') : a[k];
            if (x != b[k]) return false;
        }
        return true;
    };
    if (equalsNoCase(rest, "infinity")) {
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

template <typename T, typename Convert>
std::optional<std::vector<T>> SplitConvert(const std::string& text, char separator, Convert convert)
{
    if (text.empty()) return std::nullopt;
    std::vector<T> result;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        result.push_back(convert(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return result;
}

template <typename T>
std::string Join(std::span<const T> values, char separator)
{
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out.push_back(separator);
        out += NumberFormat::DefaultText(FormatArg(values[i]));
    }
    return out;
}

}  // namespace

int32_t ConvertHelper::StringToInt(const std::string& tempString, int32_t defaultValue)
{
    if (tempString.empty()) return defaultValue;
    int32_t value = 0;
    std::string error;
    if (!ParseSigned(tempString, 32, value, error)) {
        engine::Log::Error(error);
        engine::Log::Error("Can not convert string:" + tempString + " to int.");
        return defaultValue;
    }
    return value;
}

uint32_t ConvertHelper::StringToUInt(const std::string& tempString, uint32_t defaultValue)
{
    if (tempString.empty()) return defaultValue;
    uint64_t pattern = 0;
    std::string error;
    if (!ParseIntegerPattern(tempString, 32, true, pattern, error)) {
        engine::Log::Error(error);
        return defaultValue;
    }
    return static_cast<uint32_t>(pattern);
}

int64_t ConvertHelper::StringToInt64(const std::string& tempString, int64_t defaultValue)
{
    if (tempString.empty()) return defaultValue;
    int64_t value = 0;
    std::string error;
    if (!ParseSigned(tempString, 64, value, error)) {
        engine::Log::Error(error);
        return defaultValue;
    }
    return value;
}

uint8_t ConvertHelper::StringToByte(const std::string& tempString, uint8_t defaultValue)
{
    if (tempString.empty()) return defaultValue;
    uint64_t pattern = 0;
    std::string error;
    bool ok = ParseIntegerPattern(tempString, 32, true, pattern, error);
    if (ok && pattern > 0xFF) {
        error = PlatformMessage::Overflow("Byte");
        ok = false;
    }
    if (!ok) {
        engine::Log::Error(error);
        engine::Log::Error("Can not convert string:" + tempString + " to byte.");
        return defaultValue;
    }
    return static_cast<uint8_t>(pattern);
}

int8_t ConvertHelper::StringToSByte(const std::string& tempString, int8_t defaultValue)
{
    if (tempString.empty()) return defaultValue;
    std::string error;
    bool ok = false;
    int8_t result = 0;
    if (TrimBlanks(tempString).substr(0, 2) == "0x") {
        // Hexadecimal reads the byte's bit pattern, so '0xFF' is -1.
        uint64_t pattern = 0;
        ok = ParseIntegerPattern(tempString, 32, true, pattern, error);
        if (ok && pattern > 0xFF) {
            error = PlatformMessage::Overflow("SByte");
            ok = false;
        }
        result = static_cast<int8_t>(static_cast<uint8_t>(pattern));
    } else {
        int32_t value = 0;
        ok = ParseSigned(tempString, 32, value, error);
        if (ok && (value < -128 || value > 127)) {
            error = PlatformMessage::Overflow("SByte");
            ok = false;
        }
        result = static_cast<int8_t>(value);
    }
    if (!ok) {
        engine::Log::Error(error);
        engine::Log::Error("Can not convert string:" + tempString + " to byte.");
        return defaultValue;
    }
    return result;
}

float ConvertHelper::StringToFloat(const std::string& tempString, float defaultValue)
{
    if (tempString.empty()) return defaultValue;
    float value = 0;
    if (!ParseFloating(tempString, value)) {
        engine::Log::Error(PlatformMessage::BadFormat);
        return defaultValue;
    }
    return value;
}

double ConvertHelper::StringToDouble(const std::string& tempString, double defaultValue)
{
    if (tempString.empty()) return defaultValue;
    double value = 0;
    if (!ParseFloating(tempString, value)) {
        engine::Log::Error(PlatformMessage::BadFormat);
        return defaultValue;
    }
    return value;
}

bool ConvertHelper::StringToBool(const std::string& tempString, bool defaultValue)
{
    if (tempString.empty()) return defaultValue;
    std::string_view s = TrimBlanks(tempString);
    std::string lower;
    for (char c : s) lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    if (lower == "true") return true;
    if (lower == "false") return false;
    engine::Log::Error(PlatformMessage::BadBoolean(tempString));
    return defaultValue;
}

std::string ConvertHelper::StringToString(const std::string& tempString, const std::string& defaultValue)
{
    return tempString.empty() ? defaultValue : tempString;
}

std::optional<std::vector<int32_t>> ConvertHelper::StringToIntArray(const std::string& text, int32_t defaultValue, char separator)
{
    return SplitConvert<int32_t>(text, separator, [&](const std::string& p) { return StringToInt(p, defaultValue); });
}

std::optional<std::vector<uint32_t>> ConvertHelper::StringToUIntArray(const std::string& text, uint32_t defaultValue, char separator)
{
    return SplitConvert<uint32_t>(text, separator, [&](const std::string& p) { return StringToUInt(p, defaultValue); });
}

std::optional<std::vector<int64_t>> ConvertHelper::StringToInt64Array(const std::string& text, int64_t defaultValue, char separator)
{
    return SplitConvert<int64_t>(text, separator, [&](const std::string& p) { return StringToInt64(p, defaultValue); });
}

std::optional<std::vector<uint8_t>> ConvertHelper::StringToByteArray(const std::string& text, uint8_t defaultValue, char separator)
{
    return SplitConvert<uint8_t>(text, separator, [&](const std::string& p) { return StringToByte(p, defaultValue); });
}

std::optional<std::vector<int8_t>> ConvertHelper::StringToSByteArray(const std::string& text, int8_t defaultValue, char separator)
{
    return SplitConvert<int8_t>(text, separator, [&](const std::string& p) { return StringToSByte(p, defaultValue); });
}

std::optional<std::vector<float>> ConvertHelper::StringToFloatArray(const std::string& text, float defaultValue, char separator)
{
    return SplitConvert<float>(text, separator, [&](const std::string& p) { return StringToFloat(p, defaultValue); });
}

std::optional<std::vector<double>> ConvertHelper::StringToDoubleArray(const std::string& text, double defaultValue, char separator)
{
    return SplitConvert<double>(text, separator, [&](const std::string& p) { return StringToDouble(p, defaultValue); });
}

std::optional<std::vector<bool>> ConvertHelper::StringToBoolArray(const std::string& text, bool defaultValue, char separator)
{
    return SplitConvert<bool>(text, separator, [&](const std::string& p) { return StringToBool(p, defaultValue); });
}

std::optional<std::vector<std::string>> ConvertHelper::StringToStringArray(const std::string& text, const std::string&, char separator)
{
    return SplitConvert<std::string>(text, separator, [](const std::string& p) { return p; });
}

std::string ConvertHelper::IntToString(int32_t value) { return NumberFormat::DefaultText(value); }
std::string ConvertHelper::IntToString(int32_t value, const std::string&) { return IntToString(value); }
std::string ConvertHelper::UIntToString(uint32_t value) { return NumberFormat::DefaultText(value); }
std::string ConvertHelper::UIntToString(uint32_t value, const std::string&) { return UIntToString(value); }
std::string ConvertHelper::Int16ToString(int16_t value) { return NumberFormat::DefaultText(value); }
std::string ConvertHelper::Int16ToString(int16_t value, const std::string&) { return Int16ToString(value); }
std::string ConvertHelper::UInt16ToString(uint16_t value) { return NumberFormat::DefaultText(value); }
std::string ConvertHelper::UInt16ToString(uint16_t value, const std::string&) { return UInt16ToString(value); }
std::string ConvertHelper::Int64ToString(int64_t value) { return NumberFormat::DefaultText(value); }
std::string ConvertHelper::Int64ToString(int64_t value, const std::string&) { return Int64ToString(value); }
std::string ConvertHelper::UInt64ToString(uint64_t value) { return NumberFormat::DefaultText(value); }
std::string ConvertHelper::ByteToString(uint8_t value) { return NumberFormat::DefaultText(value); }
std::string ConvertHelper::ByteToString(uint8_t value, const std::string&) { return ByteToString(value); }
std::string ConvertHelper::SByteToString(int8_t value) { return NumberFormat::DefaultText(value); }
std::string ConvertHelper::SByteToString(int8_t value, const std::string&) { return SByteToString(value); }
std::string ConvertHelper::FloatToString(float value) { return NumberFormat::DefaultText(value); }
std::string ConvertHelper::FloatToString(float value, const std::string&) { return FloatToString(value); }
std::string ConvertHelper::DoubleToString(double value) { return NumberFormat::DefaultText(value); }
std::string ConvertHelper::BoolToString(bool value) { return NumberFormat::DefaultText(value); }

std::string ConvertHelper::IntArrayToString(std::span<const int32_t> values, char separator) { return Join(values, separator); }
std::string ConvertHelper::IntArrayToString(std::span<const int32_t> values, const std::string&, char separator) { return Join(values, separator); }
std::string ConvertHelper::UIntArrayToString(std::span<const uint32_t> values, char separator) { return Join(values, separator); }
std::string ConvertHelper::UIntArrayToString(std::span<const uint32_t> values, const std::string&, char separator) { return Join(values, separator); }
std::string ConvertHelper::Int16ArrayToString(std::span<const int16_t> values, char separator) { return Join(values, separator); }
std::string ConvertHelper::Int16ArrayToString(std::span<const int16_t> values, const std::string&, char separator) { return Join(values, separator); }
std::string ConvertHelper::UInt16ArrayToString(std::span<const uint16_t> values, char separator) { return Join(values, separator); }
std::string ConvertHelper::UInt16ArrayToString(std::span<const uint16_t> values, const std::string&, char separator) { return Join(values, separator); }
std::string ConvertHelper::Int64ArrayToString(std::span<const int64_t> values, char separator) { return Join(values, separator); }
std::string ConvertHelper::Int64ArrayToString(std::span<const int64_t> values, const std::string&, char separator) { return Join(values, separator); }
std::string ConvertHelper::SByteArrayToString(std::span<const int8_t> values, char separator) { return Join(values, separator); }
std::string ConvertHelper::SByteArrayToString(std::span<const int8_t> values, const std::string&, char separator) { return Join(values, separator); }
std::string ConvertHelper::ByteArrayToString(std::span<const uint8_t> values, char separator) { return Join(values, separator); }

std::string ConvertHelper::IntToMoneyString(int32_t value)
{
    return StringFormat::Format("{0:" + std::string(MONEY_FORMAT_STR) + "}", value);
}

std::string ConvertHelper::UIntToMoneyString(uint32_t value)
{
    return StringFormat::Format("{0:" + std::string(MONEY_FORMAT_STR) + "}", value);
}

std::string ConvertHelper::FloatToTimeString(float time)
{
    return FloatToTimeString(time, std::string(TIME_FORMAT_STR));
}

std::string ConvertHelper::FloatToTimeString(float time, const std::string& timeFormat)
{
    int32_t minutes = 59;
    int32_t seconds = 59;
    int32_t centis = 99;
    if (time != -1.0f) {
        float whole = std::floor(time);
        minutes = static_cast<int32_t>(std::floor(std::clamp(time / 60.0f, 0.0f, 59.0f)));
        seconds = static_cast<int32_t>(whole) % 60;
        centis = static_cast<int32_t>(std::floor((time - whole) * 100.0f));
    }
    return StringFormat::Format(timeFormat, minutes, seconds, centis);
}

uint32_t ConvertHelper::IntToUInt(int32_t value, uint32_t defalutVal)
{
    if (value < 0) {
        engine::Log::Error(PlatformMessage::Overflow("UInt32"));
        return defalutVal;
    }
    return static_cast<uint32_t>(value);
}

float ConvertHelper::DoubleToFloat(double value, float)
{
    return static_cast<float>(value);
}

uint32_t ConvertHelper::FloatToUInt(float value, uint32_t defVal) const
{
    if (!(value >= -0.5f) || !(static_cast<double>(value) < 4294967295.5)) {
        engine::Log::Error(PlatformMessage::Overflow("UInt32"));
        return defVal;
    }
    return static_cast<uint32_t>(std::nearbyint(static_cast<double>(value)));
}

float ConvertHelper::UIntToFloat(uint32_t value, float) const
{
    return static_cast<float>(value);
}

}  // namespace KivoUtility
