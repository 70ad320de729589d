/*
 * Checks how pooled objects are counted, reused and guarded against a double release, first on a
 * plain pool and then on the static pool of component lists. The last test runs real tween lookups
 * against that static pool and reads its counters to see that a lookup borrows one list and
 * returns it. Because the static pool outlives a test, lists taken from it have to be handed back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/ComponentListPool.h"
#include "ui/ObjectPool.h"
#include "ui/PlayTween.h"
#include "ui/UITweenAlpha.h"
#include "ui/UITweenPosition.h"
#include "ui/UITweenScale.h"

TEST(ObjectPoolTest, CountsAndReusesReleasedObjects) {
    int gets = 0;
    // The callback runs on each Get, for a new object and a reused one alike, which is why two
    // Gets of one object give 2.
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
    // Storing the pointer twice would hand one object to two owners. After the refused release one
    // Get returns it and the next has to make another.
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
    // The list is cleared on its way through the pool but keeps its storage, so a reused list need
    // not grow again.
    EXPECT_GE(again->capacity(), 2u);
    ComponentListPool::Release(again);
}

// Each lookup among a node's tweens and tween groups borrows one list from the shared pool and gives it back,
// so after the first no lookup allocates a list.
TEST(ComponentListPoolTest, TweenAndGroupLookupsBorrowOneListAndGiveItBack) {
    engine::Runtime runtime;
    auto* node = engine::RectTransform::Create("Tip")->gameObject();
    auto* move = node->AddComponent<UITweenPosition>();
    move->tweenName = "TweenMove";
    move->tweenGroup = 3;
    auto* group = node->AddComponent<PlayTween>();
    const auto* type = engine::ComponentRegistry::Instance().TypeOf(group);
    ASSERT_NE(type, nullptr);
    for (auto [field, text] : {std::pair{"mTweenName", "Move"}, {"mTweenGroup", "3"}, {"mIncludeChildren", "true"}})
        ASSERT_TRUE(type->SetFieldText(group, field, text, nullptr)) << field;
    auto* child = engine::RectTransform::Create("Text", node->GetComponent<engine::RectTransform>())->gameObject();
    // Same group number as the tween on the parent: the search of the node alone finds one tween,
    // the search with children finds two.
    child->AddComponent<UITweenAlpha>()->tweenGroup = 3;

    struct Lookup {
        const char* name;
        std::function<bool()> run;
    };
    // The lambdas capture by reference and run within this test, while the node and its components
    // are still there. Each returns whether the lookup found what it should, so a lookup that
    // borrows a list but finds the wrong thing fails too.
    const std::vector<Lookup> lookups = {
        {"GetPlayTween by id", [&] { return PlayTween::GetPlayTween(node, 3) == group; }},
        {"GetPlayTween by name", [&] { return PlayTween::GetPlayTween(node, std::string("Move")) == group; }},
        {"GetTween", [&] { return UITweenerBase::GetTween<UITweenPosition>(node) == move; }},
        {"GetTween by id", [&] { return UITweenerBase::GetTween<UITweenPosition>(node, 3) == move; }},
        {"GetTween by name", [&] { return UITweenerBase::GetTween<UITweenPosition>(node, std::string("TweenMove")) == move; }},
        {"GetTweens", [&] { return UITweenerBase::GetTweens(node, 3).size() == 1; }},
        {"GetTweensInChildren", [&] { return UITweenerBase::GetTweensInChildren(node, 3).size() == 2; }},
        {"Begin", [&] { return UITweenerBase::Begin<UITweenScale>(node, 0.5f) != nullptr; }},
        {"PlayTween::Play", [&] {
             group->Play(true);
             return group->IsPlaying();
         }},
    };
    // Lists stay out until the end so that the pool is empty before each lookup, including the
    // list the previous lookup made.
    std::vector<ComponentListPool::List*> held;
    for (const auto& lookup : lookups) {
        // With every list of the pool out, a lookup that borrows has to make one.
        while (ComponentListPool::countInactive() > 0) held.push_back(ComponentListPool::Get());
        int32_t before = ComponentListPool::countAll();
        EXPECT_TRUE(lookup.run()) << lookup.name;
        // A total one higher means a single list was out at a time. A lookup that borrowed a
        // second one before returning the first would raise it by two.
        EXPECT_EQ(ComponentListPool::countAll(), before + 1) << lookup.name;
        EXPECT_EQ(ComponentListPool::countInactive(), 1) << lookup.name << " kept its list";
    }
    for (auto* list : held) ComponentListPool::Release(list);
}
