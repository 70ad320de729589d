/*
 * Pins down the conversions between single values and text, plus arrays, money, time and number to
 * number. Parsers take a default and return it on failure, so the tests check the captured log as
 * well as the value. Empty text counts as not given and yields the default silently, whereas
 * malformed or out-of-range text is logged. Integers are parsed strictly, while floats and
 * Booleans tolerate blanks around them.
 */
#include "foundation/ConvertHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

using KivoUtility::ConvertHelper;

namespace KivoUtility {

// Reaches the two private number conversions.
class ConvertHelperTestAccess {
public:
    // Private access depends on friendship with this class name in this namespace, so renaming
    // either one breaks the build. The conversions are called on a temporary object.
    static uint32_t FloatToUInt(float v, uint32_t def) { return ConvertHelper().FloatToUInt(v, def); }
    static float UIntToFloat(uint32_t v, float def) { return ConvertHelper().UIntToFloat(v, def); }
};

}  // namespace KivoUtility

namespace {

// These texts are compared for equality, so a change of wording in the converter fails the tests.
constexpr const char* kNoDigits = "Could not find any recognizable digits.";
constexpr const char* kTrailing = "Additional non-parsable characters are at the end of the string.";
constexpr const char* kInt32Overflow = "Value was either too large or too small for an Int32.";
constexpr const char* kBadFormat = "Input string was not in a correct format.";

using Logs = std::vector<std::string>;

}  // namespace

TEST(ConvertHelper, StringToInt)
{
    struct Case {
        const char* text;
        int32_t want;
        Logs logs;
    };
    // The default 99 is not the correct value of any row, so a fallback is unmistakable. Hex
    // digits fill the 32 bits directly, which makes 0xffffffff equal to -1, but a ninth digit
    // overflows. The prefix must be a lower-case 0x at the very start: in "0X1F" the parser reads
    // 0 and stops at X, hence the complaint about trailing characters. A failure logs the reason
    // first and the rejected text second.
    const Case cases[] = {
        {"42", 42, {}},
        {"-7", -7, {}},
        {"+8", 8, {}},
        {"0x1F", 31, {}},
        {"0xffffffff", -1, {}},
        {"0x7FFFFFFF", 2147483647, {}},
        {"-2147483648", std::numeric_limits<int32_t>::min(), {}},
        {"", 99, {}},
        {"0X1F", 99, {kTrailing, "Can not convert string:0X1F to int."}},
        {" 12", 99, {kNoDigits, "Can not convert string: 12 to int."}},
        {"12 ", 99, {kTrailing, "Can not convert string:12  to int."}},
        {" 0x1F", 99, {kNoDigits, "Can not convert string: 0x1F to int."}},
        {"2147483648", 99, {kInt32Overflow, "Can not convert string:2147483648 to int."}},
        {"0x100000000", 99, {kInt32Overflow, "Can not convert string:0x100000000 to int."}},
        {"abc", 99, {kNoDigits, "Can not convert string:abc to int."}},
        {"0x", 99, {kNoDigits, "Can not convert string:0x to int."}},
    };
    for (const Case& c : cases) {
        engine::LogCapture cap;
        EXPECT_EQ(ConvertHelper::StringToInt(c.text, 99), c.want) << c.text;
        EXPECT_EQ(cap.Texts(), c.logs) << c.text;
    }
}

TEST(ConvertHelper, OtherIntegerWidths)
{
    engine::LogCapture cap;
    EXPECT_EQ(ConvertHelper::StringToUInt("0xFFFFFFFF", 1), 4294967295u);
    EXPECT_EQ(ConvertHelper::StringToUInt("4294967295", 1), 4294967295u);
    EXPECT_EQ(ConvertHelper::StringToInt64("0xFFFFFFFFFFFFFFFF", 1), -1);
    EXPECT_EQ(ConvertHelper::StringToInt64("-9223372036854775808", 1), std::numeric_limits<int64_t>::min());
    // Hex is taken as a bit pattern of the target's width: 0xFF is 255 as a byte and -1 as a
    // signed byte, although decimal 128 is too large for the latter.
    EXPECT_EQ(ConvertHelper::StringToByte("0xFF", 1), 255);
    EXPECT_EQ(ConvertHelper::StringToSByte("0xFF", 1), -1);
    EXPECT_EQ(ConvertHelper::StringToSByte("-128", 1), -128);
    EXPECT_EQ(cap.Count(), 0u);

    EXPECT_EQ(ConvertHelper::StringToUInt("-1", 5), 5u);
    // The UInt and Int64 parsers log the reason alone; the two byte parsers add a second line with
    // the text, and both of them call the type byte.
    EXPECT_EQ(cap.Texts(), Logs{"The string was being parsed as an unsigned number and could not have a negative sign."});
    // Texts() returns everything captured so far, so the log is emptied before the next exact
    // comparison.
    cap.Clear();
    EXPECT_EQ(ConvertHelper::StringToUInt("4294967296", 5), 5u);
    EXPECT_EQ(cap.Texts(), Logs{"Value was either too large or too small for a UInt32."});
    cap.Clear();
    EXPECT_EQ(ConvertHelper::StringToByte("256", 5), 5);
    EXPECT_EQ(cap.Texts(), (Logs{"Value was either too large or too small for an unsigned byte.", "Can not convert string:256 to byte."}));
    cap.Clear();
    EXPECT_EQ(ConvertHelper::StringToSByte("128", 5), 5);
    EXPECT_EQ(cap.Texts(), (Logs{"Value was either too large or too small for a signed byte.", "Can not convert string:128 to byte."}));
    cap.Clear();
    EXPECT_EQ(ConvertHelper::StringToInt64("9223372036854775808", 5), 5);
    EXPECT_EQ(cap.Texts(), Logs{"Value was either too large or too small for an Int64."});
}

