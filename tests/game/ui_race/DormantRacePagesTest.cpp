// The race pages nothing opens yet: the timed banners and the continue countdown on the UI's unscaled
// time, the quit confirmation and the prop shop of a paused race.
#include "RacePagesTestEnv.h"

#include "ui_race/UIPBuyProp.h"
#include "ui_race/UIPContinueReady.h"
#include "ui_race/UIPMissionStart.h"
#include "ui_race/UIPQuitTip.h"
#include "ui_race/UIPTimeUp.h"
#include "ui_race/UIPWarning.h"
#include "ui_race/UIPWarningLowHP.h"

namespace race_pages_test {
namespace {

// Adds a recording audio player to the race page fixture, so the sounds that pages play land in
// calls with the other recorded events and Take() can compare them.
class DormantRacePagesTest : public RacePagesTest {
protected:
    void SetUp() override {
        RacePagesTest::SetUp();
        UIAudioPlayer::SetInterface(std::make_shared<RecordingUIAudio>(calls));
    }
    // Runs in the reverse order of SetUp: the audio player and the game states go first, and the
    // base fixture they were built on goes last.
    void TearDown() override {
        UIAudioPlayer::DestroyInterface();
        GameStateMgr::instance().DoTerminate();
        RacePagesTest::TearDown();
    }
    template <typename T>
    T* Create() {
        // A missing page is recorded as a failure but still returned, because a fatal ASSERT
        // cannot be used in a function that returns a value.
        T* page = UISystem::instance().CreateAndGetUIPage<T>("QyxUI/Page/");
        EXPECT_NE(page, nullptr);
        return page;
    }
    /// Whether the page is still up (shown and not hiding) after the seconds.
    template <typename T>
    bool UpAfter(T* page, float seconds) {
        RunFor(seconds, 0.05f);
        // pVisible() stays true while the hide animation plays, so both conditions are needed to
        // tell a page that is up from one on its way out.
        return page->pVisible() && !page->pIsAnimationHide();
    }
};

TEST_F(DormantRacePagesTest, TimedBannersHideAfterTheirSecondsOfUnscaledTime) {
    struct Case {
        UITimedBannerPage* page;
        float seconds;
        const char* sound;
    };
    // A paused race does not hold them.
    LogicGame::instance().PauseGame(true);
    // The list is built before the loop body first runs, so all four pages exist, unshown, when
    // the first is tested. A null sound stands for a silent banner.
    for (Case c : {Case{Create<UIPTimeUp>(), 4.0f, nullptr}, Case{Create<UIPWarning>(), 5.0f, "ui sound Audio/UI/Show"},
                   Case{Create<UIPWarningLowHP>(), 3.0f, nullptr}, Case{Create<UIPMissionStart>(), 2.5f, "ui sound Audio/UI/Fight"}}) {
        // Idle until shown.
        EXPECT_LT(c.page->pTimeToHide(), 0.0f);
        c.page->Show();
        // Compares everything recorded since the last Take(), so a silent banner must leave the
        // list empty.
        EXPECT_EQ(Take(), c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{}) << c.seconds;
        // UpAfter moves the clock on, so the two checks add up: for 4 s the banner must be up at
        // 3.9 s and hiding at 4.05 s.
        EXPECT_TRUE(UpAfter(c.page, c.seconds - 0.1f)) << c.seconds;
        EXPECT_FALSE(UpAfter(c.page, 0.15f)) << c.seconds;
        // Gives the hide animation time to end. The time to hide must then be negative again,
        // which is the idle state.
        RunFor(0.5f);
        EXPECT_FALSE(c.page->pVisible()) << c.seconds;
        EXPECT_LT(c.page->pTimeToHide(), 0.0f);
    }
}

TEST_F(DormantRacePagesTest, TheWarningHidesOnTheFrameAfterHideNowAndTheStartBannerStopsShakingBelowTwoPointOne) {
    auto* warning = Create<UIPWarning>();
    warning->Show();
    RunFor(1.0f);
    // HideNow only marks the banner for hiding; the page's next frame acts on it, so it is still
    // visible here.
    warning->HideNow();
    EXPECT_TRUE(warning->pVisible());
    Frame();
    EXPECT_TRUE(warning->pIsAnimationHide() || !warning->pVisible());
    // Idle, HideNow changes nothing.
    RunFor(1.0f);
    warning->HideNow();
    EXPECT_LT(warning->pTimeToHide(), 0.0f);

    auto* start = Create<UIPMissionStart>();
    start->Show();
    EXPECT_TRUE(start->pShake());
    // The start banner lasts 2.5 s. After 0.35 s there are 2.15 s left, above the 2.1 limit;
    // another 0.1 s leaves 2.05 and ends the shake.
    RunFor(0.35f, 0.05f);
    EXPECT_TRUE(start->pShake());
    RunFor(0.1f, 0.05f);
    EXPECT_FALSE(start->pShake());
}

TEST_F(DormantRacePagesTest, TheContinueCountdownShowsWholeSecondsThenHides) {
    auto* ready = Create<UIPContinueReady>();
    ready->Show();
    ready->SetCountTime(3.0f);
    EXPECT_EQ(TextAt(ready, "Text"), "3");
    // The fraction is not rounded up: 3.0 - 0.6 leaves 2.4, shown as 2, and one second later 1.4
    // is shown as 1. The last 1.5 s pass zero.
    RunFor(0.6f, 0.05f);
    EXPECT_EQ(TextAt(ready, "Text"), "2");
    RunFor(1.0f, 0.05f);
    EXPECT_EQ(TextAt(ready, "Text"), "1");
    RunFor(1.5f, 0.05f);
    EXPECT_TRUE(ready->pIsAnimationHide() || !ready->pVisible());
}

TEST_F(DormantRacePagesTest, QuitLeavesForTheChooseScreenAndCancelResumesWhenTheHideEnds) {
    RecordingBlank* blank = RegisterLeaveStates();
    UIPRaceMenu* hud = OpenHud();
    AddRacer(NPC::DRIVER_PLAYER, {});
    StartRace();
    LogicGame& game = LogicGame::instance();
    auto* quit = Create<UIPQuitTip>();

    game.PauseGame(true);
    quit->AnimationShow();
    RunFor(0.3f);
    Click(quit->pBtnCancel());
    // The race stays paused while the page is still hiding, and resumes only when the hide has
    // ended.
    EXPECT_TRUE(game.mPause);
    RunFor(0.3f);
    EXPECT_FALSE(game.mPause);
    EXPECT_FALSE(quit->pVisible());

    UseMission(1001);
    game.PauseGame(true);
    quit->AnimationShow();
    RunFor(0.3f);
    Click(quit->pBtnOk());
    // Unlike Cancel, OK does not wait for a hide animation: both pages, the race and the pause are
    // gone right after the click.
    EXPECT_FALSE(quit->pVisible());
    EXPECT_FALSE(hud->pVisible());
    EXPECT_FALSE(game.mStartRace);
    EXPECT_FALSE(game.mPause);
    EXPECT_EQ(blank->mDstGSName, "GSEndlessChoose");
    EXPECT_EQ(blank->mDstSceneName, "UIMainScene");
}

TEST_F(DormantRacePagesTest, ThePropShopSellsTenForCoinsAndKeepsItsOwnedTextsTillTheNextShow) {
    UIPRaceMenu* hud = OpenHud();
    LogicGame::instance().PauseGame(true);
    SetCount(PlayerArchiveMgr::RACE_NO2_ITEM_ID, 0);
    SetCount(PlayerArchiveMgr::RACE_HUDUN_ITEM_ID, 3);
    auto* shop = Create<UIPBuyProp>();
    shop->ShowUI();
    RunFor(0.3f);
    EXPECT_TRUE(shop->pVisible());
    // Offers are numbered from 1, and each description key is built from the prop behind the
    // offer.
    for (int32_t n = 1; n <= UIPBuyProp::OFFER_CNT; ++n)
        EXPECT_EQ(shop->pItemDesc(n)->GetText(), Text("Prop." + std::to_string(UIPBuyProp::OfferProp(n)) + ".Desc_1"));
    EXPECT_EQ(shop->pItemCntText(1)->GetText(), "Owned: 0");
    EXPECT_EQ(shop->pItemCntText(4)->GetText(), "Owned: 3");

    // Short of coins: nothing happens here.
    SetCount(PlayerArchiveMgr::COIN_ITEM_ID, 0);
    Click(shop->pBuyBtn(1));
    EXPECT_EQ(Count(PlayerArchiveMgr::RACE_NO2_ITEM_ID), 0u);
    EXPECT_TRUE(shop->pVisible());

    SetCount(PlayerArchiveMgr::COIN_ITEM_ID, 1000000);
    // Empties the record, so the reward sound looked for below can only come from this purchase.
    Take();
    Click(shop->pBuyBtn(1));
    EXPECT_EQ(Count(PlayerArchiveMgr::RACE_NO2_ITEM_ID), 10u);
    EXPECT_LT(Count(PlayerArchiveMgr::COIN_ITEM_ID), 1000000u);
    EXPECT_EQ(TextAt(hud, "BtnN2O/ItemCnt/Text"), "10");
    // The purchase updates the HUD's count at once, but the shop's text is written by ShowUI and
    // still tells the count from before.
    EXPECT_EQ(shop->pItemCntText(1)->GetText(), "Owned: 0");
    EXPECT_EQ(FloatTips(), std::vector<std::string>{Text("Buy.Item.Succeed.NoName")});
    EXPECT_NE(std::find(calls.begin(), calls.end(), "sound Character/GetReward"), calls.end());
    EXPECT_FALSE(shop->pVisible());
    EXPECT_FALSE(LogicGame::instance().mPause);

    // The purchase lifted the pause, so it is set again to show that the close button lifts it
    // too.
    LogicGame::instance().PauseGame(true);
    shop->ShowUI();
    EXPECT_EQ(shop->pItemCntText(1)->GetText(), "Owned: 10");
    Click(shop->pBtnClose());
    EXPECT_FALSE(shop->pVisible());
    EXPECT_FALSE(LogicGame::instance().mPause);
}

}  // namespace
}  // namespace race_pages_test
