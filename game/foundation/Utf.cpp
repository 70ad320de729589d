/*
 * Converts between code points and their UTF-8 or UTF-16LE bytes. The decoders never fail: what
 * they cannot read becomes U+FFFD and decoding goes on. The encoders work one code point at a time
 * and append to the caller's buffer. They do no validation, so surrogates and values above
 * 0x10FFFF must be filtered out beforehand, as the decoders do.
 */
#include "foundation/Utf.h"

namespace KivoUtility {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::vector<char32_t> Utf::DecodeUtf8(std::string_view text)
{
    std::vector<char32_t> points;
    size_t i = 0;
    while (i < text.size()) {
        auto b = static_cast<uint8_t>(text[i]);
        int32_t extra = 0;
        char32_t point = 0;
        // The smallest code point that needs this many bytes. It exposes overlong forms: C0 80
        // decodes to 0, which is below 0x80, and is replaced.
        char32_t min = 0;
        if (b < 0x80) {
            points.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            point = b & 0x1F;
            min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            point = b & 0x0F;
            min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            point = b & 0x07;
            min = 0x10000;
        } else {
            // A continuation byte without a lead, or a byte from F8 up, counts as one bad
            // character.
            points.push_back(kReplacement);
            ++i;
            continue;
        }
        size_t j = i + 1;
        bool ok = true;
        for (int32_t k = 0; k < extra; ++k, ++j) {
            if (j >= text.size() || (static_cast<uint8_t>(text[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: E4 B8 AD goes from 0x4 to 0x138 to 0x4E2D.
            point = (point << 6) | (static_cast<uint8_t>(text[j]) & 0x3F);
        }
        if (!ok || point < min || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            points.push_back(kReplacement);
            // A complete but forbidden sequence is skipped whole. A broken one is skipped up to
            // the byte that broke it, which is then decoded by itself: E4 B8 41 gives one U+FFFD
            // and then 'A'.
            i = ok ? j : (j > i + 1 ? j : i + 1);
            continue;
        }
        points.push_back(point);
        i = j;
    }
    return points;
}

std::vector<char32_t> Utf::DecodeUtf16LE(std::span<const uint8_t> bytes)
{
    std::vector<char32_t> points;
    size_t units = bytes.size() / 2;
    for (size_t i = 0; i < units; ++i) {
        char32_t unit = static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            char32_t low = static_cast<char32_t>(bytes[2 * i + 2] | (bytes[2 * i + 3] << 8));
            if (low >= 0xDC00 && low <= 0xDFFF) {
                points.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                // Together with the loop's own increment this passes both halves of the pair.
                ++i;
                continue;
            }
        }
        // A half without its partner is replaced; the unit after it is still decoded normally.
        points.push_back(unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit);
    }
    // An odd last byte is no full unit and is marked with one replacement character.
    if (bytes.size() % 2 != 0) points.push_back(kReplacement);
    return points;
}

void Utf::AppendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (point >> 12)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (point >> 18)));
        out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
}

std::string Utf::EncodeUtf8(std::span<const char32_t> points)
{
    std::string out;
    for (char32_t p : points) AppendUtf8(out, p);
    return out;
}

// Code points from 0x10000 up take a surrogate pair, the same limit AppendUtf16LE uses.
int32_t Utf::Utf16Units(char32_t point) { return point >= 0x10000 ? 2 : 1; }

void Utf::AppendUtf16LE(std::vector<uint8_t>& out, char32_t point)
{
    auto put = [&](char32_t unit) {
        // Low byte first, as little-endian order requires.
        out.push_back(static_cast<uint8_t>(unit & 0xFF));
        out.push_back(static_cast<uint8_t>(unit >> 8));
    };
    if (point >= 0x10000) {
        // The remaining 20 bits are split into two halves of ten: 0x1F600 leaves 0xF600, which
        // gives D83D and DE00.
        point -= 0x10000;
        put(0xD800 + (point >> 10));
        put(0xDC00 + (point & 0x3FF));
    } else {
        put(point);
    }
}

}  // namespace KivoUtility
