// A whole first race of a new player on map 1 in one process, as the race state runs it: the HUD, the
// mode tip card, the lesson and the choice of steering, the countdown, the race driven by the scripted
// run's autopilot through the stick, the HP bars and counters, the finish banner and the result page; and
// a lost race with its trial offer or failure help.
#include "RacePagesTestEnv.h"

#include "app/ScriptedRace.h"
#include "data/archive/LocalStorgeConst.h"
#include "game/race/ShippedTrack.h"
#include "engine/input/Input.h"
#include "ui_race/RacePagesInstaller.h"
#include "ui_race/UIPFinishMission.h"
#include "ui_race/UIPFirstGameTeach.h"
#include "ui_race/UIPGunProbation.h"
#include "ui_race/UIPMissionFailHelper.h"
#include "ui_race/UIPFirstSetControl.h"
#include "ui_race/UIPMissionTip.h"

namespace race_pages_test {
namespace {

class FirstRaceTest : public RacePagesTest {
protected:
    void SetUp() override {
        RacePagesTest::SetUp();
        kivo::testing::LoadShippedTrack(1);
        ASSERT_FALSE(HasFatalFailure());
        // The race makes its own chase camera.
        CameraMgr::instance().mMainCamera = {};
        UseMission(1);
        LogicGame& game = LogicGame::instance();
        game.mTotalLap = 1;
        game.mMapId = 1;
        Archive().pIsFirstInGame(true);
        ScriptedRace::EnsureVehicle();
        ScriptedRace::SetAutopilot(true);
        // The autopilot's taps on the HUD's power-up buttons reach them as the game's input does.
        engine::Input::Attach(runtime);
        // The race end opens the race pages.
        RacePagesInstaller::Install();
    }
    void TearDown() override {
        ScriptedRace::SetAutopilot(false);
        engine::Input::Reset();
        LogicGame::instance().DoDestroy();
        RacePagesTest::TearDown();
    }
    /// One frame in the main object's order: input, engine, UI on unscaled time, race and camera on scaled.
    void RaceFrame() {
        ScriptedRace::OnFrame();
        runtime.Step(kDt);
        UISystem::Update(engine::Time::UnscaledDeltaTime());
        LogicGame::instance().DoUpdate(engine::Time::DeltaTime());
        CameraMgr::instance().DoLateUpdate(engine::Time::DeltaTime());
    }
    /// Frames until the condition holds or the seconds run out; whether it held.
    template <typename Cond>
    bool RaceUntil(Cond cond, float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) {
            if (cond()) return true;
            RaceFrame();
        }
        return cond();
    }
    static bool Visible(UIPageCore* page) { return page && page->pVisible(); }
    /// The race's HUD, shown as the race state shows it.
    static UIPRaceMenu* ShowHud() {
        UIPRaceMenu* hud = UISystem::instance().CreateAndGetUIPage<UIPRaceMenu>("QyxUI/Page/");
        if (hud) hud->AnimationShow();
        return hud;
    }
    /// Frames until the race starts, the mode's tip card tapped away if it shows; whether it started within 10 s.
    bool RaceToTheStart() {
        return RaceUntil(
            [] {
                auto* tip = UISystem::instance().GetUIPage<UIPMissionTip>();
                if (Visible(tip) && !tip->pIsAnimationShow() && !tip->pIsAnimationHide()) Click(tip->pBtnGo());
                return LogicGame::instance().mStartRace;
            },
            10.0f);
    }
};

TEST_F(FirstRaceTest, TipLessonChoiceCountdownRaceAndFinishWithoutAFloatTipBeforeTheStart) {
    LogicGame& game = LogicGame::instance();
    UIPRaceMenu* hud = ShowHud();
    ASSERT_NE(hud, nullptr);
    // The mission's own laps, as the autopilot races them in the game.
    const int32_t laps = game.mCurMissionInfo->pMissionCfg()->mTotalLap;
    game.mTotalLap = laps;
    game.DoInit();
    ASSERT_EQ(game.mPlayersList.size(), 6u);
    const uint32_t coinsBefore = Count(PlayerArchiveMgr::COIN_ITEM_ID);
    const uint32_t nitrosBefore = Count(PlayerArchiveMgr::RACE_NO2_ITEM_ID);
    const uint32_t invisibilitiesBefore = Count(PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID);
    EXPECT_EQ(TextAt(hud, "TxtLap"), "0  " + std::to_string(laps));

    // The first race of its mode: the tip card at 4.1 s, the race paused under it.
    auto tip = [&] { return UISystem::instance().GetUIPage<UIPMissionTip>(); };
    ASSERT_TRUE(RaceUntil([&] { return Visible(tip()); }, 4.3f));
    EXPECT_TRUE(Shown(tip(), "JingSuTips"));
    EXPECT_TRUE(game.mPause);
    RaceUntil([] { return false; }, 0.3f);
    Click(tip()->pBtnGo());

    // Then the lesson and the choice of steering, the race still paused.
    auto lesson = [&] { return UISystem::instance().GetUIPage<UIPFirstGameTeach>(); };
    ASSERT_TRUE(RaceUntil([&] { return Visible(lesson()); }, 0.5f));
    EXPECT_TRUE(game.mPause);
    RaceUntil([] { return false; }, 0.3f);
    Click(lesson()->pBtnGO());
    auto choice = [&] { return UISystem::instance().GetUIPage<UIPFirstSetControl>(); };
    ASSERT_TRUE(RaceUntil([&] { return Visible(choice()) && !choice()->pIsAnimationShow(); }, 0.5f));
    Click(choice()->pBtn2());
    Click(choice()->pBtn1());
    // The very first race shows no float tip until the choice ends it.
    EXPECT_TRUE(UISystem::pFloatTips().pFloatTipsList().empty());
    Click(choice()->pBtnSelect());
    EXPECT_EQ(LogicGame::GetCtrMode(), 0);
    EXPECT_EQ(store.flushedInts[std::string(LocalStorgeConst::KEYSTORE_CTRL_MODE)], 0);
    // The control guide's talk, confirmed.
    EXPECT_TRUE(game.mPause);
    ASSERT_TRUE(TapThroughControlGuide());
    EXPECT_FALSE(Archive().pIsFirstInGame());
    EXPECT_FALSE(game.mPause);

    // The countdown's three seconds, then the race with its HP bar and counters.
    EXPECT_FALSE(game.mStartRace);
    ASSERT_TRUE(RaceUntil([&] { return game.mStartRace; }, 3.1f));
    ASSERT_TRUE(RaceUntil([&] { return hud->HpTip() && hud->HpTip()->gameObject()->ActiveSelf(); }, 0.6f));
    RaceUntil([] { return false; }, 3.0f);
    EXPECT_NE(TextAt(hud, "ImgSpeedBg/TxtSpeed"), "0");
    EXPECT_EQ(TextAt(hud, "TxtRanking").substr(1), "  6");
    EXPECT_EQ(TextAt(hud, "TxtLap"), "1  " + std::to_string(laps));
    EXPECT_NE(TextAt(hud, "RaceProgress/TxtTime"), "0 s");

    // The laps to the finish, and its banner.
    ASSERT_TRUE(RaceUntil([&] { return game.mRaceOver; }, 100.0f * static_cast<float>(laps))) << "lap " << game.mPlayerHost->mCurLap;
    UIPageCore* banner = UISystem::instance().GetUIPage(std::string("UIPFinishTip"));
    ASSERT_TRUE(Visible(banner));
    // The autopilot wins its first race with three stars on the car's own hit points, the HUD's nitro and
    // invisibility tapped on the way.
    EXPECT_TRUE(Shown(banner, "FinishTip/Win"));
    EXPECT_FALSE(Shown(banner, "FinishTip/Lose"));
    EXPECT_EQ(game.mCurRank, 1);
    const uint32_t stars = 3;
    EXPECT_EQ(game.mStarCnt, stars);
    EXPECT_LT(Count(PlayerArchiveMgr::RACE_NO2_ITEM_ID), nitrosBefore);
    EXPECT_LT(Count(PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID), invisibilitiesBefore);
    EXPECT_EQ(game.mFinishGameTips, Text("Mission.Top3.Desc"));
    std::printf("first race: rank %d, %u stars after %.1f s of race clock, HP %d\n", game.mCurRank, game.mStarCnt,
                game.mTimeEscape, game.mPlayerHost->mHp);

    // Then the result page, filled a second later, its buttons, and on a win the double offer.
    auto result = [] { return UISystem::instance().GetUIPage<UIPFinishMission>(); };
    ASSERT_TRUE(RaceUntil([&] { return Visible(result()); }, 6.0f));
    ASSERT_TRUE(RaceUntil([&] { return Shown(result(), "ItemRoot/CtrWin"); }, 1.2f));
    ASSERT_TRUE(RaceUntil([&] { return result()->pBtnContinue()->ActiveSelf(); }, 3.6f));
    EXPECT_TRUE(result()->pBtnNext()->ActiveSelf());
    EXPECT_FALSE(Visible(UISystem::instance().GetUIPage<UIPGunProbation>()));
    const auto record = PlayerArchiveMgr::instance().GetMissionArchive(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->mStarCnt, stars);
    ASSERT_NE(PlayerArchiveMgr::instance().GetMissionArchive(2), nullptr);
    EXPECT_EQ(PlayerArchiveMgr::instance().GetMissionArchive(2)->mIsLock, 0u) << "the next mission is open";
    ASSERT_TRUE(RaceUntil([&] { return result()->pDoubleCtrl()->ActiveSelf(); }, 0.6f));
    uint32_t coins = Count(PlayerArchiveMgr::COIN_ITEM_ID);
    uint32_t raceCoins = game.mCoin + game.mBaseCoinCnt;
    // The first win's 800 and the coins picked up on the way, granted at the finish.
    EXPECT_EQ(game.mBaseCoinCnt, 800u);
    EXPECT_EQ(coins, coinsBefore + raceCoins);
    // What a watched video runs; the offer goes for good.
    result()->HaveBuyDoubleCoin();
    EXPECT_EQ(Count(PlayerArchiveMgr::COIN_ITEM_ID), coins + raceCoins);
    RaceUntil([] { return false; }, 3.0f);
    EXPECT_FALSE(result()->pDoubleCtrl()->ActiveSelf());
    EXPECT_EQ(game.mCoin + game.mBaseCoinCnt, 2 * raceCoins);
}

// The autopilot lets go once the race is under way: the car runs on unsteered, the third rival home ends the
// top-three race lost, with the defeat banner and page and the trial offer; the save keeps no star, the next
// mission stays locked and the coins picked up are not paid.
TEST_F(FirstRaceTest, LettingGoOfTheStickAfterTheStartLosesAtTheThirdRivalsFinishAndPaysNothing) {
    LogicGame& game = LogicGame::instance();
    Archive().pIsFirstInGame(false);
    UIPRaceMenu* hud = ShowHud();
    ASSERT_NE(hud, nullptr);
    game.DoInit();
    const uint32_t coins = Count(PlayerArchiveMgr::COIN_ITEM_ID);
    ASSERT_TRUE(RaceToTheStart());
    ScriptedRace::SetAutopilot(false);
    engine::Input::InjectStick(0.0f, 0.0f);
    ASSERT_TRUE(RaceUntil([&] { return game.mRaceOver || game.pIsReLiveUI(); }, 200.0f)) << "lap " << game.mPlayerHost->mCurLap;
    ASSERT_FALSE(game.pIsReLiveUI()) << "wrecked instead, after " << game.mTimeEscape << " s";
    EXPECT_EQ(game.mFinishGameTips, Text("Mission.TaoTai.Fail.Desc"));
    EXPECT_EQ(game.mStarCnt, 0u);
    UIPageCore* banner = UISystem::instance().GetUIPage(std::string("UIPFinishTip"));
    ASSERT_TRUE(Visible(banner));
    EXPECT_TRUE(Shown(banner, "FinishTip/Lose"));
    EXPECT_FALSE(Shown(banner, "FinishTip/Win"));

    auto result = [] { return UISystem::instance().GetUIPage<UIPFinishMission>(); };
    ASSERT_TRUE(RaceUntil([&] { return Visible(result()); }, 6.0f));
    ASSERT_TRUE(RaceUntil([&] { return Shown(result(), "ItemRoot/CtrLose"); }, 1.2f));
    EXPECT_TRUE(Visible(UISystem::instance().GetUIPage<UIPGunProbation>()));
    EXPECT_EQ(PlayerArchiveMgr::instance().GetMissionArchive(1)->mStarCnt, 0u);
    EXPECT_NE(PlayerArchiveMgr::instance().GetMissionArchive(2)->mIsLock, 0u) << "the next mission stays locked";
    EXPECT_EQ(game.mBaseCoinCnt + game.mCoin, 0u);
    EXPECT_EQ(Count(PlayerArchiveMgr::COIN_ITEM_ID), coins);
    std::printf("let go after the start: lost after %.1f s of race clock on lap %d, rank %d\n", game.mTimeEscape,
                game.mPlayerHost->mCurLap, game.mCurRank);
}

TEST_F(FirstRaceTest, AMissionLostWithoutAStarOpensTheDefeatAndTheTrialOfferThenTheFailureHelp) {
    LogicGame& game = LogicGame::instance();
    Archive().pIsFirstInGame(false);
    UIPRaceMenu* hud = ShowHud();
    ASSERT_NE(hud, nullptr);
    for (bool tried : {false, true}) {
        Archive().pIsFirstGunProbation(tried);
        game.DoInit();
        // The mode's tip card the first time, then the countdown.
        ASSERT_TRUE(RaceToTheStart()) << tried;
        game.FinishGame(false);
        auto result = [] { return UISystem::instance().GetUIPage<UIPFinishMission>(); };
        ASSERT_TRUE(RaceUntil([&] { return Visible(result()); }, 6.0f)) << tried;
        ASSERT_TRUE(RaceUntil([&] { return Shown(result(), "ItemRoot/CtrLose"); }, 1.2f));
        auto* trial = UISystem::instance().GetUIPage<UIPGunProbation>();
        auto* help = UISystem::instance().GetUIPage<UIPMissionFailHelper>();
        EXPECT_EQ(Visible(trial), !tried) << tried;
        EXPECT_EQ(Visible(help), tried) << tried;
        for (UIPageCore* page : {static_cast<UIPageCore*>(trial), static_cast<UIPageCore*>(help)})
            if (page) page->Hide();
        result()->Hide();
        game.DoDestroy();
    }
}

}  // namespace
}  // namespace race_pages_test
