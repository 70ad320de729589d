/*
 * Converts between text and numbers, booleans and arrays of them, and formats money and times.
 * Scalar parsers return the caller's default silently for empty text, and log an error before
 * returning it for text they cannot read. Array parsers split on a separator and run the scalar
 * parser on each piece, so one bad piece does not spoil the others. The way back goes through one
 * shared number formatter, with arrays joined by the separator. Nothing is kept between calls.
 */
#include "foundation/ConvertHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberParse.h"
#include "foundation/PlatformMessage.h"
#include "foundation/StringFormat.h"

namespace KivoUtility {

namespace {

// Cuts the text at each separator and converts the pieces in order. Empty pieces are kept and
// passed on, so "1,,3" split at commas and read as integers with default 7 gives 1, 7 and 3.
template <typename T, typename Convert>
std::optional<std::vector<T>> SplitConvert(const std::string& text, char separator, Convert convert)
{
    // Empty text yields no array at all, not an array with one default element.
    if (text.empty()) return std::nullopt;
    std::vector<T> result;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        result.push_back(convert(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) break;
        // After a trailing separator, start equals the text's length, which substr accepts, giving
        // one last empty piece: "1," has two pieces.
        start = end + 1;
    }
    return result;
}

// An empty span gives empty text, which the splitting side reads back as no array, so that round
// trip does not restore an empty one.
template <typename T>
std::string Join(std::span<const T> values, char separator)
{
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        // Written before each element but the first, so the text has no trailing separator to be
        // read back as an extra piece.
        if (i > 0) out.push_back(separator);
        out += NumberFormat::DefaultText(FormatArg(values[i]));
    }
    return out;
}

}  // namespace

