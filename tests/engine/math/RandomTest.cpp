/*
 * Checks that a seed repeats its sequence and where ranges end: floats may reach the upper bound,
 * integers stop below it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/math/Random.h"

using namespace engine;

TEST(Random, ASeedRepeatsItsDrawsAndRangesKeepTheirEnds) {
    auto draws = [] {
        Random::InitState(42);
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) out.push_back(Random::Range(-1.5f, 1.5f));
        for (int i = 0; i < 20; ++i) out.push_back(static_cast<float>(Random::Range(1, 9)));
        return out;
    };
    std::vector<float> first = draws();
    EXPECT_EQ(first, draws());

    Random::InitState(7);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        float f = Random::Range(6.0f, 8.0f);
        EXPECT_GE(f, 6.0f);
        EXPECT_LE(f, 8.0f);
        int32_t n = Random::Range(6, 9);
        EXPECT_GE(n, 6);
        EXPECT_LT(n, 9);
        seen.insert(n);
    }
    // With 2000 draws, each of the three values is all but certain to turn up.
    EXPECT_EQ(seen, (std::set<int32_t>{6, 7, 8}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}
