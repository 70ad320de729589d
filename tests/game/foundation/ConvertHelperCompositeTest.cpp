/*
 * Covers conversions between text and values made of several parts: vectors, quaternions, colours
 * and dates. The text is split into pieces that are converted one by one, and a piece that fails
 * discards the whole value in favour of the caller's default. The log count tells two kinds of
 * fallback apart: a wrong number of pieces or empty text is silent, while a piece that is not a
 * valid number is logged. Date parsing differs, since its failures here leave no log entry.
 */
#include "foundation/ConvertHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using KivoUtility::ConvertHelper;

namespace {

void ExpectColor(engine::Color c, float r, float g, float b, float a, const std::string& what)
{
    EXPECT_FLOAT_EQ(c.r, r) << what;
    EXPECT_FLOAT_EQ(c.g, g) << what;
    EXPECT_FLOAT_EQ(c.b, b) << what;
    EXPECT_FLOAT_EQ(c.a, a) << what;
}

// Four different channels, so a fallback that mixes up or drops a channel shows.
const engine::Color kDefault{0.1f, 0.2f, 0.3f, 0.4f};

}  // namespace

TEST(ConvertHelperComposite, Vectors)
{
    const engine::Vector3 def{9, 9, 9};
    engine::LogCapture cap;
    engine::Vector3 v = ConvertHelper::StringToVector3("1, 2.5,-3", def);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.5f);
    EXPECT_EQ(v.z, -3.0f);
    EXPECT_EQ(ConvertHelper::StringToVector3("1,2", def).x, 9.0f);
    EXPECT_EQ(ConvertHelper::StringToVector3("", def).x, 9.0f);
    EXPECT_EQ(cap.Count(), 0u);
    // The first piece is valid, yet x comes back as 9 and not 1: no partly parsed vector is
    // returned.
    EXPECT_EQ(ConvertHelper::StringToVector3("1,a,3", def).x, 9.0f);
    EXPECT_EQ(cap.Texts(), std::vector<std::string>{"Input string was not in a correct format."});

    engine::Vector2 v2 = ConvertHelper::StringToVector2("4,5", {});
    EXPECT_EQ(v2.y, 5.0f);
    engine::Quaternion q = ConvertHelper::StringToQuaternion("0,0,0.5,1", {});
    EXPECT_EQ(q.z, 0.5f);
    EXPECT_EQ(q.w, 1.0f);
    EXPECT_EQ(ConvertHelper::StringToQuaternion("1,2,3", {7, 7, 7, 7}).w, 7.0f);
    EXPECT_EQ(ConvertHelper::Vector3ToString({1.5f, -2, 0.1f}), "1.5,-2,0.1");
    EXPECT_EQ(ConvertHelper::QuaternionToString({0, 0, 0, 1}), "0,0,0,1");
}

TEST(ConvertHelperComposite, FloatColours)
{
    engine::LogCapture cap;
    // Missing green and blue become 0 and missing alpha becomes 1, so a single number gives an
    // opaque red.
    ExpectColor(ConvertHelper::StringToColor("0.5", kDefault), 0.5f, 0, 0, 1, "0.5");
    ExpectColor(ConvertHelper::StringToColor("1,0.5,0.25,0", kDefault), 1, 0.5f, 0.25f, 0, "four");
    ExpectColor(ConvertHelper::StringToColor("1,1,1,1,1", kDefault), 0.1f, 0.2f, 0.3f, 0.4f, "five");
    EXPECT_EQ(cap.Count(), 0u);
    ExpectColor(ConvertHelper::StringToColor("1,x", kDefault), 0.1f, 0.2f, 0.3f, 0.4f, "bad");
    EXPECT_EQ(cap.Count(), 1u);
}

