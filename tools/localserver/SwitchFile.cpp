/*
 * Turns a text of switch lines into a SwitchFile. Load reads the file into memory and passes it to
 * Parse, which begins with the constructor's defaults and lets the lines overwrite them in order,
 * so a later line for the same switch wins. The first bad line ends the parse with a message, and
 * the switches read up to then are dropped.
 */
#include "localserver/SwitchFile.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>

namespace localserver {
namespace {

// The \r is trimmed too, so lines with Windows endings read the same. The result points into the
// given text and lasts no longer than it.
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The number must fill the text: "12x" stops at the x and gives none, as do an empty text and a
// value past int64_t.
std::optional<int64_t> Whole(std::string_view text)
{
    int64_t value = 0;
    const char* end = text.data() + text.size();
    if (!text.empty() && text.front() == '+') return std::nullopt;
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

SwitchFile::SwitchFile()
{
    mNumbers[6] = 40;
    mNumbers[7] = 45;
    mNumbers[8] = 40;
    mNumbers[9] = 45;
}

std::variant<SwitchFile, std::string> SwitchFile::Load(const std::filesystem::path& file)
{
    std::error_code ec;
    // Opening a folder as a stream can succeed on some systems, so it is told apart first.
    if (std::filesystem::is_directory(file, ec)) return "cannot read the switches file " + file.string() + ": it is a folder";
    std::ifstream in(file);
    if (!in) return "cannot read the switches file " + file.string();
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return "cannot read the switches file " + file.string();
    return Parse(text.str(), file.string());
}

std::variant<SwitchFile, std::string> SwitchFile::Parse(const std::string& text, const std::string& where)
{
    SwitchFile switches;
    std::istringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the one an
    // editor shows.
    for (int32_t number = 1; std::getline(lines, line); ++number) {
        const std::string at = where + ":" + std::to_string(number) + ": ";
        std::string_view content = Trim(std::string_view(line).substr(0, line.find('#')));
        if (content.empty()) continue;
        const auto equals = content.find('=');
        if (equals == std::string_view::npos) return at + "expected \"bool.N = on|off\" or \"number.N = value\"";
        const std::string_view key = Trim(content.substr(0, equals));
        const std::string_view value = Trim(content.substr(equals + 1));
        const bool isBool = key.starts_with("bool.");
        if (!isBool && !key.starts_with("number."))
            return at + "unknown switch \"" + std::string(key) + "\" (bool.N or number.N)";
        const auto index = Whole(key.substr(key.find('.') + 1));
        if (isBool) {
            // The range must be tested before the shift, which is undefined from 64 up; bool.64
            // ends in bit 63.
            if (!index || *index < 1 || *index > 64) return at + "bool switches are numbered 1 to 64";
            const uint64_t bit = uint64_t{1} << (*index - 1);
            if (value == "on") switches.mBools |= bit;
            else if (value == "off") switches.mBools &= ~bit;
            else return at + "bool." + std::to_string(*index) + " takes on or off";
            continue;
        }
        // Tested before the range below, because NUMBER_COUNT is 18 and would let it through.
        if (index && *index == static_cast<int64_t>(FIXED_NUMBER))
            return at + "number.18 (the lottery's big-prize weight) cannot be set: the big prize has no item";
        if (!index || *index < 1 || *index > static_cast<int64_t>(NUMBER_COUNT)) return at + "number switches are numbered 1 to 17";
        const auto whole = Whole(value);
        // Compared at 64 bits, so that 2147483648 is refused and not wrapped by the cast.
        if (!whole || *whole < std::numeric_limits<int32_t>::min() || *whole > std::numeric_limits<int32_t>::max())
            return at + "number." + std::to_string(*index) + " takes a whole number";
        switches.mNumbers[static_cast<size_t>(*index - 1)] = static_cast<int32_t>(*whole);
    }
    return switches;
}

}  // namespace localserver
