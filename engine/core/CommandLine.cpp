/*
 * Matches arguments against the entries built by Flag, Option and Alias and acts on each match at
 * once. A flag calls its function; an option hands the next argument to its rule, which writes the
 * target through a captured reference. Targets must therefore outlive the rules, and arguments
 * before a bad one have already taken effect when Parse returns its message.
 */
#include "engine/core/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Stream formatting keeps messages short: 60 reads "60", where std::to_string would give
// "60.000000".
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A value that starts like an option was not given: the option before it lacks its value.
bool LooksLikeOption(std::string_view text) { return text.size() > 2 && text.substr(0, 2) == "--"; }

}  // namespace

// The empty rule is what tells Parse that this entry takes no value.
CommandLine& CommandLine::Flag(std::string name, std::string help, std::function<void()> apply) {
    mEntries.push_back({std::move(name), "", "", std::move(help), std::move(apply), std::nullopt});
    return *this;
}

CommandLine& CommandLine::Option(std::string name, std::string valueName, std::string help, Rule rule) {
    mEntries.push_back({std::move(name), "", std::move(valueName), std::move(help), nullptr, std::move(rule)});
    return *this;
}

CommandLine& CommandLine::Alias(std::string name) {
    // Does nothing before the first entry; a second alias for the same entry replaces the first.
    if (!mEntries.empty()) mEntries.back().alias = std::move(name);
    return *this;
}

// The first match wins, so a later entry with the same name is never reached. The check for an
// empty alias keeps an empty argument from matching entries that have none.
const CommandLine::Entry* CommandLine::Find(std::string_view name) const {
    for (const auto& entry : mEntries)
        if (entry.name == name || (!entry.alias.empty() && entry.alias == name)) return &entry;
    return nullptr;
}

std::optional<std::string> CommandLine::Parse(int argc, const char* const* argv) const {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

std::optional<std::string> CommandLine::Parse(const std::vector<std::string>& args) const {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const Entry* entry = Find(arg);
        if (!entry) return "unknown option: " + Log::Excerpt(arg);
        if (!entry->rule) {
            if (entry->flag) entry->flag();
            continue;
        }
        // Only a double dash followed by more text counts as a missing value, so "-5" still
        // reaches the rule and is judged there.
        if (i + 1 >= args.size() || LooksLikeOption(args[i + 1]))
            return arg + ": missing value (" + entry->rule->expected + ")";
        const std::string& value = args[++i];
        if (!entry->rule->read(value)) return arg + " " + Log::Excerpt(value) + ": expected " + entry->rule->expected;
    }
    return std::nullopt;
}

std::string CommandLine::Help() const {
    size_t width = 0;
    auto head = [](const Entry& e) {
        std::string names = e.alias.empty() ? e.name : e.alias + ", " + e.name;
        return e.valueName.empty() ? names : names + " " + e.valueName;
    };
    for (const auto& entry : mEntries) width = std::max(width, head(entry).size());
    std::string text;
    for (const auto& entry : mEntries) {
        std::string left = head(entry);
        // Pads to the widest entry plus two spaces: with a width of 12, "-h, --help" has 10
        // characters and gets 4 spaces.
        text += "  " + left + std::string(width - left.size() + 2, ' ') + entry.help + "\n";
    }
    return text;
}

std::optional<int64_t> CommandLine::ReadInteger(std::string_view text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text, so "12x" is refused, and so is a number too large
    // for 64 bits. A leading minus is accepted here; limits on the range are left to the rules.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::optional<float> CommandLine::ReadFiniteNumber(std::string_view text) {
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars reads "inf" and "nan" as numbers, hence the separate check for a finite
    // value.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

CommandLine::Rule CommandLine::PositiveInteger(int64_t& target) {
    return {"a whole number of 1 or more", [&target](std::string_view text) {
                auto value = ReadInteger(text);
                if (!value || *value < 1) return false;
                target = *value;
                return true;
            }};
}

// The low bound is excluded and the high one included: from 0 to 10 in seconds, "0" is refused and
// "10" accepted, and the message reads "a number of seconds above 0 and at most 10".
CommandLine::Rule CommandLine::NumberAboveUpTo(float& target, float low, float high, std::string unit) {
    std::string expected = "a number" + (unit.empty() ? std::string() : " of " + unit) + " above " + Number(low) +
                           " and at most " + Number(high);
    return {std::move(expected), [&target, low, high](std::string_view text) {
                auto value = ReadFiniteNumber(text);
                if (!value || !(*value > low) || !(*value <= high)) return false;
                target = *value;
                return true;
            }};
}

CommandLine::Rule CommandLine::NonEmpty(std::string& target, std::string what) {
    return {std::move(what), [&target](std::string_view text) {
                if (text.empty()) return false;
                target = std::string(text);
                return true;
            }};
}

CommandLine::Rule CommandLine::OneOf(std::string& target, std::vector<std::string> words) {
    std::string expected;
    // Joins the words as a phrase: three words give "a, b or c", two give "a or b".
    for (size_t i = 0; i < words.size(); ++i)
        expected += (i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
    // The words move into the rule only now, after the message has been built from them.
    return {std::move(expected), [&target, words = std::move(words)](std::string_view text) {
                if (std::find(words.begin(), words.end(), text) == words.end()) return false;
                target = std::string(text);
                return true;
            }};
}

}  // namespace engine
