// The lucky chest's page on its shipped template: the wheel's layout under the pointer, the spin's planning
// and its frames, the buttons while it spins, the balances and prizes, the popup at the stop and a restart
// in the middle of a spin.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/LogicLuckyChest.h"
#include "meta/MetaTips.h"
#include "meta/Reward00.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPLuckyChest.h"

namespace {

constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t CHEST = PlayerArchiveMgr::CHEST_ITEM_ID;

LogicLuckyChest& Chest() { return LogicLuckyChest::instance(); }

/// A popup as it was opened.
struct Popup {
    std::string title, contain;
    std::vector<Reward00::Item> items;
};

// Each test gets a fresh chest state and a recorder in place of the reward popup. A test sets
// balances with SetCount, may narrow the draw with OnlyPrize, opens the page and then either taps
// the button and steps frames or calls PlanSpin and Replay directly. Replay computes where a start
// speed would bring the wheel to rest, so the tests can check a spin's end without running its
// frames.
class UIPLuckyChestTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // A default-constructed chest replaces the odds, lucky angle and item ids that a test may
        // have changed, so no test depends on the one before it.
        Chest() = LogicLuckyChest();
        Reward00::instance().DoLogout();
        Reward00::instance().mCurShowTime = Reward00::EShowTime::None;
        MetaHooks& hooks = MetaHooks::Current();
        // Records the popup instead of opening it. The strings and items are copied because they
        // arrive as references. The lambda captures the fixture and so must not be called after
        // the test object is gone.
        hooks.mUIPGetRewardShowWithData = [this](UIPageCore*, const std::string& title, const std::string& contain,
                                                 const std::vector<Reward00::Item>& items, Reward00::Callback_Update,
                                                 bool, Reward00::EShowTime) { popups.push_back({title, contain, items}); };
        hooks.mLogicMainMenuRefreshCoinDiamond_Num = [this] { ++walletRefreshes; };
    }
    void TearDown() override {
        Chest() = LogicLuckyChest();
        Reward00::instance().DoLogout();
        MetaTest::TearDown();
    }

    // UpdateItem takes a change, not a total, so the difference to the present count is passed. A
    // missing record counts as 0, and an equal count makes no call.
    static void SetCount(uint32_t itemId, uint32_t count) {
        uint32_t now = 0;
        if (auto record = Archive().GetItemArchiveInfo(itemId)) now = record->mCount;
        // Both counts become signed before the subtraction: going from 3 to 1 gives -2, where
        // unsigned arithmetic would wrap to a huge number.
        if (count != now) Archive().UpdateItem(itemId, static_cast<int32_t>(count) - static_cast<int32_t>(now), false);
    }
    static uint32_t CountOf(uint32_t itemId) {
        auto record = Archive().GetItemArchiveInfo(itemId);
        return record ? record->mCount : 0;
    }
    /// The page, opened as the main menu opens it.
    static UIPLuckyChest* Open() {
        Chest().ShowLuckyChestPage();
        auto* page = UISystem::instance().GetUIPage<UIPLuckyChest>();
        // This expectation records a failure but does not stop, so the page can come back null and
        // the callers assert on it before use.
        EXPECT_TRUE(page && page->pVisible());
        return page;
    }
    // Calls the click handler directly, with no hit test or pointer position involved. Whether a
    // tap is ignored is thus decided by the page's own handler.
    static void Tap(engine::GameObject* go) {
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
    /// Only the prize at that index can be drawn.
    static void OnlyPrize(size_t index) {
        // Every weight becomes 0 before one becomes 1, which makes the draw certain without a
        // seed. The index must be below PRIZE_COUNT, as the access is not checked.
        Chest().mOdds.assign(LogicLuckyChest::PRIZE_COUNT, 0);
        Chest().mOdds[index] = 1;
    }
    /// Frames of that length until the wheel stands; their number.
    int FramesToStop(UIPLuckyChest* page, float dt) {
        int frames = 0;
        // The limit turns a wheel that never stops into a failed expectation instead of a hanging
        // test. A wheel that already stands gives 0.
        while (page->pIsSpinning() && frames < 10000) {
            Frame(dt);
            ++frames;
        }
        return frames;
    }
    static bool InSector(float angle, size_t index) {
        // The lower edge belongs to the sector and the upper one does not, so 45 lies in sector 1
        // and not in sector 0. The angle is not wrapped: 360 lies in no sector.
        return angle >= static_cast<float>(index) * 45.0f && angle < static_cast<float>(index + 1) * 45.0f;
    }

    std::vector<Popup> popups;
    int walletRefreshes = 0;
};