TEST(ConvertHelper, StringToFloatAndDouble)
{
    struct Case {
        const char* text;
        float want;
        bool logged;
    };
    // Outer blanks, a thousands comma, an exponent and a missing digit on one side of the point
    // are accepted. A comma before the first digit, a blank inside the number, a lone point or an
    // exponent without digits is not.
    const Case cases[] = {
        {"1.5", 1.5f, false},    {" -2.25 ", -2.25f, false}, {"1,234.5", 1234.5f, false}, {"1e3", 1000.0f, false},
        {".5", 0.5f, false},     {"5.", 5.0f, false},        {"+3", 3.0f, false},         {"", 7.0f, false},
        {"1,5x", 7.0f, true},    {"abc", 7.0f, true},        {".", 7.0f, true},           {"1e", 7.0f, true},
        {",5", 7.0f, true},      {"1 2", 7.0f, true},
    };
    for (const Case& c : cases) {
        engine::LogCapture cap;
        EXPECT_EQ(ConvertHelper::StringToFloat(c.text, 7.0f), c.want) << c.text;
        EXPECT_EQ(cap.Texts(), c.logged ? Logs{kBadFormat} : Logs{}) << c.text;
    }
    // The value exceeds the float range of about 3.4e38 and becomes infinity rather than the
    // default.
    EXPECT_EQ(ConvertHelper::StringToFloat("1e39", 0), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ConvertHelper::StringToFloat("-Infinity", 0), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(ConvertHelper::StringToFloat("NaN", 0)));
    EXPECT_EQ(ConvertHelper::StringToDouble("0.1", 0), 0.1);
    EXPECT_EQ(ConvertHelper::StringToFloat("0.1", 0), 0.1f);
}

TEST(ConvertHelper, StringToBoolAndString)
{
    engine::LogCapture cap;
    EXPECT_TRUE(ConvertHelper::StringToBool("TRUE", false));
    EXPECT_FALSE(ConvertHelper::StringToBool(" false ", true));
    EXPECT_TRUE(ConvertHelper::StringToBool("", true));
    EXPECT_EQ(cap.Count(), 0u);
    // The default is true as well, so only the log entry reveals that "1" was rejected.
    EXPECT_TRUE(ConvertHelper::StringToBool("1", true));
    EXPECT_EQ(cap.Texts(), Logs{"String '1' was not recognized as a valid Boolean."});
    EXPECT_EQ(ConvertHelper::StringToString("", "def"), "def");
    // Blanks count as content: the text is neither trimmed nor replaced by the default.
    EXPECT_EQ(ConvertHelper::StringToString(" x ", "def"), " x ");
}

