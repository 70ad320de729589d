/*
 * Converts between text held as UTF-8 strings and byte arrays, either freshly allocated or written
 * into a caller's fixed-size field, and between bytes and hexadecimal text. Decoding goes through
 * Utf, so malformed input turns into replacement characters instead of failing. HexToByte is the
 * conversion that can refuse its input, and it then gives no value. No state is kept between
 * calls.
 */
#include "foundation/StringHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/NumberParse.h"
#include "foundation/PlatformMessage.h"
#include "foundation/StringEx.h"
#include "foundation/Utf.h"

namespace KivoUtility {

std::vector<uint8_t> StringHelper::ToUTF8Byte(const std::string& strSource)
{
    return std::vector<uint8_t>(strSource.begin(), strSource.end());
}

void StringHelper::ToUTF8Byte(const std::string& strSource, std::span<uint8_t> outByte, bool isClear)
{
    StringEx::ToUTF8Byte(strSource, outByte, isClear);
}

void StringHelper::ToUTF8ByteWithEnd(const std::string& strSource, std::span<uint8_t> outByte, bool isClear)
{
    // Without this test, size() - 1 would wrap around on an empty field.
    if (outByte.empty()) return;
    // The text takes at most all but the last byte; the zeroed rest holds its end NUL.
    StringEx::ToUTF8Byte(strSource, outByte.first(outByte.size() - 1), isClear);
    // The call above was given a span without this last byte, so the end NUL has to be written
    // here.
    outByte.back() = 0;
}

std::string StringHelper::FromUTF8Byte(std::span<const uint8_t> srcByte)
{
    // Decoding and encoding again replaces each malformed sequence with U+FFFD, so the result is
    // valid UTF-8. NULs pass through as ordinary characters, which is why they are trimmed
    // afterwards.
    std::string text = Utf::EncodeUtf8(Utf::DecodeUtf8(std::string_view(reinterpret_cast<const char*>(srcByte.data()), srcByte.size())));
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return text;
}

std::vector<uint8_t> StringHelper::ToASCIIByte(const std::string& strSource)
{
    std::vector<uint8_t> bytes;
    // Works on code points, not bytes, so a three-byte character gives one '?' and not three.
    for (char32_t point : Utf::DecodeUtf8(strSource)) bytes.push_back(point < 0x80 ? static_cast<uint8_t>(point) : uint8_t{'?'});
    return bytes;
}

void StringHelper::ToASCIIByte(const std::string& strSource, std::span<uint8_t> outByte, bool)
{
    std::vector<uint8_t> bytes = ToASCIIByte(strSource);
    size_t n = std::min(bytes.size(), outByte.size());
    std::copy_n(bytes.begin(), n, outByte.begin());
    std::fill(outByte.begin() + static_cast<std::ptrdiff_t>(n), outByte.end(), uint8_t{0});
}

std::string StringHelper::FromASCIIByte(std::span<const uint8_t> srcByte)
{
    std::string text;
    for (uint8_t b : srcByte) text.push_back(b < 0x80 ? static_cast<char>(b) : '?');
    return text;
}

std::string StringHelper::ByteToHex(std::span<const uint8_t> bytes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t b : bytes) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0xF]);
    }
    return text;
}

std::optional<std::vector<uint8_t>> StringHelper::HexToByte(const std::string& str)
{
    if (str.empty()) return std::nullopt;
    if (str.size() % 2 != 0) {
        engine::Log::Error("HexToByte string length must 2 times.");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(str.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        int32_t high = NumberParse::HexDigit(str[2 * i]);
        int32_t low = NumberParse::HexDigit(str[2 * i + 1]);
        if (high < 0 || low < 0) {
            // A bad first digit of the pair is reported as NoDigits, a bad second one as
            // TrailingCharacters.
            engine::Log::Error(high < 0 ? PlatformMessage::NoDigits : PlatformMessage::TrailingCharacters);
            return std::nullopt;
        }
        // "0A" gives 0 * 16 + 10 = 10.
        bytes[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return bytes;
}

}  // namespace KivoUtility
