/*
 * Expands placeholders of the form {index,width:spec} in one left-to-right pass, with doubled
 * braces standing for literal ones. TryFormat builds the result aside and assigns it only on
 * success, so a failure leaves the caller's output untouched. Format wraps it by logging the error
 * and returning an empty string.
 */
#include "foundation/StringFormat.h"

#include "engine/core/Log.h"
#include "foundation/NumberFormat.h"

namespace KivoUtility {

namespace {

constexpr std::string_view kBadFormat = "Input string was not in a correct format.";
constexpr std::string_view kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";
// Index and width must stay below this. It is checked after each digit, so the largest value ever
// computed is 9999999 and int32_t cannot overflow.
constexpr int32_t kLimit = 1000000;

// Always returns false so that a caller can record the error and leave in one statement; error may
// be null.
bool Fail(std::string* error, std::string_view text)
{
    if (error) *error = std::string(text);
    return false;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool StringFormat::TryFormat(std::string_view format, std::span<const FormatArg> args, std::string& out, std::string* error)
{
    std::string result;
    size_t i = 0;
    const size_t n = format.size();
    while (i < n) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                result.push_back('}');
                i += 2;
                continue;
            }
            return Fail(error, kBadFormat);
        }
        if (c != '{') {
            result.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            result.push_back('{');
            i += 2;
            continue;
        }
        ++i;
        // The index must follow the brace directly: "{0 }" is accepted, "{ 0}" is not.
        if (i >= n || !IsDigit(format[i])) return Fail(error, kBadFormat);
        int32_t index = 0;
        while (i < n && IsDigit(format[i])) {
            index = index * 10 + (format[i] - '0');
            if (index >= kLimit) return Fail(error, kBadFormat);
            ++i;
        }
        while (i < n && format[i] == ' ') ++i;
        int32_t width = 0;
        bool left = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            if (i < n && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= n || !IsDigit(format[i])) return Fail(error, kBadFormat);
            while (i < n && IsDigit(format[i])) {
                width = width * 10 + (format[i] - '0');
                if (width >= kLimit) return Fail(error, kBadFormat);
                ++i;
            }
            while (i < n && format[i] == ' ') ++i;
        }
        std::string spec;
        if (i < n && format[i] == ':') {
            ++i;
            // The specifier is taken as it stands up to the first "}", so it cannot contain
            // braces, not even doubled ones.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') return Fail(error, kBadFormat);
                spec.push_back(format[i]);
                ++i;
            }
        }
        if (i >= n || format[i] != '}') return Fail(error, kBadFormat);
        ++i;
        // Checked only after the whole placeholder has parsed, so a malformed one reports the
        // format error even when its index is also too large.
        if (index >= static_cast<int32_t>(args.size())) return Fail(error, kBadIndex);
        std::string text;
        if (!NumberFormat::TryFormat(args[static_cast<size_t>(index)], spec, text, error)) return false;
        // Alignment counts code points, so a Chinese name pads like a Latin one.
        int32_t length = 0;
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so the three bytes of
        // "中" count as 1.
        for (unsigned char ch : text) {
            if ((ch & 0xC0) != 0x80) ++length;
        }
        // The comparison keeps a negative difference from becoming a huge size; a text longer than
        // the width is kept whole. With "42", {0,5} puts three blanks before it and {0,-5} puts
        // them after.
        std::string pad(width > length ? static_cast<size_t>(width - length) : 0, ' ');
        result += left ? text + pad : pad + text;
    }
    out = std::move(result);
    return true;
}

std::string StringFormat::Format(std::string_view format, std::span<const FormatArg> args)
{
    std::string out;
    std::string error;
    if (!TryFormat(format, args, out, &error)) {
        engine::Log::Error(error);
        return {};
    }
    return out;
}

}  // namespace KivoUtility
