// The race's set-up, its start sequence on the UI's unscaled timers, the frame order, pause and tear-down.

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "race/Car.h"
#include "race/IMissionTip.h"
#include "tests/game/race/RaceSetUpEnv.h"

namespace race_test {
namespace {

// DoInit alone is under test first: it builds the racers, gives the HUD its first values and
// counts the play, yet leaves each racer held. Frames then run to show that set-up by itself does
// not start the clock.
TEST_F(RaceSetUpTest, SetUpPutsThePlayerFirstThenTheFieldAndNothingRunsYet) {
    UseMission(1);
    LogicGame& game = LogicGame::instance();
    game.DoInit();
    ASSERT_EQ(game.mPlayersList.size(), 6u);
    EXPECT_EQ(game.mPlayersList[0], game.mPlayerHost);
    EXPECT_TRUE(game.mPlayerHost->pIsHost());
    EXPECT_EQ(game.mPlayerHost->mMainGO->Name(), "PlayerHost");
    for (size_t i = 1; i < 6; ++i) {
        // Index 0 holds the host, so the AI ids 1 to 5 match the list positions.
        EXPECT_TRUE(game.mPlayersList[i]->pIsAi());
        EXPECT_EQ(game.mPlayersList[i]->mAI_id, static_cast<int32_t>(i));
    }
    // The driver's level-1 entry gives the HP; the headlight beams are off.
    EXPECT_EQ(game.mPlayerHost->mMaxHp, 100);
    EXPECT_EQ(game.mPlayerHost->mHp, 100);
    engine::Transform* effect = game.mPlayerHost->mBodyTransform->Find("effect");
    EXPECT_FALSE(effect->Find("LFront_SheXian")->gameObject()->ActiveSelf());
    // Take empties the HUD's log as it reads it, so this is the full list of calls from set-up, in
    // order.
    EXPECT_EQ(hud->Take(), (std::vector<std::string>{"lap 0", "laps 2 JingSuSaiMode", "ctrMode 0"}));
    // The play is counted at set-up, before the race has started or finished.
    EXPECT_EQ(Archive().pMissionPlayAccCnt(), 1u);
    EXPECT_FALSE(game.mStartRace);
    for (const auto& racer : game.mPlayersList) EXPECT_TRUE(racer->mStopRace);
    float clock = 0.0f;
    // 60 frames of 0.016 s make 0.96 s, well short of the 4.1 s at which the countdown begins.
    for (int i = 0; i < 60; ++i) {
        RaceFrame();
        clock = game.mTimeEscape;
    }
    EXPECT_EQ(clock, 0.0f) << "the clock waits for the start";
}

// Each case is stepped to just before and just after a timer is due. RunUnscaled rounds to whole
// frames: 4.05 s is 253 frames (4.048 s) and 0.1 s is 6 more (4.144 s), which brackets 4.1 s. The
// countdown then takes another 3 s.
TEST_F(RaceSetUpTest, TheStartSequenceWaitsForTheModeTipOnceAndForTheFirstRacesTeaching) {
    struct Case {
        const char* what;
        bool tipSeen;
        bool firstInGame;
        std::vector<std::string> pagesAt41;
        float startAt;
    };
    const Case cases[] = {
        {"a later race counts down at 4.1 s", true, false, {}, 7.1f},
        {"the first race of a mode pauses for the tip", false, false, {"UIPMissionTip"}, -1.0f},
        {"the very first race teaches after the tip", false, true, {"UIPMissionTip"}, -1.0f},
    };
    for (const Case& c : cases) {
        UseMission(1);
        // The archive lives through all the cases, so the tip table and the first-race flag are
        // set afresh for each.
        Archive().mRaceModeTips.Clear();
        if (c.tipSeen) Archive().mRaceModeTips.Set(ERaceMode::JingSuSaiMode, 1);
        Archive().m_IsFirstInGame = c.firstInGame;
        LogicGame& game = LogicGame::instance();
        game.DoInit();
        RunUnscaled(4.05f);
        EXPECT_TRUE(shownPages.empty()) << c.what;
        // Zeroed just before 4.1 s so that saves made during set-up do not count as the tip
        // table's flush.
        store.saves = 0;
        RunUnscaled(0.1f);
        EXPECT_EQ(shownPages, c.pagesAt41) << c.what;
        // The mode is marked as seen when the card opens, not when it closes. In the first case
        // the mark is the one set above.
        EXPECT_EQ(Archive().mRaceModeTips.Find(ERaceMode::JingSuSaiMode), 1u) << c.what;
        EXPECT_EQ(store.saves, c.tipSeen ? 0 : 1) << c.what << ": the tip table is flushed";
        EXPECT_EQ(game.mPause, !c.tipSeen) << c.what;
        // Pausing sets the time scale to 0, but RaceFrame still feeds the UI unscaled time. These
        // 2 s would therefore move the start sequence on if it did not wait for the card.
        if (!c.tipSeen) {
            // A while on the tip, paused: the race stands still.
            RunUnscaled(2.0f);
            EXPECT_FALSE(game.mStartRace) << c.what;
            // Hiding the card runs the callback the race gave it through pHideFun, once. That
            // callback either resumes the race or opens the teaching page.
            CloseMissionTip();
            if (c.firstInGame) {
                EXPECT_EQ(shownPages.back(), "UIPFirstGameTeach") << c.what;
                EXPECT_TRUE(game.mPause) << c.what;
                RunUnscaled(5.0f);
                EXPECT_FALSE(game.mStartRace) << c.what << ": waits for the teaching";
                // Ending the teaching clears the first-race flag, shows the mode's float tip,
                // lifts the pause and lets the 3 s countdown begin.
                game.After_Talk({});
                EXPECT_FALSE(Archive().m_IsFirstInGame);
                EXPECT_EQ(Tips().back(), Text("Race.JingSuSai.Text")) << c.what;
            }
            EXPECT_FALSE(game.mPause) << c.what;
            // Counted from the resume: 184 frames are 2.944 s, and the 6 below make 3.04 s, so the
            // start falls between the two checks.
            RunUnscaled(2.95f);
            EXPECT_FALSE(game.mStartRace) << c.what;
            RunUnscaled(0.1f);
        } else {
            EXPECT_EQ(Tips().back(), Text("Race.JingSuSai.Text")) << c.what;
            // No pause here, so the time runs on from 4.144 s: 181 frames reach 7.04 s and 6 more
            // 7.136 s, either side of 7.1 s.
            RunUnscaled(2.9f);
            EXPECT_FALSE(game.mStartRace) << c.what;
            RunUnscaled(0.1f);
        }
        EXPECT_TRUE(game.mStartRace) << c.what;
        for (const auto& racer : game.mPlayersList) EXPECT_FALSE(racer->mStopRace) << c.what;
        std::vector<std::string> expected = {"initHpTips"};
        for (int i = 1; i <= 5; ++i) expected.push_back("initEnemyHpTips " + std::to_string(i));
        std::vector<std::string> hudCalls = hud->Take();
        // Keeps the last six calls, the player's HP tip and one for each of the five AI racers.
        // Set-up calls before them are dropped.
        hudCalls.erase(hudCalls.begin(), hudCalls.end() - 6);
        EXPECT_EQ(hudCalls, expected) << c.what;
        NextRace();
    }
}

TEST_F(RaceSetUpTest, ATimeLimitTipShowsWholeMinutesAndTwoDigitSeconds) {
    const std::pair<float, const char*> cases[] = {{125.0f, "2 05"}, {130.0f, "2 10"}, {59.0f, "0 59"}, {60.0f, "1 00"}};
    UseMission(6);
    const float shipped = pCfg()->mDeadline;
    for (auto [deadline, shown] : cases) {
        UseMission(6);
        pCfg()->mDeadline = deadline;
        // Marked as seen so that the card does not pause the race before the float tip appears.
        Archive().mRaceModeTips.Set(ERaceMode::XianShiSaiMode, 1);
        LogicGame::instance().DoInit();
        EXPECT_EQ(LogicGame::instance().mPlayersList.size(), 1u) << "no AI in a time-limit race";
        RunUnscaled(4.2f);
        std::string minutes = shown;
        // "2 05" splits into "05" from index 2 on and "2" from the first character, so the minutes
        // must be a single digit.
        std::string seconds = minutes.substr(2);
        minutes.resize(1);
        EXPECT_EQ(Tips().back(), TextSystem::instance().pGameText().GetData("Race.XianShiSai.Text", minutes, seconds))
            << deadline;
        // Exact equality holds because the limit is shown with the tip, before the race clock
        // starts to run it down.
        EXPECT_EQ(hud->limitTime, deadline);
        NextRace();
    }
    // The table is shared by every test of the process.
    UseMission(6);
    pCfg()->mDeadline = shipped;
}

TEST_F(RaceSetUpTest, TheVeryFirstRaceOfAnyModeCountsDownWithItsModesTipAndATimeLimitsClock) {
    // A limitTime of -1 means that the HUD is never given a limit in that mode.
    struct Case {
        uint32_t mission;
        std::string tip;
        float limitTime;
    };
    const Case cases[] = {
        {1, Text("Race.JingSuSai.Text"), -1.0f},
        {8, Text("Race.TaoTaiSai.Text"), 25.0f},
        {10, Text("Race.DuiKangSai.Text"), -1.0f},
        {6, TextSystem::instance().pGameText().GetData("Race.XianShiSai.Text", "2", "05"), 125.0f},
    };
    for (const Case& c : cases) {
        UseMission(c.mission);
        Archive().mRaceModeTips.Clear();
        Archive().m_IsFirstInGame = true;
        // One FakeHud serves all four cases, so an earlier case's limit would otherwise still be
        // there.
        hud->limitTime = -1.0f;
        LogicGame& game = LogicGame::instance();
        game.DoInit();
        RunUnscaled(4.2f);
        CloseMissionTip();
        ASSERT_EQ(shownPages.back(), "UIPFirstGameTeach") << c.mission;
        game.After_Talk({});
        EXPECT_EQ(Tips().back(), c.tip) << c.mission;
        // About 3.1 s from the end of the teaching, just past the 3 s countdown. The limit has
        // lost only about 0.1 s by then, within the 0.2 s tolerance below.
        RunUnscaled(3.1f);
        ASSERT_TRUE(game.mStartRace) << c.mission;
        // The elimination's first interval is set at the start, the time limit's with the tip; both then run.
        EXPECT_NEAR(hud->limitTime, c.limitTime, 0.2f) << c.mission;
        RunUnscaled(2.0f);
        EXPECT_FALSE(game.mRaceOver) << c.mission << " is still on";
        EXPECT_EQ(calls.end(), std::find(calls.begin(), calls.end(), "FinishGame lose")) << c.mission;
        if (c.mission == 6) {
            // The deadline falls by the same scaled time that the race clock gains: after about
            // 2.1 s of racing it is near 122.9.
            EXPECT_NEAR(game.mDeadline, 125.0f - game.mTimeEscape, 0.05f);
        }
        NextRace();
        // NextRace leaves the fixture's log of race ends and sounds alone, so it is emptied here
        // for the next case's search.
        calls.clear();
    }
}

TEST_F(RaceSetUpTest, TheClockRunsOnlyWhileRacingAndStandsStillWhilePaused) {
    UseMission(1);
    Archive().mRaceModeTips.Set(ERaceMode::JingSuSaiMode, 1);
    LogicGame& game = LogicGame::instance();
    game.DoInit();
    RunUnscaled(7.2f);
    ASSERT_TRUE(game.mStartRace);
    float before = game.mTimeEscape;
    for (int i = 0; i < 50; ++i) RaceFrame();
    EXPECT_NEAR(game.mTimeEscape - before, 50 * kDt, 1e-3f);
    game.PauseGame(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Vector3 at = game.mPlayerHost->mRigidbodyTransform->Position();
    before = game.mTimeEscape;
    // The engine and UI still step, but the race logic gets a delta of 0, so the clock and
    // position can be compared exactly.
    for (int i = 0; i < 50; ++i) RaceFrame();
    EXPECT_EQ(game.mTimeEscape, before);
    EXPECT_EQ(game.mPlayerHost->mRigidbodyTransform->Position(), at);
    game.PauseGame(false);
    RaceFrame();
    EXPECT_GT(game.mTimeEscape, before);
}

TEST_F(RaceSetUpTest, TearDownDestroysEveryRacerAndKeepsTheRingAndResults) {
    UseMission(1);
    LogicGame& game = LogicGame::instance();
    game.DoInit();
    game.mCoin = 7;
    // A copy of the list keeps the racers alive after DoDestroy empties the game's own, so their
    // released objects can be checked.
    std::vector<std::shared_ptr<NPC>> racers = game.mPlayersList;
    game.DoDestroy();
    EXPECT_TRUE(game.mPlayersList.empty());
    EXPECT_FALSE(game.mPlayerHost);
    for (const auto& racer : racers) EXPECT_FALSE(racer->mMainGO);
    EXPECT_EQ(game.mCheckPointList.size(), static_cast<size_t>(kRingCheckPoints));
    EXPECT_EQ(game.mCoin, 7u);
    // The fixture's TearDown calls DoDestroy again as well, so repeating it must do no harm.
    game.DoDestroy();
    EXPECT_TRUE(game.mPlayersList.empty()) << "a second tear-down finds nothing";
}

TEST_F(RaceSetUpTest, ReplayPutsTheTrialGunInAndEntersTheRaceAgainThroughTheMidState) {
    std::vector<std::string> states;
    // Replaces this one hook; the recorders that the fixture installed for the race's ends stay in
    // place.
    RaceHooks::Current().changeGameState = [&states](const std::string& state) { states.push_back(state); };
    UseMission(1);
    LogicGame& game = LogicGame::instance();
    game.DoInit();
    game.mIfRequestGunProbation = true;
    game.RestartGame();
    EXPECT_TRUE(game.mIfProbationGun);
    // The player's own gun id is kept aside while the archive's current gun becomes the trial one.
    EXPECT_EQ(game.mTrueGunId, 30001u);
    EXPECT_EQ(Archive().mCurGunId, 30007u);
    EXPECT_TRUE(game.mPlayersList.empty());
    EXPECT_EQ(hud->Take().back(), "hide");
    EXPECT_EQ(states, (std::vector<std::string>{"GSReRaceMid"}));
    // The race state sets the same mission up again: the trial gun at level 10 (40 x 1.05^9).
    game.DoInit();
    ASSERT_EQ(game.mPlayersList.size(), 6u);
    EXPECT_EQ(game.mCurMissionInfo->mItemId, 1u);
    EXPECT_NEAR(game.mPlayerHost->mMaxSpeed, 62.05f, 0.01f);
    EXPECT_FALSE(game.mIfRequestGunProbation) << "the request is used up";
}

TEST_F(RaceSetUpTest, ATemplateOfFewerThanThreeCheckPointsGoesBackToTheChooseScreen) {
    std::vector<std::string> states;
    RaceHooks::Current().changeGameState = [&states](const std::string& state) { states.push_back(state); };
    for (uint32_t mission : {1u, 1000u}) {
        UseMission(mission);
        // Replaces the 72-point ring from SetUp with 2 points, one below the minimum of 3.
        ReadCircleCheckPoints(2, 50.0f);
        LogicGame::instance().DoInit();
        EXPECT_TRUE(LogicGame::instance().mPlayersList.empty());
    }
    // The mission decides the way back: mission 1 leads to the mission screen and mission 1000 to
    // the endless one.
    EXPECT_EQ(states, (std::vector<std::string>{"GSMissionChoose", "GSEndlessChoose"}));
}

TEST_F(RaceSetUpTest, TheTracksArrowStripsRunAndWrapEveryFrameAndABackwardTrackMirrorsThem) {
    auto strip = [](float offset) {
        engine::GameObject* go = engine::GameObject::Create("Strip");
        // The race finds the strips by this tag, so they must exist before DoInit.
        go->SetTag("ZhiShiUVx");
        std::shared_ptr<engine::Material> material = go->AddComponent<engine::MeshRenderer>()->GetMaterial();
        material->mainTextureOffset = {offset, 0.0f};
        return material;
    };
    std::shared_ptr<engine::Material> forward = strip(0.5f);
    UseMission(1);
    LogicGame& game = LogicGame::instance();
    game.DoInit();
    EXPECT_EQ(forward->mainTextureOffset.x, 0.5f);
    game.DoUpdate(0.1f);
    // The strip moves 2 units a second, so 0.1 s takes 0.5 to 0.7, even though the start sequence
    // has not run.
    EXPECT_NEAR(forward->mainTextureOffset.x, 0.7f, 1e-5f);
    forward->mainTextureOffset.x = 1.05f;
    game.DoUpdate(0.1f);
    // The frame that wraps does not also advance: 1.05 becomes 0.05, not 0.25.
    EXPECT_NEAR(forward->mainTextureOffset.x, 0.05f, 1e-5f) << "past 1 it steps back by 1";
    NextRace();

    // Mission 2 runs the track backward: every strip starts from 0, mirrored, and runs on.
    std::shared_ptr<engine::Material> backward = strip(0.5f);
    // Read before set-up, which flips the sign of the scale on a backward track.
    float scale = backward->mainTextureScale.x;
    UseMission(2);
    game.DoInit();
    EXPECT_EQ(backward->mainTextureOffset.x, 0.0f);
    EXPECT_EQ(backward->mainTextureScale.x, -scale);
    game.DoUpdate(0.1f);
    EXPECT_NEAR(backward->mainTextureOffset.x, 0.2f, 1e-5f);
    EXPECT_EQ(game.matZhiShiUVx, backward);
}

}  // namespace
}  // namespace race_test
