/*
 * Covers random draws, integers kept masked in memory, and counters that hand out IDs. Random
 * results are checked by their bounds and by the set of values seen over many draws, after a fixed
 * seed. The ID tests start their counters close to the end of the range to reach the wrap within
 * two calls.
 */
#include "foundation/RandomHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

#include "foundation/IntIDGenerator.h"
#include "foundation/SimpleEncrypt.h"
#include "foundation/UIntIDGenerator.h"

using namespace KivoUtility;

namespace {

// The values have gaps and a negative, so a random enum has to be picked from the members and not
// from a range of numbers.
KIVO_ENUM(EThree, int32_t, A = 1, B = 5, C = -2)

class UIntIDGeneratorAt : public UIntIDGenerator {
public:
    // Sets the inherited counter directly, because counting up to the end of the range through New
    // would take billions of calls.
    explicit UIntIDGeneratorAt(uint32_t id) { m_ID = id; }
};

class IntIDGeneratorAt : public IntIDGenerator {
public:
    explicit IntIDGeneratorAt(int32_t id) { m_ID = id; }
};

}  // namespace

TEST(RandomHelper, RangesAreMinInclusiveMaxExclusive)
{
    RandomHelper::Seed(12345);
    // An empty or reversed range does not fail but gives back the minimum, as with (7, 3), which
    // gives 7.
    EXPECT_EQ(RandomHelper::NextInt(5, 5), 5);
    EXPECT_EQ(RandomHelper::NextInt(0), 0);
    EXPECT_EQ(RandomHelper::NextInt(7, 3), 7);
    std::set<int32_t> seen;
    std::set<int32_t> small;
    for (int32_t i = 0; i < 2000; ++i) {
        seen.insert(RandomHelper::NextInt(0, 3));
        small.insert(RandomHelper::NextSByte(static_cast<int8_t>(-2), static_cast<int8_t>(1)));
        // The bool selects the overload that says whether negative results are allowed. It is not
        // a maximum of 0.
        EXPECT_GE(RandomHelper::NextInt(false), 0);
        EXPECT_NE(RandomHelper::NextInt(true), 2147483647);
        EXPECT_LT(RandomHelper::NextByte(static_cast<uint8_t>(10)), 10);
        EXPECT_LT(RandomHelper::NextShort(false), 32767);
        // The upper bound is exclusive here too, so the largest value of the type is not drawn.
        EXPECT_NE(RandomHelper::NextUShort(), 65535);
        float f = RandomHelper::NextFloat();
        EXPECT_TRUE(std::isfinite(f));
        EXPECT_NE(f, std::numeric_limits<float>::max());
        EXPECT_TRUE(std::isfinite(RandomHelper::NextDouble()));
        EXPECT_LE(RandomHelper::NextDecimal(true).scale, 28);
    }
    // Comparing the whole set proves both ends at once: the minimum does occur and the maximum
    // does not.
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2}));
    EXPECT_EQ(small, (std::set<int32_t>{-2, -1, 0}));
}

TEST(RandomHelper, SeedMakesDrawsRepeatable)
{
    RandomHelper::Seed(7);
    std::vector<int32_t> first;
    for (int32_t i = 0; i < 10; ++i) first.push_back(RandomHelper::NextInt(0, 1000));
    // Seeding again with the same number restarts the sequence, so the ten draws have to repeat in
    // order.
    RandomHelper::Seed(7);
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(RandomHelper::NextInt(0, 1000), first[static_cast<size_t>(i)]);
}

TEST(RandomHelper, EnumsStringsAndBytes)
{
    RandomHelper::Seed(99);
    std::set<EThree> seen;
    for (int32_t i = 0; i < 300; ++i) seen.insert(RandomHelper::NextEnum<EThree>());
    EXPECT_EQ(seen, (std::set<EThree>{EThree::A, EThree::B, EThree::C}));
    const std::string names[] = {"x", "y"};
    std::set<std::string> picked;
    for (int32_t i = 0; i < 100; ++i) picked.insert(RandomHelper::NextString(names));
    EXPECT_EQ(picked.size(), 2u);
    EXPECT_EQ(RandomHelper::NextString({}), "");
    EXPECT_EQ(RandomHelper::NextBytes(6).size(), 6u);
}

TEST(SimpleEncrypt, MaskedIntegersReadBackWhatWasWritten)
{
    RandomHelper::Seed(3);
    SE::UInt32 zero(0);
    EXPECT_EQ(zero.pValue(), 0u);
    zero.pValue(7);
    EXPECT_EQ(zero.pValue(), 7u);
    SE::Int32 negative(-5);
    EXPECT_EQ(negative.pValue(), -5);
    negative.pValue(std::numeric_limits<int32_t>::min());
    // The smallest int has no positive counterpart, so masking must work on the bits and not on
    // the magnitude.
    EXPECT_EQ(negative.pValue(), std::numeric_limits<int32_t>::min());

    // The plain value is not what sits in memory, and two instances mask alike values differently.
    SE::UInt32 a(42);
    SE::UInt32 b(42);
    uint32_t rawA = 0;
    uint32_t rawB = 0;
    // Reads the second 32-bit word of each object straight from memory, which ties this check to
    // the member layout of SE::UInt32. Both hold 42, so differing words mean differing masks.
    std::memcpy(&rawA, reinterpret_cast<const char*>(&a) + sizeof(uint32_t), sizeof rawA);
    std::memcpy(&rawB, reinterpret_cast<const char*>(&b) + sizeof(uint32_t), sizeof rawB);
    EXPECT_NE(rawA, rawB);
    for (int32_t i = 0; i < 1000; ++i) {
        EXPECT_NE(SimpleEncrypt::GenRandomKeyXORUInt32(), 4294967295u);
        EXPECT_GE(SimpleEncrypt::GenRandomKeyXORInt32(), 0);
    }
}

TEST(IDGenerator, CountsFromOneAndWrapsPastZero)
{
    UIntIDGenerator ids;
    EXPECT_EQ(ids.New(), 1u);
    EXPECT_EQ(ids.New(), 2u);
    ids.Reset();
    EXPECT_EQ(ids.New(), 1u);

    UIntIDGeneratorAt nearEnd(4294967294u);
    EXPECT_EQ(nearEnd.New(), 4294967295u);
    // After the largest value the counter would come to 0. That number is skipped, and counting
    // resumes at 1.
    EXPECT_EQ(nearEnd.New(), 1u);

    IntIDGeneratorAt signedEnd(2147483646);
    EXPECT_EQ(signedEnd.New(), 2147483647);
    // The signed counter goes from 2147483647 back to 1 and does not pass through the negative
    // numbers.
    EXPECT_EQ(signedEnd.New(), 1);
}