int32_t ConvertHelper::StringToInt(const std::string& tempString, int32_t defaultValue)
{
    // Only truly empty text is silent; a string of blanks goes on to the parser.
    if (tempString.empty()) return defaultValue;
    int32_t value = 0;
    std::string error;
    if (!NumberParse::Int32(tempString, value, error)) {
        // The parser's reason is logged first, then the offending text.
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
    // The result arrives as a 64-bit pattern and is narrowed at the end, once the parser has
    // accepted the text.
    if (!NumberParse::IntegerPattern(tempString, 32, true, pattern, error)) {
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
    if (!NumberParse::Int64(tempString, value, error)) {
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
    bool ok = NumberParse::IntegerPattern(tempString, 32, true, pattern, error);
    // The range is tested only after a successful parse, so that a parser error is not replaced by
    // the overflow message. 255 passes and 256 gives the default.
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

// Hexadecimal and decimal text follow different range rules. 0xC8 is taken as a bit pattern and
// gives -56, while decimal 200 is out of range and gives the default.
int8_t ConvertHelper::StringToSByte(const std::string& tempString, int8_t defaultValue)
{
    if (tempString.empty()) return defaultValue;
    std::string error;
    bool ok = false;
    int8_t result = 0;
    // Blanks are trimmed for this test only, and just the lower-case prefix matches; other text
    // takes the decimal path.
    if (NumberParse::TrimBlanks(tempString).substr(0, 2) == "0x") {
        // Hexadecimal reads the byte's bit pattern, so '0xFF' is -1.
        uint64_t pattern = 0;
        ok = NumberParse::IntegerPattern(tempString, 32, true, pattern, error);
        // The pattern may use all 8 bits, so 0x80 is accepted and becomes -128.
        if (ok && pattern > 0xFF) {
            error = PlatformMessage::Overflow("SByte");
            ok = false;
        }
        result = static_cast<int8_t>(static_cast<uint8_t>(pattern));
    } else {
        int32_t value = 0;
        ok = NumberParse::Int32(tempString, value, error);
        // This has to precede the narrowing below, which would otherwise turn 200 into -56
        // unnoticed.
        if (ok && (value < -128 || value > 127)) {
            error = PlatformMessage::Overflow("SByte");
            ok = false;
        }
        // Computed even after a failure, but returned only when ok still holds.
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
    // This parser gives no reason, so every failure is logged with the same format message.
    if (!NumberParse::Float(tempString, value)) {
        engine::Log::Error(PlatformMessage::BadFormat);
        return defaultValue;
    }
    return value;
}

double ConvertHelper::StringToDouble(const std::string& tempString, double defaultValue)
{
    if (tempString.empty()) return defaultValue;
    double value = 0;
    if (!NumberParse::Double(tempString, value)) {
        engine::Log::Error(PlatformMessage::BadFormat);
        return defaultValue;
    }
    return value;
}

// Accepts just the words true and false, in any letter case and with blanks around them. Numbers
// such as 1 or 0 are logged as bad and give the default.
bool ConvertHelper::StringToBool(const std::string& tempString, bool defaultValue)
{
    if (tempString.empty()) return defaultValue;
    std::string_view s = NumberParse::TrimBlanks(tempString);
    std::string lower;
    // Lowers ASCII letters by hand, so the result does not depend on the locale.
    for (char c : s) lower.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    if (lower == "true") return true;
    if (lower == "false") return false;
    engine::Log::Error(PlatformMessage::BadBoolean(tempString));
    return defaultValue;
}

std::string ConvertHelper::StringToString(const std::string& tempString, const std::string& defaultValue)
{
    // The text is not trimmed, so a single blank counts as a value and is returned as it is.
    return tempString.empty() ? defaultValue : tempString;
}

std::optional<std::vector<int32_t>> ConvertHelper::StringToIntArray(const std::string& text, int32_t defaultValue, char separator)
{
    // The default is applied to each piece, both for empty ones and for those that fail, and each
    // failure is logged separately. Capturing it by reference is fine because the lambda runs only
    // during this call.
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
    // Each piece is range-checked on its own: "10,300,20" with default 0 gives 10, 0 and 20.
    return SplitConvert<uint8_t>(text, separator, [&](const std::string& p) { return StringToByte(p, defaultValue); });
}

std::optional<std::vector<int8_t>> ConvertHelper::StringToSByteArray(const std::string& text, int8_t defaultValue, char separator)
{
    return SplitConvert<int8_t>(text, separator, [&](const std::string& p) { return StringToSByte(p, defaultValue); });
}

std::optional<std::vector<float>> ConvertHelper::StringToFloatArray(const std::string& text, float defaultValue, char separator)
{
    // The separator must not be a character used inside the numbers: splitting at a point would
    // turn 1.5 into the pieces 1 and 5.
    return SplitConvert<float>(text, separator, [&](const std::string& p) { return StringToFloat(p, defaultValue); });
}

std::optional<std::vector<double>> ConvertHelper::StringToDoubleArray(const std::string& text, double defaultValue, char separator)
{
    return SplitConvert<double>(text, separator, [&](const std::string& p) { return StringToDouble(p, defaultValue); });
}

std::optional<std::vector<bool>> ConvertHelper::StringToBoolArray(const std::string& text, bool defaultValue, char separator)
{
    // The result is the packed vector of bool, whose elements are proxies without a contiguous
    // bool array behind them, so it cannot be viewed as a span like the other arrays.
    return SplitConvert<bool>(text, separator, [&](const std::string& p) { return StringToBool(p, defaultValue); });
}

std::optional<std::vector<std::string>> ConvertHelper::StringToStringArray(const std::string& text, const std::string&, char separator)
{
    // The default is ignored and empty pieces stay empty strings: "a,,b" gives a, an empty string
    // and b.
    return SplitConvert<std::string>(text, separator, [](const std::string& p) { return p; });
}

std::string ConvertHelper::IntToString(int32_t value) { return NumberFormat::DefaultText(value); }
// The extra string in this and the similar overloads below is ignored; an integer always has a
// text, so no fallback arises.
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
// The unnamed string is ignored here too: an empty span gives empty text, not that string.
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
    // Puts the shared pattern into a placeholder for argument 0, so the grouping and digits are
    // decided by that constant alone.
    return StringFormat::Format("{0:" + std::string(MONEY_FORMAT_STR) + "}", value);
}

std::string ConvertHelper::UIntToMoneyString(uint32_t value)
{
    // The value stays unsigned, so amounts above 2147483647 are not shown as negative.
    return StringFormat::Format("{0:" + std::string(MONEY_FORMAT_STR) + "}", value);
}

std::string ConvertHelper::FloatToTimeString(float time)
{
    return FloatToTimeString(time, std::string(TIME_FORMAT_STR));
}

// Splits seconds into minutes, whole seconds and hundredths and hands them to the format as
// arguments 0, 1 and 2. A time of 125.25 gives 2, 5 and 25.
std::string ConvertHelper::FloatToTimeString(float time, const std::string& timeFormat)
{
    int32_t minutes = 59;
    int32_t seconds = 59;
    int32_t centis = 99;
    // Exactly -1 stands for no time and keeps the largest values, 59, 59 and 99. The exact
    // comparison works because a float holds -1 without rounding.
    if (time != -1.0f) {
        float whole = std::floor(time);
        // There is no hours argument, so the minutes are held within 0 to 59.
        minutes = static_cast<int32_t>(std::floor(std::clamp(time / 60.0f, 0.0f, 59.0f)));
        seconds = static_cast<int32_t>(whole) % 60;
        // Rounded down, so the hundredths do not reach 100 and need no carry into the seconds.
        centis = static_cast<int32_t>(std::floor((time - whole) * 100.0f));
    }
    return StringFormat::Format(timeFormat, minutes, seconds, centis);
}

uint32_t ConvertHelper::IntToUInt(int32_t value, uint32_t defalutVal)
{
    // Refused because the cast would wrap: -1 would become 4294967295.
    if (value < 0) {
        engine::Log::Error(PlatformMessage::Overflow("UInt32"));
        return defalutVal;
    }
    return static_cast<uint32_t>(value);
}

float ConvertHelper::DoubleToFloat(double value, float)
{
    // The nearest float may differ from the double in its later digits; the default is not used.
    return static_cast<float>(value);
}

// Rounds to the nearest integer and falls back to the default when the rounded result would not
// fit 32 unsigned bits.
uint32_t ConvertHelper::FloatToUInt(float value, uint32_t defVal) const
{
    // The comparisons are written negated so that NaN, which fails both, is refused as well. -0.5
    // is still accepted, as it rounds to 0. The upper limit is compared in double because a float
    // cannot hold 4294967295.5.
    if (!(value >= -0.5f) || !(static_cast<double>(value) < 4294967295.5)) {
        engine::Log::Error(PlatformMessage::Overflow("UInt32"));
        return defVal;
    }
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return static_cast<uint32_t>(std::nearbyint(static_cast<double>(value)));
}

float ConvertHelper::UIntToFloat(uint32_t value, float) const
{
    // A float has 24 significant bits, so values above 16777216 may be rounded: 16777217 becomes
    // 16777216.
    return static_cast<float>(value);
}

}  // namespace KivoUtility