TEST(ConvertHelper, Arrays)
{
    engine::LogCapture cap;
    // One bad piece does not spoil the array. x and the empty piece both turn into 9, but x alone
    // is logged.
    EXPECT_EQ(ConvertHelper::StringToIntArray("1,x,,4", 9, ','), (std::vector<int32_t>{1, 9, 9, 4}));
    EXPECT_EQ(cap.Texts(), (Logs{kNoDigits, "Can not convert string:x to int."}));
    // Empty text gives no array at all, which callers must tell apart from an array with no
    // elements.
    EXPECT_EQ(ConvertHelper::StringToIntArray("", 9, ','), std::nullopt);
    // A trailing separator opens one more, empty piece, so "5," has two elements.
    EXPECT_EQ(ConvertHelper::StringToIntArray("5,", 9, ','), (std::vector<int32_t>{5, 9}));
    EXPECT_EQ(ConvertHelper::StringToFloatArray("1.5;2", 0, ';'), (std::vector<float>{1.5f, 2.0f}));
    EXPECT_EQ(ConvertHelper::StringToBoolArray("true,,False", true, ','), (std::vector<bool>{true, true, false}));
    // Strings differ from the other arrays: an empty piece stays empty and the default "zz" is not
    // used.
    EXPECT_EQ(ConvertHelper::StringToStringArray("a,,b", "zz", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(ConvertHelper::StringToByteArray("0xFF,1", 0, ','), (std::vector<uint8_t>{255, 1}));
    EXPECT_EQ(ConvertHelper::StringToInt64Array(",", 3, ','), (std::vector<int64_t>{3, 3}));
}

TEST(ConvertHelper, ValuesToText)
{
    EXPECT_EQ(ConvertHelper::IntToString(-5), "-5");
    EXPECT_EQ(ConvertHelper::UIntToString(4294967295u, "x"), "4294967295");
    EXPECT_EQ(ConvertHelper::Int64ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ConvertHelper::SByteToString(-128), "-128");
    EXPECT_EQ(ConvertHelper::ByteToString(255), "255");
    // The float nearest to 0.1 is slightly larger, but the text uses few digits and does not show
    // the difference.
    EXPECT_EQ(ConvertHelper::FloatToString(0.1f), "0.1");
    EXPECT_EQ(ConvertHelper::DoubleToString(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(ConvertHelper::BoolToString(true), "True");
    const int32_t ints[] = {1, -2, 3};
    EXPECT_EQ(ConvertHelper::IntArrayToString(ints), "1,-2,3");
    // An empty array becomes empty text, which StringToIntArray reads back as no array, so this
    // case does not survive a round trip.
    EXPECT_EQ(ConvertHelper::IntArrayToString(std::span<const int32_t>()), "");
    const uint8_t bytes[] = {0, 255};
    EXPECT_EQ(ConvertHelper::ByteArrayToString(bytes), "0,255");
}

TEST(ConvertHelper, MoneyAndTime)
{
    EXPECT_EQ(ConvertHelper::IntToMoneyString(1234567), "1,234,567");
    EXPECT_EQ(ConvertHelper::IntToMoneyString(-1234), "-1,234");
    EXPECT_EQ(ConvertHelper::IntToMoneyString(0), "0");
    // This value has no positive counterpart in 32 bits, so grouping its digits must not depend on
    // negating it as an int32_t.
    EXPECT_EQ(ConvertHelper::IntToMoneyString(std::numeric_limits<int32_t>::min()), "-2,147,483,648");
    EXPECT_EQ(ConvertHelper::UIntToMoneyString(4294967295u), "4,294,967,295");

    // 83.456 seconds are 1 minute and 23.456 seconds; the hundredths are cut off to 45, where
    // rounding would give 46.
    EXPECT_EQ(ConvertHelper::FloatToTimeString(83.456f), "01:23.45");
    EXPECT_EQ(ConvertHelper::FloatToTimeString(-1.0f), "59:59.99");
    // 3725.5 seconds are 62 minutes and 5.5 seconds. Minutes stop at 59 while the seconds keep
    // their own value; a negative time, as above, shows the maximum 59:59.99.
    EXPECT_EQ(ConvertHelper::FloatToTimeString(3725.5f), "59:05.50");
    EXPECT_EQ(ConvertHelper::FloatToTimeString(0.0f), "00:00.00");
    EXPECT_EQ(ConvertHelper::FloatToTimeString(83.456f, "{0}m{1}s"), "1m23s");
    engine::LogCapture cap;
    // The pattern may refer to pieces 0 to 2; index 3 does not exist, so the text is empty and the
    // failure is logged.
    EXPECT_EQ(ConvertHelper::FloatToTimeString(83.456f, "{3}"), "");
    EXPECT_EQ(cap.Count(), 1u);
}

TEST(ConvertHelper, NumberToNumber)
{
    engine::LogCapture cap;
    EXPECT_EQ(ConvertHelper::IntToUInt(5, 1), 5u);
    EXPECT_EQ(ConvertHelper::DoubleToFloat(1e300, 0), std::numeric_limits<float>::infinity());
    // Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0, which is
    // still in range.
    EXPECT_EQ(KivoUtility::ConvertHelperTestAccess::FloatToUInt(2.5f, 9), 2u);
    EXPECT_EQ(KivoUtility::ConvertHelperTestAccess::FloatToUInt(3.5f, 9), 4u);
    EXPECT_EQ(KivoUtility::ConvertHelperTestAccess::FloatToUInt(-0.5f, 9), 0u);
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so it lands on 2^24
    // without a log entry.
    EXPECT_EQ(KivoUtility::ConvertHelperTestAccess::UIntToFloat(16777217u, 0), 16777216.0f);
    EXPECT_EQ(cap.Count(), 0u);
    EXPECT_EQ(ConvertHelper::IntToUInt(-1, 7), 7u);
    // -0.6 rounds to -1, which is outside the unsigned range, so the default 9 returns.
    EXPECT_EQ(KivoUtility::ConvertHelperTestAccess::FloatToUInt(-0.6f, 9), 9u);
    // 2^32 is one more than the largest uint32_t.
    EXPECT_EQ(KivoUtility::ConvertHelperTestAccess::FloatToUInt(4294967296.0f, 9), 9u);
    EXPECT_EQ(cap.Count(), 3u);
}
