#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Strict command-line options. Every option with a value names its rule: what a good value looks like and
/// how it is read into its target. Anything else (an unknown option, a missing value, a value the rule
/// refuses) stops the parse with a message naming the option; callers exit with code 2 on it.
class CommandLine {
public:
    /// How an option's value is read: the whole text or nothing.
    struct Rule {
        /// What a good value looks like, for the messages ("a whole number of 1 or more").
        std::string expected;
        /// Read the value into its target; false (target untouched) when the text breaks the rule.
        std::function<bool(std::string_view)> read;
    };

    /// An option without a value.
    CommandLine& Flag(std::string name, std::string help, std::function<void()> apply);
    /// An option with a value; valueName stands for it in the help ("N", "DIR"). Repeating it applies each value.
    CommandLine& Option(std::string name, std::string valueName, std::string help, Rule rule);
    /// Another name for the option added last ("-h" for "--help"); the help shows both.
    CommandLine& Alias(std::string name);

    /// Read the arguments after the program name in order; the message of the first bad one, or none.
    std::optional<std::string> Parse(int argc, const char* const* argv) const;
    std::optional<std::string> Parse(const std::vector<std::string>& args) const;
    /// One line per option, in the order added.
    std::string Help() const;

    // Common rules.
    /// A whole decimal number of 1 or more (no sign, no spaces).
    static Rule PositiveInteger(int64_t& target);
    /// A finite decimal number above low and at most high; unit names what it counts ("seconds").
    static Rule NumberAboveUpTo(float& target, float low, float high, std::string unit);
    /// Any text but the empty one; what names the thing ("a folder").
    static Rule NonEmpty(std::string& target, std::string what);
    /// One of the listed words, exactly.
    static Rule OneOf(std::string& target, std::vector<std::string> words);

    /// The whole text as a decimal integer, or none.
    static std::optional<int64_t> ReadInteger(std::string_view text);
    /// The whole text as a finite decimal number, or none.
    static std::optional<float> ReadFiniteNumber(std::string_view text);

private:
    struct Entry {
        std::string name;
        std::string alias;
        std::string valueName;
        std::string help;
        std::function<void()> flag;
        std::optional<Rule> rule;
    };
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> mEntries;
};

}  // namespace engine
