/*
 * Checks that OrderedDict keeps insertion order while entries are replaced, removed and added
 * again, and that lookups by key still agree with that order.
 */
#include "data/OrderedDict.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> Keys(const OrderedDict<int, std::string>& dict) {
    std::vector<int> keys;
    for (const auto& [key, value] : dict) keys.push_back(key);
    return keys;
}

TEST(OrderedDictTest, SetReplacesInPlaceAndRemoveKeepsTheOrderOfTheRest) {
    OrderedDict<int, std::string> dict;
    dict.Add(3, "c");
    dict.Add(1, "a");
    dict.Add(2, "b");
    // Replacing an existing key leaves it in second place, while setting the unknown key 4 appends
    // it.
    dict.Set(1, "A");
    dict.Set(4, "d");
    EXPECT_EQ(Keys(dict), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_EQ(dict.Find(1), "A");
    EXPECT_TRUE(dict.Remove(1));
    EXPECT_FALSE(dict.Remove(1));
    EXPECT_EQ(Keys(dict), (std::vector<int>{3, 2, 4}));
    // The index still finds every entry after the removal moved them.
    EXPECT_EQ(dict.Find(2), "b");
    EXPECT_EQ(dict.Find(4), "d");
    // A removed key loses its old place, so 1 now comes last.
    dict.Add(1, "again");
    EXPECT_EQ(Keys(dict), (std::vector<int>{3, 2, 4, 1}));
    EXPECT_EQ(dict.Values(), (std::vector<std::string>{"c", "b", "d", "again"}));
}

}  // namespace
