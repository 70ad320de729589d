/*
 * Declares enums through the reflection macros and checks that the names and values recovered at
 * run time match the declarations. The enums at the top are the inputs. The tests read them
 * through the parsed declaration, the member count or the conversions between enum and text.
 */
#include "foundation/EnumReflection.h"

#include <gtest/gtest.h>

#include "foundation/ConvertHelper.h"
#include "foundation/EnumHelper.h"

namespace EnumTestSpace {

KIVO_ENUM(ESoundBlock, int32_t, None = 0, UI = 1, Game = 2, Music = 4, ExceptSound = 4, ExceptMusic = 3, All = 7)
KIVO_ENUM(EMixed, int32_t, A, B = 0x10, C, D = B | 1, E = (1 << 4) + 2, F = -3, G, H = EMixed::B * 2,)
KIVO_ENUM(ESmall, uint8_t, Low, High = 255)
KIVO_ENUM(EBig, uint32_t, Zero, Top = 0xFFFFFFFFu)
KIVO_ENUM(EEmpty, int32_t)

class Tween {
public:
    KIVO_CLASS_ENUM(Direction, int32_t, Reverse = -1, Toggle = 0, Forward = 1)
};

}  // namespace EnumTestSpace

using namespace EnumTestSpace;
using KivoUtility::ConvertHelper;
using KivoUtility::EnumDeclarationOf;
using KivoUtility::EnumHelper;

TEST(EnumReflection, ReadsNamesAndValuesInDeclarationOrder)
{
    const auto& decl = EnumDeclarationOf<EMixed>();
    EXPECT_EQ(decl.typeName, "EMixed");
    std::vector<std::pair<std::string, int64_t>> got;
    for (const auto& m : decl.members) got.emplace_back(std::string(m.name), m.value);
    std::vector<std::pair<std::string, int64_t>> want = {{"A", 0},  {"B", 16}, {"C", 17}, {"D", 17},
                                                          {"E", 18}, {"F", -3}, {"G", -2}, {"H", 32}};
    EXPECT_EQ(got, want);
    // The parsed values agree with the compiler's.
    EXPECT_EQ(static_cast<int>(EMixed::D), 17);
    EXPECT_EQ(static_cast<int>(EMixed::G), -2);
    EXPECT_EQ(static_cast<int>(EMixed::H), 32);
}

TEST(EnumReflection, CountsDeclaredMembersNotDistinctValues)
{
    // Music and ExceptSound share the value 4 but count separately, so the result is 7 and not 6.
    EXPECT_EQ(EnumHelper::GetMenberCount<ESoundBlock>(), 7);
    EXPECT_EQ(EnumHelper::GetMenberCount<EEmpty>(), 0);
    EXPECT_EQ(EnumHelper::GetMenberCount<Tween::Direction>(), 3);
}

TEST(EnumReflection, ClassEnumsAreFoundThroughTheirClass)
{
    EXPECT_EQ(ConvertHelper::EnumToString(Tween::Direction::Reverse), "Reverse");
    EXPECT_EQ(ConvertHelper::StringToEnum("Forward", Tween::Direction::Toggle), Tween::Direction::Forward);
}

TEST(EnumReflection, UnsignedAndByteValues)
{
    EXPECT_EQ(ConvertHelper::EnumToString(EBig::Top), "Top");
    // A value without a member is written as its number.
    EXPECT_EQ(ConvertHelper::EnumToString(static_cast<EBig>(7)), "7");
    EXPECT_EQ(ConvertHelper::EnumToString(ESmall::High), "High");
    // Digits are accepted as well as names, here above the int32_t range.
    EXPECT_EQ(ConvertHelper::StringToEnum("4294967295", EBig::Zero), EBig::Top);
}