TEST_F(UIPLuckyChestTest, EachSectorComesUnderThePointerAfterItsCentreAngle) {
    UIPLuckyChest* page = Open();
    ASSERT_NE(page, nullptr);
    engine::RectTransform* wheel = page->pImgItemsCircle();
    engine::RectTransform* pointer = page->GetChildCtrl("ImgPointer");
    ASSERT_TRUE(wheel && pointer);
    for (size_t i = 0; i < LogicLuckyChest::PRIZE_COUNT; ++i) {
        SCOPED_TRACE(i);
        // Indices 0 to 6 are the children Img1 to Img7, and index 7 is the big prize, which has a
        // node of its own.
        const std::string path = i < 7 ? "ImgItem/Img" + std::to_string(i + 1) : "ImgItem/ImgBig";
        engine::RectTransform* prize = page->GetChildCtrl(path);
        ASSERT_NE(prize, nullptr);
        // The wheel is turned by hand, so this checks the angle table against the template's
        // layout without any spin. Positions are read after the turn because the prizes move with
        // their parent.
        wheel->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, Chest().mAllAngles[i]));
        const engine::Vector3 centre = wheel->Position(), at = prize->Position(), top = pointer->Position();
        EXPECT_NEAR(at.x, centre.x, 0.5f) << "straight above the middle";
        EXPECT_GT(at.y, centre.y);
        EXPECT_NEAR(top.x, centre.x, 0.5f) << "the pointer too";
        EXPECT_GT(top.y, at.y);
    }
}

TEST_F(UIPLuckyChestTest, ATargetOfTwoAndAHalfDegreesRestsWithinHalfADegreeOrAtTheCrossing) {
    UIPLuckyChest* page = Open();
    ASSERT_NE(page, nullptr);
    // A drawn angle of 22.5 with the offset -20.
    for (float duration : {2.0f, 2.37f, 2.75f, 3.1f, 3.5f}) {
        SCOPED_TRACE(duration);
        // PlanSpin leaves the chosen start speed in mRotateSpeed, and the replay below reads it
        // from there, so the order matters.
        const int32_t steps = page->PlanSpin(2.5f, duration);
        const float rest = page->Replay(page->mRotateSpeed);
        std::printf("target 2.5, duration %.2f s: rests at %.3f after %d steps\n", duration, rest, steps);
        // The quotient is cut to a whole number and one step of slack is allowed, so rounding in
        // the division cannot fail the test.
        EXPECT_GE(steps, static_cast<int32_t>(duration / UIPLuckyChest::REAL_DELTA_TIME) - 1);
        const bool withinHalf = rest >= 2.0f && rest <= 3.0f;
        // The crossing: the last two replays lie either side of 2.5, one tuning step apart.
        const float lower = page->Replay(page->mRotateSpeed - 0.1f), higher = page->Replay(page->mRotateSpeed + 0.1f);
        // Accepts a rest outside 2 to 3 when the tuning could get no closer: a rest of 3.2 passes
        // if 0.1 less speed would have ended at 1.9.
        const bool crossing = (lower < 2.5f && rest >= 2.5f) || (higher > 2.5f && rest <= 2.5f);
        EXPECT_TRUE(withinHalf || crossing) << rest;
        EXPECT_TRUE(InSector(rest, 0)) << rest;
    }
}

TEST_F(UIPLuckyChestTest, AThousandSeededSpinsAllRestInsideTheDrawnSector) {
    UIPLuckyChest* page = Open();
    ASSERT_NE(page, nullptr);
    // The fixed seed repeats the same thousand spins on every run, so a failing spin number can be
    // reproduced.
    engine::Random::InitState(424242);
    float worst = 45.0f;
    int32_t fewest = 1 << 30, most = 0;
    for (int spin = 0; spin < 1000; ++spin) {
        const size_t index = static_cast<size_t>(spin % 8);
        // The angle is set by hand and RotateGO called directly, which skips the tap and its cost;
        // no coins or chests are needed here. The index cycles through the eight sectors, 125
        // spins each.
        Chest().mLuckyAngle = Chest().GetLuckyAngel(static_cast<int32_t>(index));
        page->RotateGO();
        const float rest = page->Replay(page->mRotateSpeed);
        ASSERT_TRUE(InSector(rest, index)) << "spin " << spin << " target " << page->pTarget() << " rests at " << rest;
        // Distance to the nearer edge: a rest at 50 in sector 1 is 5 from 45 and 40 from 90, so
        // the margin is 5. It can be at most 22.5, below the starting value of worst.
        const float margin = std::min(rest - index * 45.0f, (index + 1) * 45.0f - rest);
        worst = std::min(worst, margin);
        fewest = std::min(fewest, page->pPlannedSteps());
        most = std::max(most, page->pPlannedSteps());
        // Drops the planned spin without running its frames, so the next plan starts with no speed
        // left over.
        page->mRotateSpeed = 0.0f;
    }
    std::printf("1000 spins: every rest inside its sector, at least %.2f degrees from its edges; %d to %d steps\n",
                worst, fewest, most);
    EXPECT_GE(worst, 1.0f);
}

