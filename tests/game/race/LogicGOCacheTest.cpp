/*
 * Exercises a pool of reusable scene objects keyed by an id: copies are taken, given back by hand
 * or when their life runs out, and idle surplus is thinned out over time. The fixture registers
 * one pool in the singleton cache, and the tests read its two lists directly, mGOActiveList for
 * copies that are out and mGOCacheList for idle ones. Cache time is advanced by calling DoUpdate
 * in fixed frames, while runtime.Step lets the scene drop destroyed objects.
 */
#include "race/LogicGOCache.h"
#include "tests/game/race/RaceTestEnv.h"

namespace race_test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int32_t kPool = 7;

class LogicGOCacheTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        templates["Effect/Pooled"] = R"(<Template><Node name="Pooled"/></Template>)";
        LogicGOCache::instance().mSceneGOCacheDic[kPool] = std::make_shared<GOCacheInfo>("Effect/Pooled");
    }
    void TearDown() override {
        // DoDestroy(false) empties the pools but leaves their entries in the dictionary, so the
        // clear has to follow, or the singleton would carry this pool into the next test.
        LogicGOCache::instance().DoDestroy(false);
        LogicGOCache::instance().mSceneGOCacheDic.clear();
        RaceTest::TearDown();
    }
    // The entry is dereferenced unchecked, so this works only while the pool from SetUp is
    // registered.
    static GOCacheInfo& Pool() { return *LogicGOCache::instance().mSceneGOCacheDic[kPool]; }
    /// Take n copies and give them all back.
    static void Idle(int n) {
        std::vector<engine::GameObject*> out;
        // All n are taken before the first goes back; returning each at once would let the next
        // take reuse it and leave a single idle copy.
        for (int i = 0; i < n; ++i) out.push_back(LogicGOCache::instance().GetGOIns(kPool, -1.0f, nullptr, EFollowIgnore::NONE));
        for (engine::GameObject* go : out) LogicGOCache::instance().DelGOIns(kPool, go);
    }
    /// Seconds of cache frames at 60 a second.
    static void Run(float seconds) {
        // The added half rounds to the nearest frame, so 0.45 s gives 27 frames even if the float
        // product falls just short.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) LogicGOCache::instance().DoUpdate(kFrame);
    }
};

TEST_F(LogicGOCacheTest, SurplusIdleCopiesGoOneEveryHalfSecondThenOneAboutEveryTwoMinutesDownToOne) {
    Idle(8);
    ASSERT_EQ(Pool().mGOCacheList.size(), 8u);
    // Handles turn false once their object is destroyed, which lets the survivors be counted at
    // the end.
    std::vector<engine::Handle<engine::GameObject>> copies;
    for (const auto& info : Pool().mGOCacheList) copies.push_back(info->mGO);
    LogicGOCache::instance().DoUpdate(kFrame);
    EXPECT_EQ(Pool().mGOCacheList.size(), 7u) << "the countdown starts at 0";
    Run(0.45f);
    EXPECT_EQ(Pool().mGOCacheList.size(), 7u);
    // 27 + 6 frames make 0.55 s since the first removal, past the half second; the next 30 frames
    // reach 1.05 s and the second one.
    Run(0.1f);
    EXPECT_EQ(Pool().mGOCacheList.size(), 6u);
    Run(0.5f);
    EXPECT_EQ(Pool().mGOCacheList.size(), 5u);
    Run(60.0f);
    EXPECT_EQ(Pool().mGOCacheList.size(), 5u) << "five idle copies stay a while";
    Run(70.0f);
    EXPECT_EQ(Pool().mGOCacheList.size(), 4u);
    // Three spans of 130 s, each a little longer than the slow interval, take the four copies down
    // to one.
    Run(3.0f * 130.0f);
    EXPECT_EQ(Pool().mGOCacheList.size(), 1u);
    Run(300.0f);
    EXPECT_EQ(Pool().mGOCacheList.size(), 1u) << "one idle copy is always kept";
    // The destroyed copies are gone from the scene, the kept one is parked.
    runtime.Step(kDt);
    EXPECT_EQ(std::count_if(copies.begin(), copies.end(), [](const auto& c) { return static_cast<bool>(c); }), 1);
    EXPECT_TRUE(copies.front()) << "the oldest idle copy is the one kept";
    EXPECT_EQ(Pool().mGOCacheList.front()->mTrans->Position(), GOCacheInfo::PARK_POSITION);
}