TEST(ConvertHelperComposite, ByteAndHexColours)
{
    struct Case {
        const char* text;
        engine::Color want;
        size_t logs;
    };
    // Channels are divided by 255, so "+51" gives 0.2. Hex text is read in pairs and a lone last
    // digit counts by itself: "#FF80008" ends in alpha 8/255, not 128/255. A bare "#" is opaque
    // black, not the default.
    const Case cases[] = {
        {"255,128,0", {1, 128 / 255.0f, 0, 1}, 0},
        {" 255 , +51", {1, 0.2f, 0, 1}, 0},
        {"256", kDefault, 1},
        {"-1", kDefault, 1},
        {"1,2,3,4,5", kDefault, 0},
        {"a", kDefault, 1},
        {"#FF8000", {1, 128 / 255.0f, 0, 1}, 0},
        {"#ff800080", {1, 128 / 255.0f, 0, 128 / 255.0f}, 0},
        {"#FF", {1, 0, 0, 1}, 0},
        {"#F", {15 / 255.0f, 0, 0, 1}, 0},
        {"#", {0, 0, 0, 1}, 0},
        {"#FF80008", {1, 128 / 255.0f, 0, 8 / 255.0f}, 0},
        {"#GG0000", kDefault, 1},
        {"", kDefault, 0},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the counts separate.
        engine::LogCapture cap;
        engine::Color got = ConvertHelper::StringToColorByteOrHex(c.text, kDefault);
        ExpectColor(got, c.want.r, c.want.g, c.want.b, c.want.a, c.text);
        EXPECT_EQ(cap.Count(), c.logs) << c.text;
    }
    ExpectColor(ConvertHelper::StringToColorHex("FF0000", kDefault), 0.1f, 0.2f, 0.3f, 0.4f, "no hash");
}

TEST(ConvertHelperComposite, DateTimePatterns)
{
    using KivoUtility::DateTime;
    const DateTime def = *DateTime::FromParts(2000, 1, 1);
    const DateTime when = *DateTime::FromParts(2024, 3, 9, 14, 5, 7, 250);
    EXPECT_EQ(ConvertHelper::TimeToString(when, "yyyy-MM-dd HH:mm:ss"), "2024-03-09 14:05:07");
    // Single letters drop the leading zero and h uses the twelve-hour clock, so 14:05 prints as
    // 2:5 PM.
    EXPECT_EQ(ConvertHelper::TimeToString(when, "yy/M/d h:m tt"), "24/3/9 2:5 PM");
    EXPECT_EQ(ConvertHelper::TimeToString(when, "ddd, dd MMM yyyy HH:mm:ss.fff"), "Sat, 09 Mar 2024 14:05:07.250");
    // Quoted text is copied as it is; unquoted, the d and y in it would be taken as pattern
    // letters.
    EXPECT_EQ(ConvertHelper::TimeToString(when, "'Day' d 'of' MMMM"), "Day 9 of March");
    // A pattern of one letter names a standard format; s is the sortable one. Q names none, so the
    // result below is empty and logged.
    EXPECT_EQ(ConvertHelper::TimeToString(when, "s"), "2024-03-09T14:05:07");
    engine::LogCapture cap;
    EXPECT_EQ(ConvertHelper::TimeToString(when, "Q"), "");
    EXPECT_EQ(cap.Count(), 1u);
    // Drops the entry from Q, so the zero count at the end speaks for the parsing rows alone.
    cap.Clear();

    struct Case {
        const char* text;
        const char* pattern;
        DateTime want;
    };
    // The text must match the pattern exactly: blanks at either end, another separator or the
    // impossible 30 February give the default. A lower-case pm is accepted, turning 2:05 into
    // 14:05.
    const Case cases[] = {
        {"2024-03-09 14:05:07", "yyyy-MM-dd HH:mm:ss", *DateTime::FromParts(2024, 3, 9, 14, 5, 7)},
        {"2024-3-9", "yyyy-M-d", *DateTime::FromParts(2024, 3, 9)},
        {"09 Mar 2024 2:05 pm", "dd MMM yyyy h:mm tt", *DateTime::FromParts(2024, 3, 9, 14, 5)},
        {"20240309", "yyyyMMdd", *DateTime::FromParts(2024, 3, 9)},
        {" 2024-03-09", "yyyy-MM-dd", def},
        {"2024-03-09 ", "yyyy-MM-dd", def},
        {"2024-02-30", "yyyy-MM-dd", def},
        {"2024/03/09", "yyyy-MM-dd", def},
        {"", "yyyy-MM-dd", def},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertHelper::StringToTime(c.text, c.pattern, def), c.want) << c.text;
    EXPECT_EQ(cap.Count(), 0u);
}