TEST_F(UIPLuckyChestTest, ASpinTakesTheReplaysStepsInFramesAtAnyFrameRate) {
    UIPLuckyChest* page = Open();
    ASSERT_NE(page, nullptr);
    SetCount(COIN, 10000);
    SetCount(CHEST, 2);
    for (float fps : {30.0f, 144.0f}) {
        SCOPED_TRACE(fps);
        popups.clear();
        engine::Random::InitState(static_cast<uint32_t>(fps));
        Tap(page->pBtnGo());
        ASSERT_TRUE(page->pIsSpinning());
        // Taken before the first frame, while mRotateSpeed still holds the planned start speed.
        const float rest = page->Replay(page->mRotateSpeed);
        const int32_t steps = page->pPlannedSteps();
        // A frame advances the wheel by one step whatever its length, so the number of frames must
        // equal the planned steps at 30 and at 144 frames a second.
        EXPECT_EQ(FramesToStop(page, 1.0f / fps), steps);
        std::printf("%.0f fps: %d frames for %d steps, rest %.3f in the sector of %.1f\n", fps, steps, steps, rest,
                    Chest().GetLuckyAngelReady());
        // Exact float equality holds only while the frames and Replay do the same arithmetic in
        // the same order. The wheel's own angle below gets a tolerance because it goes through a
        // rotation and back.
        EXPECT_EQ(page->pAngle(), rest) << "exactly the replay's rest";
        EXPECT_NEAR(page->pImgItemsCircle()->LocalEulerAngles().z, rest, 0.01f);
        // Half of a sector's 45 degrees.
        EXPECT_LE(std::fabs(rest - Chest().GetLuckyAngelReady()), 22.5f);
        EXPECT_EQ(popups.size(), 1u);
    }
}

TEST_F(UIPLuckyChestTest, BothButtonsWaitForTheStopAndTheStopShowsThePrizeInEachLanguage) {
    SetCount(COIN, 5000);
    SetCount(CHEST, 3);
    OnlyPrize(5);
    UIPLuckyChest* page = Open();
    ASSERT_NE(page, nullptr);
    Tap(page->pBtnGo());
    ASSERT_TRUE(page->pIsSpinning());
    // The turn is paid at the tap and not at the stop: one chest of three is gone already.
    EXPECT_EQ(CountOf(CHEST), 2u);
    Tap(page->pBtnGo());
    Tap(page->pBtnClose());
    Run(0.3f);
    EXPECT_TRUE(page->pVisible()) << "close ignored while spinning";
    EXPECT_EQ(CountOf(CHEST), 2u) << "no second turn";
    // 5000 less a single cost of 2000. The prize is no coin item, so nothing else moves this
    // balance.
    EXPECT_EQ(CountOf(COIN), 3000u);
    FramesToStop(page, 0.016f);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].title, Text("LuckyChest.Reward.Title"));
    const ItemInfoPtr shield = Item(50008);
    // The count fills {0} and the name {1}; the language files must keep this numbering.
    EXPECT_EQ(popups[0].contain, MetaTips::Text("LuckyChest.Reward.Contain", {2, shield->pRealName()}));
    ASSERT_EQ(popups[0].items.size(), 1u);
    EXPECT_EQ(popups[0].items[0].mItemCfg, shield);
    EXPECT_EQ(popups[0].items[0].mItemCount, 2u);
    EXPECT_GE(walletRefreshes, 1);
    Tap(page->pBtnClose());
    Run(0.3f);
    EXPECT_FALSE(page->pVisible()) << "close works after the stop";

    // The popup's text names the prize's count and name, not the sign-in days, in every language.
    Info().pSignInDays(17);
    for (const char* lang : {"CHS", "ZHT", "ENG"}) {
        SCOPED_TRACE(lang);
        // Cleared first, so that texts of the previous language do not remain beside the new ones.
        // OnlyPrize still holds, so each language draws the same prize.
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        const std::string raw = Text("LuckyChest.Reward.Contain");
        EXPECT_NE(raw.find("{0}"), std::string::npos);
        EXPECT_NE(raw.find("{1}"), std::string::npos);
        popups.clear();
        SetCount(COIN, 5000);
        SetCount(CHEST, 1);
        page = Open();
        Tap(page->pBtnGo());
        FramesToStop(page, 0.016f);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_NE(popups[0].contain.find("2"), std::string::npos);
        EXPECT_NE(popups[0].contain.find(shield->pRealName()), std::string::npos) << popups[0].contain;
        EXPECT_EQ(popups[0].contain.find("17"), std::string::npos);
    }
}