TEST_F(LogicGOCacheTest, ACopyWithALifeComesBackByItselfAndAFollowerKeepsItsOwnHeightWithIgnoreY) {
    engine::GameObject* racer = engine::GameObject::Create("Racer");
    racer->transform()->SetPosition({5, 2, -3});
    std::shared_ptr<GOInfo> info = LogicGOCache::instance().GetGOInfoIns(kPool, 2.0f, racer->transform(), EFollowIgnore::IGNORE_Y);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->mGOResId, kPool);
    engine::GameObject* copy = info->mGO.Get();
    EXPECT_EQ(copy->transform()->Position(), GOCacheInfo::PARK_POSITION) << "a fresh copy starts parked";
    // The copy's own height of 1 differs from the racer's 2 and later 7, so a follower that took
    // over y would show.
    copy->transform()->SetPosition({0, 1, 0});
    LogicGOCache::instance().DoUpdate(kFrame);
    EXPECT_EQ(copy->transform()->Position(), Vector3(5, 1, -3));
    racer->transform()->SetPosition({9, 7, 4});
    LogicGOCache::instance().DoUpdate(kFrame);
    EXPECT_EQ(copy->transform()->Position(), Vector3(9, 1, 4));

    // With the two frames above this makes 116 frames, about 1.93 s of the 2 s life; six more
    // reach 2.03 s and the copy returns.
    Run(1.9f);
    EXPECT_EQ(Pool().mGOActiveList.size(), 1u);
    Run(0.1f);
    EXPECT_TRUE(Pool().mGOActiveList.empty());
    ASSERT_EQ(Pool().mGOCacheList.size(), 1u);
    EXPECT_EQ(copy->transform()->Position(), GOCacheInfo::PARK_POSITION) << "the caller's object is the parked copy";

    // The next take reuses it; the record hands it back too.
    std::shared_ptr<GOInfo> again = LogicGOCache::instance().GetGOInfoIns(kPool, -1.0f, nullptr, EFollowIgnore::NONE);
    EXPECT_EQ(again->mGO.Get(), copy);
    Run(10.0f);
    EXPECT_EQ(Pool().mGOActiveList.size(), 1u) << "life -1 stays out";
    LogicGOCache::instance().DelGOIns(again);
    EXPECT_TRUE(Pool().mGOActiveList.empty());
}

TEST_F(LogicGOCacheTest, AnIdWithoutAPoolGivesNothingAndTheTearDownKeepsThePools) {
    LogicGOCache& cache = LogicGOCache::instance();
    EXPECT_EQ(cache.GetGOIns(99, -1.0f, nullptr, EFollowIgnore::NONE), nullptr);
    EXPECT_EQ(cache.GetGOInfoIns(99, -1.0f, nullptr, EFollowIgnore::NONE), nullptr);
    cache.DelGOIns(99, nullptr);
    // The one-argument overload takes the record from GetGOInfoIns and must accept null as well.
    cache.DelGOIns(nullptr);
    // Returning an object that is not out changes nothing.
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    cache.DelGOIns(kPool, stranger);
    EXPECT_TRUE(Pool().mGOCacheList.empty());

    cache.WarmUpGOCache();
    EXPECT_EQ(Pool().mGOCacheList.size(), 1u);
    cache.GetGOIns(kPool, -1.0f, nullptr, EFollowIgnore::NONE);
    cache.DoDestroy(true);
    EXPECT_EQ(Pool().mGOActiveList.size(), 1u) << "a replay keeps the copies";
    cache.DoDestroy(false);
    EXPECT_TRUE(Pool().mGOActiveList.empty());
    EXPECT_TRUE(Pool().mGOCacheList.empty());
    EXPECT_EQ(cache.mSceneGOCacheDic.count(kPool), 1u);
    runtime.Step(kDt);
    EXPECT_EQ(engine::GameObject::Find("Pooled"), nullptr);
    EXPECT_NE(cache.GetGOIns(kPool, -1.0f, nullptr, EFollowIgnore::NONE), nullptr) << "the template stays loaded";
}

}  // namespace
}  // namespace race_test
