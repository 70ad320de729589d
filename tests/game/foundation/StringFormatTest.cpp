/*
 * Checks the exact text that composite templates and number specifiers produce, mainly as inputs
 * paired with expected strings. Whole templates go through StringFormat::Format, bare values
 * through NumberFormat::DefaultText, and one value with one specifier through
 * NumberFormat::TryFormat by way of the Spec helper. Failures are part of the contract too: a bad
 * template gives empty text and a log entry, which a LogCapture counts, while a bad specifier
 * hands back an error text.
 */
#include "foundation/StringFormat.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "foundation/NumberFormat.h"

using KivoUtility::FormatArg;
using KivoUtility::NumberFormat;
using KivoUtility::StringFormat;

namespace {

// DefaultText and "G" give the declared name and "D" the number. 9 is deliberately undeclared
// here, so it falls back to its digits.
KIVO_ENUM(ECarPart, int32_t, Wheel = 1, Engine = 2)

std::string Spec(const FormatArg& arg, const char* spec)
{
    std::string out;
    std::string error;
    // Folding the error into the returned text lets failing specifiers sit in the same table as
    // good ones.
    if (!NumberFormat::TryFormat(arg, spec, out, &error)) return "error: " + error;
    return out;
}

}  // namespace

TEST(StringFormat, PlaceholdersAlignmentAndBraces)
{
    EXPECT_EQ(StringFormat::Format("{0:D2}:{1:D2}.{2:D2}", 1, 23, 5), "01:23.05");
    EXPECT_EQ(StringFormat::Format("{1} and {0}", "a", "b"), "b and a");
    EXPECT_EQ(StringFormat::Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(StringFormat::Format("[{0,-5}]", "ab"), "[ab   ]");
    // Width counts characters, not bytes: two characters in width 4 get two blanks.
    EXPECT_EQ(StringFormat::Format("[{0,4}]", "天天"), "[  天天]");
    // The outer doubled braces are literal and the inner pair is the placeholder.
    EXPECT_EQ(StringFormat::Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(StringFormat::Format("no args"), "no args");
    EXPECT_EQ(StringFormat::Format("{0}天{1:0}时", 2, 5), "2天5时");
}

TEST(StringFormat, FailuresLogAndGiveEmptyText)
{
    // With the single argument 5 these are, in order: index out of range, unclosed placeholder,
    // stray closing brace, non-numeric index, unclosed specifier and missing index.
    const char* cases[] = {"{1}", "{0", "a}b", "{x}", "{0:D2", "{}"};
    for (const char* format : cases) {
        engine::LogCapture cap;
        EXPECT_EQ(StringFormat::Format(format, 5), "") << format;
        EXPECT_EQ(cap.Count(), 1u) << format;
    }
    engine::LogCapture cap;
    EXPECT_EQ(StringFormat::Format("{0} {1} {2}", "only", "two"), "");
    EXPECT_TRUE(cap.Has("Index (zero based) must be greater than or equal to zero and less than the size of the argument list."));
    std::string out = "kept";
    EXPECT_FALSE(StringFormat::TryFormat("{0}", {}, out));
    // A failed TryFormat must leave the caller's string untouched.
    EXPECT_EQ(out, "kept");
}

TEST(NumberFormat, DefaultTexts)
{
    EXPECT_EQ(NumberFormat::DefaultText(true), "True");
    EXPECT_EQ(NumberFormat::DefaultText(false), "False");
    EXPECT_EQ(NumberFormat::DefaultText(-12), "-12");
    EXPECT_EQ(NumberFormat::DefaultText(4294967295u), "4294967295");
    EXPECT_EQ(NumberFormat::DefaultText(0.1f), "0.1");
    EXPECT_EQ(NumberFormat::DefaultText(0.1), "0.1");
    EXPECT_EQ(NumberFormat::DefaultText(1.5f), "1.5");
    EXPECT_EQ(NumberFormat::DefaultText(83.456f), "83.456");
    EXPECT_EQ(NumberFormat::DefaultText(100.0f), "100");
    EXPECT_EQ(NumberFormat::DefaultText(-0.25f), "-0.25");
    EXPECT_EQ(NumberFormat::DefaultText(1e20f), "1E+20");
    EXPECT_EQ(NumberFormat::DefaultText(0.00001), "1E-05");
    EXPECT_EQ(NumberFormat::DefaultText(0.0001), "0.0001");
    EXPECT_EQ(NumberFormat::DefaultText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(NumberFormat::DefaultText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(NumberFormat::DefaultText(ECarPart::Engine), "Engine");
    EXPECT_EQ(NumberFormat::DefaultText(static_cast<ECarPart>(9)), "9");
}

TEST(NumberFormat, FloatTextReadsBackAsTheSameFloat)
{
    // The extremes are the largest float and the smallest normal one. 16777217 is 2^24 + 1, which
    // a float cannot hold, so f is already rounded before it is printed.
    for (float f : {0.1f, 1.0f / 3.0f, 123456.789f, 3.4028235e38f, 1.17549435e-38f, 16777217.0f, 7e-7f}) {
        std::string text = NumberFormat::DefaultText(f);
        EXPECT_EQ(std::stof(text), f) << text;
    }
}

TEST(NumberFormat, Specifiers)
{
    struct Case {
        FormatArg arg;
        const char* spec;
        const char* want;
    };
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. D counts digits without the
    // sign, so -5 with D3 is -005. Each trailing comma divides by 1000, so 1500000 with "0,,"
    // becomes 1.5 and then 2. A value that rounds to zero takes the third section, as 0.001 does.
    const Case cases[] = {
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {123, "D2", "123"},
        {255, "X", "FF"},
        {-1, "X", "FFFFFFFF"},
        {255, "x4", "00ff"},
        {1234.5678, "F2", "1234.57"},
        {2.5, "F0", "3"},
        {-2.5f, "F0", "-3"},
        {1234567.891, "N2", "1,234,567.89"},
        {1234567, "N0", "1,234,567"},
        {0.256, "P1", "25.6 %"},
        {12345.678, "E2", "1.23E+004"},
        {7, "00", "07"},
        {7.6f, "0", "8"},
        {1.005, "0.00", "1.01"},
        {0.5, "#.##", ".5"},
        {3.1, "0.##", "3.1"},
        {3.0, "0.0#", "3.0"},
        {1234567, "#,##0", "1,234,567"},
        {-1234, "#,##0;-#,##0;0", "-1,234"},
        {0, "#,##0;-#,##0;0", "0"},
        {999, "#,##0;-#,##0;0", "999"},
        {-5, "0;(0)", "(5)"},
        {0.001, "0.0;-0.0;zero", "zero"},
        {1500000, "0,,", "2"},
        {42, "'#'0", "#42"},
        {ECarPart::Wheel, "D", "1"},
        {ECarPart::Wheel, "G", "Wheel"},
        {ECarPart::Wheel, "N", "error: Format String can be only \"G\", \"g\", \"X\", \"x\", \"F\", \"f\", \"D\" or \"d\"."},
        {true, "D2", "True"},
        {"text", "D2", "text"},
        {1.5, "D2", "error: Format specifier was invalid."},
        {5, "Q", "error: Format specifier was invalid."},
    };
    for (const Case& c : cases) EXPECT_EQ(Spec(c.arg, c.spec), c.want) << c.spec;
}