TEST_F(UIPLuckyChestTest, BalancesPrizesAndTheBigPrizePanel) {
    SetCount(COIN, 4321);
    SetCount(PlayerArchiveMgr::DIAMOND_ITEM_ID, 12);
    SetCount(CHEST, 3);
    UIPLuckyChest* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pTxtCoin()->GetText(), "4321");
    EXPECT_EQ(page->pTxtDiamond()->GetText(), "12");
    EXPECT_EQ(page->pTxtChest()->GetText(), "3");
    EXPECT_EQ(page->pTxtCostCoin()->GetText(), "2000");
    // The seven small prizes in the order of pItemIds. The eighth is checked apart, because its
    // panel shows a name as well as a count.
    const std::vector<std::string> counts{"×2100", "×1", "×10", "×100", "×30", "×2", "×20"};
    for (size_t k = 0; k < counts.size(); ++k) {
        EXPECT_EQ(page->pTxtItemsCnt()[k]->GetText(), counts[k]) << k;
        EXPECT_EQ(page->pImgItemsIcon()[k]->Sprite(), Item(Chest().pItemIds()[k])->pIconPath()) << k;
    }
    // The big prize: the red car's name and count in the panel, drawn as "redcar" from here on.
    EXPECT_TRUE(page->pNoticePanel()->ActiveSelf());
    EXPECT_EQ(page->pTxtItemsCnt()[7]->GetText(), Item(30008)->pRealName() + " (×1)");
    EXPECT_EQ(page->pImgItemsIcon()[7]->Sprite(), "redcar");
    EXPECT_EQ(Item(30008)->pIconPath(), "redcar");

    // A chest count change from elsewhere shows at once.
    Archive().UpdateItem(CHEST, 2, false);
    // No RefreshUI comes before this: the page has to follow the archive by itself, from 3 to 5.
    EXPECT_EQ(page->pTxtChest()->GetText(), "5");

    // A big prize with an item: its name and count in the panel.
    Chest().mItemIds.back() = 30007;
    page->RefreshUI();
    EXPECT_TRUE(page->pNoticePanel()->ActiveSelf());
    EXPECT_EQ(page->pTxtItemsCnt()[7]->GetText(), Item(30007)->pRealName() + " (×1)");
    EXPECT_EQ(page->pImgItemsIcon()[7]->Sprite(), Item(30007)->pIconPath());

    // The result page gets the chest count while it lives.
    std::vector<uint32_t> passed;
    MetaHooks::Current().mUIPFinishMissionRefrashChestCnt = [&](uint32_t n) { passed.push_back(n); };
    page->RefreshUI();
    EXPECT_TRUE(passed.empty()) << "no result page";
}

TEST_F(UIPLuckyChestTest, TheBalancesShowThePrizeAtTheStopAndARestartMidSpinFindsItSaved) {
    SetCount(COIN, 5000);
    SetCount(CHEST, 1);
    SimpleLSManager::instance().Save();
    // Index 0 is the 2100 coins, so cost and prize touch the same balance and the texts show which
    // of them has been counted.
    OnlyPrize(0);
    UIPLuckyChest* page = Open();
    ASSERT_NE(page, nullptr);
    Tap(page->pBtnGo());
    ASSERT_TRUE(page->pIsSpinning());
    for (int i = 0; i < 10; ++i) Frame(0.016f);
    EXPECT_EQ(page->pTxtCoin()->GetText(), "3000") << "the prize waits for the stop";
    EXPECT_EQ(page->pTxtChest()->GetText(), "0");
    FramesToStop(page, 0.016f);
    // 5000 - 2000 + 2100.
    EXPECT_EQ(page->pTxtCoin()->GetText(), "5100");

    SetCount(CHEST, 1);
    // Saves the second chest before the tap, so anything newer found after the crash was saved by
    // the spin itself.
    SimpleLSManager::instance().Save();
    Tap(page->pBtnGo());
    for (int i = 0; i < 10; ++i) Frame(0.016f);
    ASSERT_TRUE(page->pIsSpinning());
    Crash();
    EXPECT_EQ(CountOf(CHEST), 0u);
    // The spin was cut off before its stop, yet both the cost and the prize count: 5200 coins.
    EXPECT_EQ(CountOf(COIN), 5100u - 2000u + 2100u) << "cost and prize are in the save before the stop";
}

}  // namespace
