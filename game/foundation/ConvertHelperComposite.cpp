/*
 * Turns comma-separated or hexadecimal texts into vectors, quaternions and colours, writes vectors
 * and quaternions back to text, and hands dates to DateTimeFormat. The float composites go through
 * ReadFloats, which splits with Pieces and then parses each part; byte colours use Pieces with
 * ReadByte, and hexadecimal colours cut the text at fixed positions for ReadHexByte. A result is
 * built from a local array only after every piece has parsed, so a caller gets a whole new value
 * or its default, never a mix.
 */
#include "foundation/ConvertHelper.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/DateTimeFormat.h"
#include "foundation/NumberParse.h"
#include "foundation/PlatformMessage.h"

namespace KivoUtility {

namespace {

// The pieces are views into text, valid only while the caller's string lives. Empty pieces are
// kept: "1,,2" gives three, and an empty text gives one empty piece, a case the public methods
// avoid by returning early.
std::vector<std::string_view> Pieces(std::string_view text)
{
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(ConvertHelper::SEP_CHAR, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return pieces;
        // After a trailing comma start equals text.size(); find then gives npos and substr a valid
        // empty view, so the last empty piece is still added.
        start = end + 1;
    }
}

// Reads exactly `count` float pieces (or up to `count` when `upTo`); false when the piece count is wrong.
// A piece that does not parse is logged and `parsed` is false.
template <size_t N>
bool ReadFloats(const std::string& text, bool upTo, std::array<float, N>& values, size_t& read, bool& parsed)
{
    std::vector<std::string_view> pieces = Pieces(text);
    parsed = true;
    // The count is checked before parsing, so a wrong count logs nothing and leaves values
    // untouched. As splitting comes first, a comma cannot group digits here: "1,000" read as a
    // Vector2 is x = 1, y = 0.
    if (upTo ? pieces.size() > N : pieces.size() != N) return false;
    read = pieces.size();
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!NumberParse::Float(pieces[i], values[i])) {
            engine::Log::Error(PlatformMessage::BadFormat);
            // The true returned next means only that the count was right. Callers must test parsed
            // too, because values may already hold the pieces before the bad one.
            parsed = false;
            return true;
        }
    }
    return true;
}

// A decimal byte with blanks around and a sign allowed.
bool ReadByte(std::string_view piece, float& out)
{
    std::string_view s = NumberParse::TrimBlanks(piece);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) {
        engine::Log::Error(PlatformMessage::BadFormat);
        return false;
    }
    int32_t value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') {
            engine::Log::Error(PlatformMessage::BadFormat);
            return false;
        }
        // The cap keeps long digit strings from overflowing int32_t yet stays above 255, so the
        // range check still rejects them: "99999" runs 9, 99, 999, 1000, 1000.
        value = std::min(value * 10 + (c - '0'), 1000);
    }
    // A negative non-zero number becomes -1 and fails the range check, while "-0" passes as 0.
    if (negative && value != 0) value = -1;
    if (value < 0 || value > 255) {
        engine::Log::Error(PlatformMessage::Overflow("Byte"));
        return false;
    }
    out = static_cast<float>(value) / 255.0f;
    return true;
}

// One or two hexadecimal digits as a byte.
bool ReadHexByte(std::string_view pair, float& out)
{
    // A single digit counts as the low digit: "8" gives 8/255, "80" gives 128/255.
    int32_t value = 0;
    for (size_t i = 0; i < pair.size(); ++i) {
        int32_t digit = NumberParse::HexDigit(pair[i]);
        if (digit < 0) {
            engine::Log::Error(i == 0 ? PlatformMessage::NoDigits : PlatformMessage::TrailingCharacters);
            return false;
        }
        value = value * 16 + digit;
    }
    out = static_cast<float>(value) / 255.0f;
    return true;
}

}  // namespace

engine::Vector2 ConvertHelper::StringToVector2(const std::string& text, engine::Vector2 defaultValue)
{
    if (text.empty()) return defaultValue;
    std::array<float, 2> v{};
    size_t read = 0;
    bool parsed = false;
    if (!ReadFloats(text, false, v, read, parsed) || !parsed) return defaultValue;
    return {v[0], v[1]};
}

