/*
 * Converts between UTF-8 strings and fixed byte fields, parses hexadecimal text, and cuts strings
 * by display width. Both field writers share WriteField and differ only in the encoder passed in;
 * both readers decode and then pass through CutAtNul. That cut is built from the same width
 * measure and LimitString that serve the display functions, so a change to Width affects field
 * reading too.
 */
#include "foundation/StringEx.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberParse.h"
#include "foundation/PlatformMessage.h"
#include "foundation/StringFormat.h"
#include "foundation/Utf.h"

namespace KivoUtility {

namespace {

// For example "é" (U+00E9) is 1 wide and "中" is 2. No code point has width 0, which CutAtNul
// depends on.
int32_t Width(char32_t point)
{
    if (point >= 0x10000) return 4;  // two units, each 2 wide
    return point < 256 ? 1 : 2;
}

// Copies whole encoded characters while they fit and zeroes the rest of the field.
template <typename Append>
void WriteField(const std::string& text, std::span<uint8_t> field, size_t capacity, Append append)
{
    std::vector<uint8_t> bytes;
    size_t used = 0;
    for (char32_t point : Utf::DecodeUtf8(text)) {
        bytes.clear();
        append(bytes, point);
        // Stopping at the first character that does not fit keeps a shorter later one from being
        // pulled forward. In a 5-byte UTF-16 field "abc" stores "ab" in 4 bytes and the last byte
        // becomes zero. A text that fills the field exactly leaves no NUL behind it.
        if (used + bytes.size() > capacity) break;
        std::copy(bytes.begin(), bytes.end(), field.begin() + static_cast<std::ptrdiff_t>(used));
        used += bytes.size();
    }
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(used), field.end(), uint8_t{0});
}

// Adapts the string-based encoder to the byte-vector form WriteField calls.
void AppendUtf8Bytes(std::vector<uint8_t>& out, char32_t point)
{
    std::string s;
    Utf::AppendUtf8(s, point);
    out.insert(out.end(), s.begin(), s.end());
}

std::string CutAtNul(const std::vector<char32_t>& points)
{
    std::string text = Utf::EncodeUtf8(points);
    // The width counted stops before the first NUL, while LimitString gives a NUL width 1. For A,
    // B, NUL, C the limit is 2, so the NUL would make 3 and the cut falls just before it.
    return StringEx::LimitString(text, StringEx::GetAnsiByteCount(text));
}

}  // namespace

void StringEx::ToUnicodeByte(const std::string& strSource, std::span<uint8_t> outByte, bool)
{
    WriteField(strSource, outByte, outByte.size(), Utf::AppendUtf16LE);
}

std::string StringEx::FromUnicodeByte(std::span<const uint8_t> srcByte)
{
    return CutAtNul(Utf::DecodeUtf16LE(srcByte));
}

void StringEx::ToUTF8Byte(const std::string& strSource, std::span<uint8_t> outByte, bool)
{
    WriteField(strSource, outByte, outByte.size(), AppendUtf8Bytes);
}

std::string StringEx::FromUTF8Byte(std::span<const uint8_t> srcByte)
{
    return CutAtNul(Utf::DecodeUtf8(std::string_view(reinterpret_cast<const char*>(srcByte.data()), srcByte.size())));
}

std::optional<std::vector<uint8_t>> StringEx::HexNumberToByte(const std::string& str)
{
    if (str.empty()) return std::nullopt;
    // Integer division drops an odd last digit; a single character therefore gives an empty array,
    // not a missing one.
    std::vector<uint8_t> bytes(str.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // A blank at either end of a pair is tolerated (" F" is 15).
        std::string_view pair = NumberParse::TrimBlanks(std::string_view(str).substr(2 * i, 2));
        int32_t value = 0;
        bool ok = !pair.empty();
        for (char c : pair) {
            int32_t digit = NumberParse::HexDigit(c);
            if (digit < 0) ok = false;
            // "1F" gives 1 * 16 + 15 = 31. A negative digit spoils the value, but ok is then false
            // and the value is not stored.
            value = value * 16 + digit;
        }
        // One bad pair discards the bytes already converted.
        if (!ok) {
            engine::Log::Error(PlatformMessage::BadFormat);
            return std::nullopt;
        }
        bytes[i] = static_cast<uint8_t>(value);
    }
    return bytes;
}

int32_t StringEx::GetAnsiByteCount(const std::string& text)
{
    int32_t width = 0;
    for (char32_t point : Utf::DecodeUtf8(text)) {
        if (point == 0) break;
        width += Width(point);
    }
    return width;
}

std::string StringEx::LimitString(const std::string& text, int32_t length)
{
    bool cut = false;
    return LimitString(text, length, cut);
}

std::string StringEx::EllipsisString(const std::string& text, int32_t limitLen)
{
    bool cut = false;
    std::string result = LimitString(text, limitLen, cut);
    // The dots come on top of the limit: "abcdef" limited to 4 gives "abcd...", which is 7 wide.
    return cut ? result + "..." : result;
}

std::string StringEx::LimitString(const std::string& text, int32_t length, bool& cut)
{
    std::vector<char32_t> points = Utf::DecodeUtf8(text);
    std::string out;
    int32_t width = 0;
    cut = false;
    for (char32_t point : points) {
        // The first character that does not fit ends the text, even if a narrower one follows:
        // "a中b" limited to 2 gives "a". With a limit of 0 or less, a non-empty text is cut to
        // nothing.
        if (width + Width(point) > length) {
            cut = true;
            break;
        }
        width += Width(point);
        Utf::AppendUtf8(out, point);
    }
    return out;
}

std::string StringEx::FormatString(const std::string& format, std::span<const FormatArg> param)
{
    std::vector<FormatArg> texts;
    texts.reserve(param.size());
    // Arguments are reduced to their default texts first, so a format specifier in the string is
    // applied to a text, not to the original number.
    for (const FormatArg& arg : param) texts.emplace_back(NumberFormat::DefaultText(arg));
    return StringFormat::Format(format, std::span<const FormatArg>(texts));
}

}  // namespace KivoUtility
