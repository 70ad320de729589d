// Entering the mission map: the new-function notice a race left waiting, and after a race the interstitial by
// the server's count, odds and minimum mission.
#include <gtest/gtest.h>

#include <vector>

#include "app/state/GSMissionChoose.h"
#include "engine/math/Random.h"
#include "game/meta/MetaRecorder.h"
#include "game/meta/MetaTestEnv.h"
#include "net/NetCodeMgr.h"
#include "race/RaceResultPages.h"

namespace {

constexpr uint32_t kSeed = 20261227;

// Reseeding first makes the result repeatable: it is the first number in 0 to 99 that the
// generator gives after kSeed. A case can predict the draw inside InterstitialDue only if that
// call also takes its first draw from this seed and range.
int32_t SeededDraw() {
    engine::Random::InitState(kSeed);
    return engine::Random::Range(0, 100);
}

TEST(MissionMapInterstitial, TheMinimumTheCountAndTheOddsAgainstASeededDraw) {
    const int32_t draw = SeededDraw();
    ASSERT_GE(draw, 0);
    ASSERT_LT(draw, 100);
    struct Case {
        uint32_t mission;
        int32_t shown, count, odds, minMission;
        bool due;
    };
    // The odds pass when the draw is below them. If the draw were 40, odds of 40 would fail and 41
    // would pass; odds of 100 pass for every draw and 0 for none. As the draw is at most 99, draw
    // + 1 stays within 100.
    const std::vector<Case> cases = {
        {5, 0, 3, 100, 5, true},        // at the minimum, a sure chance
        {4, 0, 3, 100, 5, false},       // below the minimum never
        {1, 0, 3, 100, 2, false},
        {5, 2, 3, 100, 1, true},        // one left this run
        {5, 3, 3, 100, 1, false},       // the run's count reached
        {5, 4, 3, 100, 1, false},
        {5, 0, 0, 100, 0, false},       // no count: none
        {5, 0, 3, draw, 1, false},      // a draw at the odds stops
        {5, 0, 3, draw + 1, 1, true},   // just above it shows
        {5, 0, 3, 0, 1, false},         // no chance
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Seeded again for each case, since an earlier case may have used up a draw and the two
        // rows built around draw would then meet a different number.
        engine::Random::InitState(kSeed);
        EXPECT_EQ(GSMissionChoose::InterstitialDue(c.mission, c.shown, c.count, c.odds, c.minMission), c.due) << i;
    }
}

TEST(MissionMapInterstitial, TheDefaultSwitchesNeverShowOne) {
    using T = ESwitchValueType;
    for (uint32_t mission : {1u, 10u, 60u}) {
        // Several seeds, so that one unlucky draw cannot pass for a switch that is off.
        for (uint32_t seed = 0; seed < 20; ++seed) {
            engine::Random::InitState(seed);
            EXPECT_FALSE(GSMissionChoose::InterstitialDue(mission, 0, NetCodeMgr::DefaultSwitchNumber(T::INTERSTITIAL_AD_COUNT),
                                                          NetCodeMgr::DefaultSwitchNumber(T::INTERSTITIAL_AD_ODDS),
                                                          NetCodeMgr::DefaultSwitchNumber(T::INTERSTITIAL_AD_MIN_MISSION_ID)))
                << mission;
        }
    }
}

class MissionMapEntryTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        UseStandInPages({GSMissionChoose::NEW_FUNCTION_PAGE});
        mSaved = RaceResultPages::Current().newFunctionPending;
        // The hook outlives the fixture while this lambda holds its address, so TearDown has to
        // put the saved one back. Reading mPending at call time lets a test change the answer
        // between activations.
        RaceResultPages::Current().newFunctionPending = [this] { return mPending; };
    }
    void TearDown() override {
        RaceResultPages::Current().newFunctionPending = mSaved;
        UISystem::SetAssetSource(nullptr);
        MetaTest::TearDown();
    }
    static UIPageCore* NoticePage() { return UISystem::instance().GetUIPage(std::string(GSMissionChoose::NEW_FUNCTION_PAGE)); }

    bool mPending = false;
    std::function<bool()> mSaved;
};

TEST_F(MissionMapEntryTest, AWaitingNewFunctionNoticeShowsAndTheMapNeverCreatesItsPage) {
    GSMissionChoose map;
    mPending = true;
    map.OnActivate("GSMainMenu");
    EXPECT_EQ(NoticePage(), nullptr) << "no page, nothing to show";
    // Created by hand because activation only looks the page up; the same page then serves both
    // the hidden and the visible check.
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage("QyxUI/Page/", GSMissionChoose::NEW_FUNCTION_PAGE);
    ASSERT_NE(page, nullptr);
    mPending = false;
    map.OnActivate("GSRace");
    EXPECT_FALSE(page->pVisible()) << "an empty queue stays hidden";
    mPending = true;
    map.OnActivate("GSRace");
    EXPECT_TRUE(page->pVisible());
}

}  // namespace
