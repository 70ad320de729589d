/*
 * Walks a text once from left to right, copying plain bytes and replacing each backslash sequence
 * with the character it stands for. TryResolve tries the single-letter escapes first, then octal,
 * hexadecimal and control forms, and finally accepts a backslash before punctuation as that
 * punctuation itself. Resolve wraps it for callers that need some text in any case: on failure the
 * partial result is dropped and the input is returned unchanged.
 */
#include "foundation/TextEscape.h"

#include "engine/core/Log.h"
#include "foundation/Utf.h"

namespace {

using KivoUtility::Utf;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Reads exactly count hex digits at pos; -1 when there are fewer.
int32_t ReadHex(std::string_view text, size_t pos, int count) {
    // Tested before any digit is read, so a sequence cut off by the end of the text gives -1 and
    // no read goes out of bounds.
    if (pos + count > text.size()) return -1;
    int32_t value = 0;
    for (int k = 0; k < count; ++k) {
        int digit = HexValue(text[pos + k]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

/// Length of the UTF-8 sequence starting with the byte (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

/// Letters, digits, combining marks and connectors may not follow a backslash unless listed. Outside ASCII,
/// only the general and CJK punctuation blocks count as non-word characters.
bool IsWordCharacter(uint32_t cp) {
    if (cp < 0x80) return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || cp == '_';
    if (cp == 0x200C || cp == 0x200D) return true;
    // The three exceptions in the general punctuation block are connectors, which count as word
    // characters just as '_' does.
    if (cp >= 0x2000 && cp <= 0x206F) return cp == 0x203F || cp == 0x2040 || cp == 0x2054;
    if (cp >= 0x3000 && cp <= 0x303F) return false;
    if (cp >= 0xFF00 && cp <= 0xFF0F) return false;
    // U+FF3F is the full-width '_' and stays a word character like its ASCII form.
    if ((cp >= 0xFF1A && cp <= 0xFF20) || (cp >= 0xFF3B && cp <= 0xFF40 && cp != 0xFF3F) || (cp >= 0xFF5B && cp <= 0xFF65))
        return false;
    if (cp >= 0x00A0 && cp <= 0x00BF) return cp == 0x00AA || cp == 0x00B5 || cp == 0x00BA;
    if (cp == 0x00D7 || cp == 0x00F7) return false;
    return true;
}

}  // namespace

bool TextEscape::TryResolve(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c != '\\') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 == text.size()) break;  // a lone backslash at the end is dropped
        char e = text[i + 1];
        // From here on i is just past the escape letter, at the first operand byte if there is
        // one.
        i += 2;
        // Inside the switch, continue goes on with the outer loop, while break leads to the longer
        // forms below.
        switch (e) {
            case 'a': out.push_back('\a'); continue;
            case 'b': out.push_back('\b'); continue;
            case 'e': out.push_back('\x1B'); continue;
            case 'f': out.push_back('\f'); continue;
            case 'n': out.push_back('\n'); continue;
            case 'r': out.push_back('\r'); continue;
            case 't': out.push_back('\t'); continue;
            case 'v': out.push_back('\v'); continue;
            default: break;
        }
        if (e >= '0' && e <= '7') {
            uint32_t value = e - '0';
            // Takes at most two more octal digits: "\101" gives (1 * 8 + 0) * 8 + 1 = 65, the
            // letter A.
            for (int k = 0; k < 2 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++k) value = value * 8 + (text[i++] - '0');
            // Three digits can reach 511, so the value is cut to 8 bits. It is then written as a
            // code point: 255 becomes the two UTF-8 bytes of U+00FF.
            Utf::AppendUtf8(out, value & 0xFF);
            continue;
        }
        if (e == 'x' || e == 'u') {
            int count = e == 'x' ? 2 : 4;
            int32_t value = ReadHex(text, i, count);
            if (value < 0) return false;
            i += count;
            // A surrogate pair written as two sequences is one character; a lone half has none.
            if (value >= 0xD800 && value <= 0xDBFF && i + 1 < text.size() && text[i] == '\\' && text[i + 1] == 'u') {
                // A failed read gives -1, which misses the range below, so the high half is then
                // handled as a lone one and the second sequence is left for the next round.
                int32_t low = ReadHex(text, i + 2, 4);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    Utf::AppendUtf8(out, 0x10000 + ((value - 0xD800) << 10) + (low - 0xDC00));
                    // Skips the whole second sequence: backslash, 'u' and four digits.
                    i += 6;
                    continue;
                }
            }
            Utf::AppendUtf8(out, value >= 0xD800 && value <= 0xDFFF ? 0xFFFD : static_cast<uint32_t>(value));
            continue;
        }
        if (e == 'c') {
            if (i >= text.size()) return false;
            char letter = text[i];
            if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
            if (letter < '@' || letter > '_') return false;
            // '@' to '_' map to the control codes 0 to 31, so "\cA" and "\ca" both give 1.
            out.push_back(static_cast<char>(letter - '@'));
            ++i;
            continue;
        }
        size_t length = SequenceLength(static_cast<unsigned char>(e));
        // The escaped character starts at i - 1 and may take several bytes; substr shortens the
        // piece if the text ends early.
        std::string_view seq = text.substr(i - 1, length);
        std::vector<char32_t> points = Utf::DecodeUtf8(seq);
        // A malformed or cut-off character decodes to U+FFFD, which counts as a word character and
        // is therefore refused too.
        if (points.empty() || IsWordCharacter(points.front())) return false;
        out.append(seq);
        // The first byte was already passed above, so only the remaining ones are skipped.
        i += seq.size() - 1;
    }
    return true;
}

std::string TextEscape::Resolve(std::string_view text) {
    std::string out;
    if (TryResolve(text, out)) return out;
    engine::Log::Error("Bad escape sequence in text: " + std::string(text));
    return std::string(text);
}