engine::Vector3 ConvertHelper::StringToVector3(const std::string& text, engine::Vector3 defaultValue)
{
    if (text.empty()) return defaultValue;
    std::array<float, 3> v{};
    size_t read = 0;
    bool parsed = false;
    if (!ReadFloats(text, false, v, read, parsed) || !parsed) return defaultValue;
    return {v[0], v[1], v[2]};
}

engine::Quaternion ConvertHelper::StringToQuaternion(const std::string& text, engine::Quaternion defaultValue)
{
    if (text.empty()) return defaultValue;
    std::array<float, 4> v{};
    size_t read = 0;
    bool parsed = false;
    if (!ReadFloats(text, false, v, read, parsed) || !parsed) return defaultValue;
    return {v[0], v[1], v[2], v[3]};
}

engine::Color ConvertHelper::StringToColor(const std::string& text, engine::Color defaultValue)
{
    if (text.empty()) return defaultValue;
    // Preset so that absent pieces mean black and opaque: "1,0.5" gives 1, 0.5, 0, 1.
    std::array<float, 4> v{0.0f, 0.0f, 0.0f, 1.0f};
    size_t read = 0;
    bool parsed = false;
    if (!ReadFloats(text, true, v, read, parsed) || !parsed) return defaultValue;
    return {v[0], v[1], v[2], v[3]};
}

engine::Color ConvertHelper::StringToColorByte(const std::string& text, engine::Color defaultValue)
{
    if (text.empty()) return defaultValue;
    std::vector<std::string_view> pieces = Pieces(text);
    // Must come before the loop, which indexes the four elements of v by piece number.
    if (pieces.size() > 4) return defaultValue;
    std::array<float, 4> v{0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!ReadByte(pieces[i], v[i])) return defaultValue;
    }
    return {v[0], v[1], v[2], v[3]};
}

engine::Color ConvertHelper::StringToColorHex(const std::string& text, engine::Color defaultValue)
{
    if (text.empty() || text.front() != '#') return defaultValue;
    std::array<float, 4> v{0.0f, 0.0f, 0.0f, 1.0f};
    std::string_view s = text;
    for (size_t component = 0; component < 3; ++component) {
        // Pairs start at 1, 3 and 5, just after the '#'. "#FF80" sets red to 1 and green to
        // 128/255, then stops at 5 and leaves blue at 0.
        size_t pos = 1 + 2 * component;
        if (pos >= s.size()) break;
        if (!ReadHexByte(s.substr(pos, 2), v[component])) return defaultValue;
    }
    // Alpha starts at index 7, so it needs at least eight characters; "#RRGGBB" has seven and
    // keeps alpha 1.
    if (s.size() >= 8 && !ReadHexByte(s.substr(7, 2), v[3])) return defaultValue;
    return {v[0], v[1], v[2], v[3]};
}

engine::Color ConvertHelper::StringToColorByteOrHex(const std::string& text, engine::Color defaultValue)
{
    if (!text.empty() && text.front() == '#') return StringToColorHex(text, defaultValue);
    return StringToColorByte(text, defaultValue);
}

std::string ConvertHelper::Vector3ToString(engine::Vector3 value)
{
    return FloatToString(value.x) + "," + FloatToString(value.y) + "," + FloatToString(value.z);
}

std::string ConvertHelper::QuaternionToString(engine::Quaternion value)
{
    return FloatToString(value.x) + "," + FloatToString(value.y) + "," + FloatToString(value.z) + "," +
           FloatToString(value.w);
}

DateTime ConvertHelper::StringToTime(const std::string& createTimeStr, const std::string& format, DateTime defalut)
{
    if (createTimeStr.empty()) return defalut;
    std::optional<DateTime> time = DateTimeFormat::ParseExact(createTimeStr, format);
    return time ? *time : defalut;
}

std::string ConvertHelper::TimeToString(DateTime time, const std::string& format)
{
    std::optional<std::string> text = DateTimeFormat::Format(time, format);
    if (!text) {
        engine::Log::Error(PlatformMessage::BadDateFormat);
        return {};
    }
    return *text;
}

}  // namespace KivoUtility
