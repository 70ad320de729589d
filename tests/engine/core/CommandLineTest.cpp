/*
 * Checks how arguments turn into typed values, error messages and help text. Options binds a
 * parser to the fields of a Parsed by reference; Parse takes the arguments in order, writes
 * accepted values into those fields and returns either nothing or the message for the first bad
 * argument. Starting values in Parsed let a test tell an untouched field from a written one.
 */
#include "engine/core/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::CommandLine;

namespace {

struct Parsed {
    // No parse can produce -1, since the option accepts only 1 or more.
    int64_t frames = -1;
    float dt = 0.0f;
    std::string dir;
    std::string lang;
    bool headless = false;
    std::vector<std::string> taps;
};

// The parser's callbacks refer to p, so p must outlive the returned object and stay in place.
CommandLine Options(Parsed& p) {
    CommandLine cli;
    cli.Flag("--headless", "no window", [&p] { p.headless = true; })
        .Option("--frames", "N", "stop after N frames", CommandLine::PositiveInteger(p.frames))
        .Option("--dt", "S", "frame time", CommandLine::NumberAboveUpTo(p.dt, 0.0f, 1.0f, "seconds"))
        .Option("--data-dir", "DIR", "save folder", CommandLine::NonEmpty(p.dir, "a folder"))
        .Option("--lang", "L", "language", CommandLine::OneOf(p.lang, {"CHS", "ZHT", "ENG"}))
        .Option("--tap", "X,Y@T", "tap", {"a tap", [&p](std::string_view v) {
                    // Appending, where the other options overwrite, is what lets a repeated --tap
                    // keep all its values.
                    p.taps.emplace_back(v);
                    return true;
                }});
    return cli;
}

TEST(CommandLine, ReadsEveryOptionAndRepeatsRepeatableOnes) {
    Parsed p;
    auto error = Options(p).Parse({"--frames", "600", "--headless", "--dt", "0.016", "--data-dir", "a b", "--lang",
                                   "ZHT", "--tap", "1", "--tap", "2", "--dt", "1"});
    EXPECT_FALSE(error) << *error;
    EXPECT_EQ(p.frames, 600);
    EXPECT_TRUE(p.headless);
    EXPECT_FLOAT_EQ(p.dt, 1.0f);  // the last one wins
    EXPECT_EQ(p.dir, "a b");
    EXPECT_EQ(p.lang, "ZHT");
    EXPECT_EQ(p.taps, (std::vector<std::string>{"1", "2"}));
}

TEST(CommandLine, TheFirstBadArgumentStopsTheParseWithItsMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // 1e-50 is positive but too small for a float, where it becomes 0 and fails the "above 0"
    // test. An option name after --data-dir is not taken as its value. In the --nope case the
    // later bad --frames goes unreported, because parsing has already stopped.
    const std::vector<Case> cases = {
        {{"--frames", "1.5"}, "--frames 1.5: expected a whole number of 1 or more"},
        {{"--frames", "+3"}, "--frames +3: expected a whole number of 1 or more"},
        {{"--frames", ""}, "--frames : expected a whole number of 1 or more"},
        {{"--dt", "1e-50"}, "--dt 1e-50: expected a number of seconds above 0 and at most 1"},
        {{"--dt", "0x1"}, "--dt 0x1: expected a number of seconds above 0 and at most 1"},
        {{"--dt", "-0"}, "--dt -0: expected a number of seconds above 0 and at most 1"},
        {{"--lang", "eng"}, "--lang eng: expected CHS, ZHT or ENG"},
        {{"--data-dir"}, "--data-dir: missing value (a folder)"},
        {{"--data-dir", "--headless"}, "--data-dir: missing value (a folder)"},
        {{"--frames", "5", "--nope", "--frames", "x"}, "unknown option: --nope"},
        {{"-h"}, "unknown option: -h"},
    };
    for (const auto& c : cases) {
        Parsed p;
        auto error = Options(p).Parse(c.args);
        // Ends the test before an empty result could be dereferenced below.
        ASSERT_TRUE(error) << c.message;
        EXPECT_EQ(*error, c.message);
    }
    // A refused value leaves the target as it was.
    Parsed p;
    Options(p).Parse({"--frames", "0"});
    EXPECT_EQ(p.frames, -1);
}

TEST(CommandLine, BoundsAndNumberFormsThatAreGood) {
    Parsed p;
    EXPECT_FALSE(Options(p).Parse({"--dt", ".5"}));
    EXPECT_FLOAT_EQ(p.dt, 0.5f);
    // This is the largest int64_t. Going through a double would round it up to 2^63, which no
    // longer fits.
    EXPECT_FALSE(Options(p).Parse({"--dt", "1e-3", "--frames", "9223372036854775807"}));
    EXPECT_FLOAT_EQ(p.dt, 0.001f);
    EXPECT_EQ(p.frames, 9223372036854775807LL);
    // A negative number is a value, not an option.
    EXPECT_EQ(Options(p).Parse({"--dt", "-1"}), "--dt -1: expected a number of seconds above 0 and at most 1");
}

TEST(CommandLine, HelpListsEachOptionWithItsValueInOrder) {
    Parsed p;
    std::string help = Options(p).Help();
    // Position 0 means the help begins with the first option added. Descriptions line up two
    // spaces after the widest entry, "--data-dir DIR" at 14 characters, so the ten of "--headless"
    // are followed by six spaces.
    EXPECT_EQ(help.find("  --headless      no window\n"), 0u) << help;
    EXPECT_NE(help.find("  --frames N      stop after N frames\n"), std::string::npos) << help;
    EXPECT_LT(help.find("--frames"), help.find("--tap"));
}

TEST(CommandLine, AnAliasReadsAsItsOptionAndShowsBesideItInTheHelp) {
    bool help = false;
    int64_t frames = -1;
    CommandLine cli;
    // Alias applies to the option added just before it, so the order of the chain matters.
    cli.Flag("--help", "this text", [&help] { help = true; })
        .Alias("-h")
        .Option("--frames", "N", "stop after N frames", CommandLine::PositiveInteger(frames))
        .Alias("-n");
    EXPECT_FALSE(cli.Parse({"-h", "-n", "7"}));
    EXPECT_TRUE(help);
    EXPECT_EQ(frames, 7);
    // The message repeats the spelling that was typed, not the option's main name.
    EXPECT_EQ(cli.Parse({"-n", "x"}), "-n x: expected a whole number of 1 or more");
    EXPECT_EQ(cli.Parse({"-x"}), "unknown option: -x");
    EXPECT_EQ(cli.Help(), "  -h, --help      this text\n  -n, --frames N  stop after N frames\n");
}

}  // namespace
