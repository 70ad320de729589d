/*
 * Checks conversions between enum values, their names, integers and std::any. Text may hold a name
 * or a number, and numbers are range-checked against the enum's underlying type. The paths differ
 * in strictness: StringToEnum accepts a number that no member has, while IntToEnum, ByteToEnum and
 * ObjectToEnum require a defined value and answer an undefined one silently with the default. Log
 * counts separate that quiet fallback from real conversion errors.
 */
#include "foundation/EnumHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "foundation/ConvertHelper.h"

namespace {

// Diamond follows Coin and is 1; Energy and Gem share 5, which the name lookups below rely on. The
// three enums differ in underlying type, and Huge is 2^32, just too large for 32 bits.
KIVO_ENUM(EItemType, int32_t, Coin, Diamond, Energy = 5, Gem = 5)
KIVO_ENUM(EByteKind, uint8_t, First = 1, Last = 200)
KIVO_ENUM(EWide, int64_t, Small = 1, Huge = 0x100000000)

}  // namespace

using KivoUtility::ConvertHelper;
using KivoUtility::EnumHelper;

TEST(StringToEnum, NamesNumbersAndFailures)
{
    struct Case {
        const char* text;
        EItemType want;
        const char* log;  // nullptr: nothing logged
    };
    // Names are case-sensitive, so "coin" fails. Numeric text is not compared with the members: 42
    // and -3 pass through as unnamed values, and a number fails only when it does not fit the
    // int32_t underneath.
    const Case cases[] = {
        {"Coin", EItemType::Coin, nullptr},
        {"Energy", EItemType::Energy, nullptr},
        {"", EItemType::Diamond, nullptr},
        {"coin", EItemType::Diamond, "Requested value 'coin' was not found."},
        {"Nothing", EItemType::Diamond, "Requested value 'Nothing' was not found."},
        {"0", EItemType::Coin, nullptr},
        {"42", static_cast<EItemType>(42), nullptr},
        {"-3", static_cast<EItemType>(-3), nullptr},
        {"2147483648", EItemType::Diamond, "Value was either too large or too small for an Int32."},
    };
    for (const Case& c : cases) {
        engine::LogCapture cap;
        EXPECT_EQ(ConvertHelper::StringToEnum(c.text, EItemType::Diamond), c.want) << c.text;
        if (c.log) {
            EXPECT_EQ(cap.Texts(), std::vector<std::string>{c.log}) << c.text;
        } else {
            EXPECT_EQ(cap.Count(), 0u) << c.text;
        }
    }
}

TEST(StringToEnum, ByteEnumRejectsNegativeNumbers)
{
    engine::LogCapture cap;
    EXPECT_EQ(ConvertHelper::StringToEnum("-1", EByteKind::Last), EByteKind::Last);
    EXPECT_TRUE(cap.Has("Value was either too large or too small for an unsigned byte."));
}

TEST(EnumToString, FirstNameForSharedValuesNumberForUnknown)
{
    // Gem and Energy are the same value, so the name declared first is printed. A value without a
    // name prints as its number.
    EXPECT_EQ(ConvertHelper::EnumToString(EItemType::Gem), "Energy");
    EXPECT_EQ(ConvertHelper::EnumToString(EItemType::Diamond), "Diamond");
    EXPECT_EQ(ConvertHelper::EnumToString(static_cast<EItemType>(99)), "99");
}

