#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "ui/ComponentListPool.h"
#include "ui/ObjectPool.h"

TEST(ObjectPoolTest, CountsAndReusesReleasedObjects) {
    int gets = 0;
    ObjectPool<int> pool([&](int&) { ++gets; });
    int* first = pool.Get();
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(pool.countActive(), 1);
    EXPECT_EQ(pool.countInactive(), 0);
    pool.Release(first);
    EXPECT_EQ(pool.countActive(), 0);
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.countAll(), 1);
    EXPECT_EQ(gets, 2);
}

TEST(ObjectPoolTest, DoubleReleaseIsLoggedAndNotStoredTwice) {
    ObjectPool<int> pool;
    int* a = pool.Get();
    pool.Release(a);
    engine::LogCapture cap;
    pool.Release(a);
    EXPECT_TRUE(cap.Has("Internal error. Trying to destroy object that is already released to pool."));
    EXPECT_EQ(pool.countInactive(), 1);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_NE(pool.Get(), a);
}

TEST(ComponentListPoolTest, ReturnedListComesBackEmpty) {
    auto* list = ComponentListPool::Get();
    list->push_back(nullptr);
    list->push_back(nullptr);
    ComponentListPool::Release(list);
    auto* again = ComponentListPool::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 2u);
    ComponentListPool::Release(again);
}