TEST(EnumHelper, IntAndByteViews)
{
    engine::LogCapture cap;
    EXPECT_EQ(EnumHelper::EnumToInt(EItemType::Energy, -1), 5);
    EXPECT_EQ(EnumHelper::EnumToByte(EByteKind::Last, 0), 200);
    EXPECT_EQ(cap.Count(), 0u);
    // The value does not fit an int, so the caller's -1 comes back and the failure is logged.
    EXPECT_EQ(EnumHelper::EnumToInt(EWide::Huge, -1), -1);
    EXPECT_TRUE(cap.Has("Value was either too large or too small for an Int32."));
    cap.Clear();
    EXPECT_EQ(EnumHelper::EnumToByte(static_cast<EItemType>(300), 7), 7);
    EXPECT_TRUE(cap.Has("Value was either too large or too small for an unsigned byte."));
    // Without a default there is nothing to fall back on, so the same kind of range failure is
    // thrown instead of logged.
    EXPECT_THROW(EnumHelper::EnumToByte(static_cast<EItemType>(-1)), std::overflow_error);
}

TEST(EnumHelper, EnumStringToIntAndByte)
{
    EXPECT_EQ(EnumHelper::EnumStringToInt("Energy", EItemType::Diamond), 5);
    // The default is given as an enum value but returned as its number: Diamond gives 1.
    EXPECT_EQ(EnumHelper::EnumStringToInt("", EItemType::Diamond), 1);
    EXPECT_EQ(EnumHelper::EnumStringToByte("Last", EByteKind::First), 200);
    engine::LogCapture cap;
    EXPECT_EQ(EnumHelper::EnumStringToInt("nope", EItemType::Diamond), 1);
    EXPECT_EQ(cap.Count(), 1u);
}

TEST(EnumHelper, IntToEnumNeedsADefinedValueAndTheRightUnderlyingType)
{
    engine::LogCapture cap;
    EXPECT_EQ(EnumHelper::IntToEnum(5, EItemType::Coin), EItemType::Energy);
    // No member has the value 4, so the default returns without a log entry.
    EXPECT_EQ(EnumHelper::IntToEnum(4, EItemType::Coin), EItemType::Coin);
    EXPECT_EQ(EnumHelper::ByteToEnum(200, EByteKind::First), EByteKind::Last);
    EXPECT_EQ(EnumHelper::ByteToEnum(3, EByteKind::First), EByteKind::First);
    EXPECT_EQ(cap.Count(), 0u);
    // The integer's type must match the underlying type exactly. 1 is the value of First, but an
    // int32_t is refused for a uint8_t enum, and the default Last returns.
    EXPECT_EQ(EnumHelper::IntToEnum(1, EByteKind::Last), EByteKind::Last);
    EXPECT_TRUE(cap.Has("Enum underlying type and the object must be same type or object must be a String. Type passed "
                        "in was 'System.Int32'; the enum underlying type was 'System.Byte'."));
}

TEST(EnumHelper, ObjectToEnum)
{
    engine::LogCapture cap;
    EXPECT_EQ(EnumHelper::ObjectToEnum(std::any(EItemType::Energy), EItemType::Coin), EItemType::Energy);
    // An int32_t matches the underlying type and 1 is defined, so it converts; 9 is not defined
    // and gives the default silently.
    EXPECT_EQ(EnumHelper::ObjectToEnum(std::any(int32_t{1}), EItemType::Coin), EItemType::Diamond);
    EXPECT_EQ(EnumHelper::ObjectToEnum(std::any(int32_t{9}), EItemType::Coin), EItemType::Coin);
    EXPECT_EQ(EnumHelper::ObjectToEnum(std::any(std::string("Unknown")), EItemType::Coin), EItemType::Coin);
    EXPECT_EQ(cap.Count(), 0u);
    // Neither string converts: the unknown name above gives the default quietly, while this
    // existing name gives the default and a log entry.
    EXPECT_EQ(EnumHelper::ObjectToEnum(std::any(std::string("Energy")), EItemType::Coin), EItemType::Coin);
    EXPECT_EQ(cap.Count(), 1u);
    // The value 1 is defined, but int64_t is not the enum's underlying type, so a second entry is
    // logged.
    EXPECT_EQ(EnumHelper::ObjectToEnum(std::any(int64_t{1}), EItemType::Coin), EItemType::Coin);
    EXPECT_EQ(cap.Count(), 2u);
}
