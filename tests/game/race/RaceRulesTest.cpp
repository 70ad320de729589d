// The rules of the race modes: the AI field's speeds, ranking without traffic, the elimination's
// intervals, traffic and its removal, the challenge points and the rank tip's first half second.

#include "data/StaticDef.h"
#include "race/AiCar.h"
#include "race/LogicEndless.h"
#include "tests/game/race/RaceSetUpEnv.h"

namespace race_test {
namespace {

// StartRace gives a running race on a fixed grid, and the tests then move racers by writing lap
// and checkpoint directly. Many set the traffic limit PingminCheMaxCnt to 0, so that no extra car
// changes the list they count.
class RaceRulesTest : public RaceSetUpTest {
protected:
    void TearDown() override {
        // The limit is static and outlives a test. Restoring it here also covers a test that a
        // failed ASSERT leaves before its own restore.
        StaticDef::PingminCheMaxCnt = 5;
        RaceSetUpTest::TearDown();
    }

    /// Set up a race of the mission and start it at once, without the start sequence.
    void StartRace(uint32_t mission) {
        UseMission(mission);
        LogicGame& game = LogicGame::instance();
        game.DoInit();
        UISystem::pUIBlockOP().DoDestroy();
        // The field in its lanes behind the line, as on a real grid.
        std::vector<std::shared_ptr<NPC>> ai = AiRacers();
        const float lanes[] = {0, 5, -5, 9, -9};
        // Each AI racer stands one checkpoint behind the one before it, the first at
        // kRingCheckPoints - 2. The table has five lanes, so the field must not hold more than
        // five AI racers.
        for (size_t i = 0; i < ai.size(); ++i) PlaceAt(*ai[i], kRingCheckPoints - 2 - static_cast<int32_t>(i), -lanes[i]);
        // Called directly in place of the start sequence, whose block was just destroyed.
        game.OnBlockOPFinishToStart({});
        // Drops the calls the HUD recorded during the start, so a test sees only what its own
        // frames cause.
        hud->Take();
    }

    /// Every racer stands where it is.
    static void StopAll() {
        for (const auto& racer : LogicGame::instance().mPlayersList) racer->StopEngineNow();
    }

    // Returns a copy in list order. Its pointers stay valid for the caller even when a racer
    // leaves the race's list.
    static std::vector<std::shared_ptr<NPC>> AiRacers() {
        std::vector<std::shared_ptr<NPC>> ai;
        for (const auto& racer : LogicGame::instance().mPlayersList)
            if (racer->pIsAi()) ai.push_back(racer);
        return ai;
    }
};

TEST_F(RaceRulesTest, TheAiFieldTakesTheMissionsSpeedFactorAndTheDuelRivalItsHp) {
    const float base[] = {42.3f, 50.5f, 52.0f, 49.0f, 56.0f};
    struct Case {
        uint32_t mission;
        ERaceMode mode;
        float factor;
    };
    // Mission 1: 1 + 0.018 (1 - 10); 13: 1 + 0.015 (13 - 1); 10: 1.
    for (Case c : {Case{1, ERaceMode::JingSuSaiMode, 0.838f}, Case{13, ERaceMode::JingSuSaiMode, 1.18f},
                   Case{10, ERaceMode::JingSuSaiMode, 1.0f}}) {
        UseMission(c.mission);
        // The mode is forced after UseMission and before DoInit builds the field. This is how
        // mission 10, a duel by itself, gets five AI racers in the loop and only one further down.
        LogicGame::instance().mRaceMode = c.mode;
        LogicGame::instance().DoInit();
        std::vector<std::shared_ptr<NPC>> ai = AiRacers();
        ASSERT_EQ(ai.size(), 5u) << c.mission;
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(ai[i]->mMaxSpeed, base[i] * c.factor, 1e-3f) << c.mission << " AI " << i + 1;
            EXPECT_EQ(ai[i]->firstMaxSpeed, ai[i]->mMaxSpeed);
            // The walking speed is linear in the mission number: 12.0 for mission 1 and 13.464 for
            // mission 13.
            EXPECT_NEAR(ai[i]->mWalkSpeed, 0.122f * c.mission + 11.878f, 1e-4f);
            EXPECT_EQ(ai[i]->mHp, 100);
        }
        // A worked figure for mission 1: 42.3 x 0.838 = 35.447.
        EXPECT_NEAR(ai[0]->mMaxSpeed, c.mission == 1 ? 35.447f : ai[0]->mMaxSpeed, 1e-3f);
        NextRace();
    }
    UseMission(10);
    LogicGame& game = LogicGame::instance();
    game.DoInit();
    std::vector<std::shared_ptr<NPC>> ai = AiRacers();
    ASSERT_EQ(ai.size(), 1u) << "a duel has one rival";
    EXPECT_EQ(ai[0]->mMaxHp, 300) << "mission 10 is a multiple of 10";
    EXPECT_EQ(ai[0]->mHp, 300);
    EXPECT_FLOAT_EQ(ai[0]->mMaxSpeed, 54.0f);
    EXPECT_EQ(ai[0]->mAiCPOffset, 0.0f);
    // One unit past the checkpoint two on from the player's.
    const CheckPoint& cp = *game.mPlayerHost->GetNextCP(1);
    EXPECT_LT(Vector3::Distance(ai[0]->mRigidbodyTransform->Position(), cp.GetPoint() + cp.GetDirection()), 0.01f);
}

TEST_F(RaceRulesTest, TrafficIsNeverRankedAndTheLastOneIsTheLaterOfLevelRacers) {
    StartRace(1);
    LogicGame& game = LogicGame::instance();
    for (const auto& racer : game.mPlayersList) {
        racer->mCurLap = 1;
        racer->mCurCPId = 20;
    }
    auto traffic = NPC::Create<AiCar>(true, nullptr);
    game.mPlayersList.push_back(traffic);
    // On lap 0 this car would be last by far if it were ranked. The list has seven entries, but
    // the count must stay at 6.
    traffic->mCurLap = 0;
    int32_t rank = 0, count = 0;
    game.CalculateRanking(rank, count, nullptr);
    EXPECT_EQ(count, 6);
    // All level (the distances from the same checkpoint differ only by the grid): move everyone onto it.
    for (const auto& racer : game.mPlayersList) PlaceAt(*racer, 20);
    game.CalculateRanking(rank, count, nullptr);
    EXPECT_EQ(rank, 6) << "level racers all take the worst rank";
    int32_t ranked = 0;
    // Index 5 is the last real racer, with the traffic behind it at index 6.
    EXPECT_EQ(game.GetLastOne(ranked), game.mPlayersList[5]) << "the later of level racers";
    EXPECT_EQ(ranked, 6);
    // One checkpoint back is enough to break the tie, so the racer in the middle of the list is
    // now last.
    game.mPlayersList[2]->mCurCPId = 19;
    EXPECT_EQ(game.GetLastOne(ranked), game.mPlayersList[2]);
}

TEST_F(RaceRulesTest, ARankChangeInTheFirstHalfSecondShowsNoTipAndGivesNoCombo) {
    StaticDef::PingminCheMaxCnt = 0;
    StartRace(1);
    StaticDef::PingminCheMaxCnt = 5;
    // With all racers standing, only the laps written by jump can change the ranking.
    StopAll();
    LogicGame& game = LogicGame::instance();
    NPC& player = *game.mPlayerHost;
    // Put the player last, then first, before and after 0.5 s of race clock.
    auto jump = [&](int32_t lap) {
        player.mCurLap = lap;
        RaceFrame();
    };
    // Lap -1 puts the player behind the whole field and lap 5 ahead of it, one frame each, so both
    // changes fall within the first half second.
    jump(-1);
    jump(5);
    EXPECT_LT(game.mTimeEscape, 0.5f);
    EXPECT_EQ(game.mCurRank, 1);
    EXPECT_TRUE(hud->Take().empty()) << "no rank tip yet";
    EXPECT_FALSE(game.mIsBeginCombo);
    while (game.mTimeEscape <= 0.5f) RaceFrame();
    jump(-1);
    jump(5);
    // Exactly these two tips: the changes made before 0.5 s are not shown late.
    EXPECT_EQ(hud->Take(), (std::vector<std::string>{"rankTip 6", "rankTip 1"}));
    EXPECT_TRUE(game.mIsBeginCombo) << "passing others extends the combo";
}

TEST_F(RaceRulesTest, EliminationFirstWaitsTheDeadlinePlusFiveThenRemovesTheLastEachInterval) {
    StaticDef::PingminCheMaxCnt = 0;
    StartRace(8);
    LogicGame& game = LogicGame::instance();
    // The mission's own deadline of 20 plus the 5 seconds granted once at the start.
    EXPECT_FLOAT_EQ(game.mDeadline, 25.0f);
    // The player leads by a lap; the AI racers stand.
    StopAll();
    // Being a lap or more ahead keeps the player from ever being the last one, so each interval
    // removes an AI racer.
    game.mPlayerHost->mCurLap = 5;
    std::vector<std::string> tips;
    float firstTipAt = -1.0f;
    float firstRemovalAt = -1.0f;
    // The limit of 30 s ends the loop even if nobody is removed, and the checks below then fail
    // instead of the test hanging.
    while (game.mPlayersList.size() == 6 && game.mTimeEscape < 30.0f) {
        RaceFrame();
        for (const std::string& call : hud->Take()) {
            if (call == "taoTai 1 0 0") firstTipAt = game.mTimeEscape;
            if (call.rfind("taoTai 3", 0) == 0) tips.push_back(call);
        }
    }
    firstRemovalAt = game.mTimeEscape;
    EXPECT_NEAR(firstTipAt, 5.0f, kDt);
    EXPECT_NEAR(firstRemovalAt, 25.0f, kDt);
    EXPECT_EQ(tips, (std::vector<std::string>{"taoTai 3 0 6"}));
    EXPECT_FLOAT_EQ(game.mDeadline, 20.0f) << "then every mission deadline";
    // Four more intervals: the last leaves two racers and the player wins.
    while (!game.mRaceOver && game.mTimeEscape < 200.0f) RaceFrame();
    EXPECT_EQ(game.mPlayersList.size(), 1u);
    // One interval of 25 s and four of 20 s make 105 s. The tolerance allows one frame for each of
    // the five.
    EXPECT_NEAR(game.mTimeEscape, 105.0f, 5 * kDt);
    EXPECT_EQ(Finishes(), (std::vector<std::string>{"FinishGame win"}));
    EXPECT_EQ(game.mFinishGameTips, Text("Mission.TaoTai.Finish.Desc_1"));
    StaticDef::PingminCheMaxCnt = 5;
}

TEST_F(RaceRulesTest, EliminatedThePlayerLosesWithFourOrMoreLeftAndWinsWithThreeOrTwo) {
    StaticDef::PingminCheMaxCnt = 0;
    // The number left includes the player, who is last in each row. Being last of three or two is
    // still a podium place and wins, with a text of its own for each.
    for (auto [left, result, tips] : {std::tuple{6, "FinishGame lose", "Mission.TaoTai.Fail.Desc"},
                                      std::tuple{4, "FinishGame lose", "Mission.TaoTai.Fail.Desc"},
                                      std::tuple{3, "FinishGame win", "Mission.TaoTai.Finish.Desc_3"},
                                      std::tuple{2, "FinishGame win", "Mission.TaoTai.Finish.Desc_2"}}) {
        StartRace(8);
        LogicGame& game = LogicGame::instance();
        while (static_cast<int>(game.mPlayersList.size()) > left) {
            // The racer is destroyed while the list still holds it, and only then taken off.
            game.mPlayersList.back()->DoDestroy();
            game.mPlayersList.pop_back();
        }
        // The AI racers are put ahead by laps, which makes the player the one to be eliminated.
        for (const auto& racer : AiRacers()) racer->mCurLap = 3;
        // Shorter than a frame, so the next RaceFrame already passes the deadline.
        game.mDeadline = 0.001f;
        calls.clear();
        RaceFrame();
        EXPECT_EQ(Finishes(), (std::vector<std::string>{result})) << left;
        EXPECT_EQ(game.mFinishGameTips, Text(tips)) << left;
        NextRace();
    }
    StaticDef::PingminCheMaxCnt = 5;
}

TEST_F(RaceRulesTest, ATimeLimitRaceIsLostWhenTheDeadlinePasses) {
    UseMission(6);
    LogicGame& game = LogicGame::instance();
    game.DoInit();
    Archive().mRaceModeTips.Set(ERaceMode::XianShiSaiMode, 1);
    // Unlike StartRace, this test lets the real start sequence run. The deadline is known after
    // 4.2 s, and the race has started by 7.2 s.
    RunUnscaled(4.2f);
    EXPECT_FLOAT_EQ(game.mDeadline, 125.0f);
    RunUnscaled(3.0f);
    ASSERT_TRUE(game.mStartRace);
    // Cuts the 125 s short, so the loss comes within the 5 s cap of the loop.
    game.mDeadline = 0.5f;
    calls.clear();
    while (!game.mRaceOver && game.mTimeEscape < 5.0f) RaceFrame();
    EXPECT_EQ(Finishes(), (std::vector<std::string>{"FinishGame lose"}));
    EXPECT_EQ(game.mFinishGameTips, Text("Mission.TaoTai.Fail.Desc"));
    EXPECT_NEAR(hud->limitTime, 0.0f, 0.1f);
}

TEST_F(RaceRulesTest, TrafficComesEveryFourSecondsUpToTheLimitAheadOfThePlayer) {
    StartRace(1);
    LogicGame& game = LogicGame::instance();
    auto traffic = [&] {
        int n = 0;
        for (const auto& racer : game.mPlayersList) n += racer->pIsPingminChe() ? 1 : 0;
        return n;
    };
    // The countdown ran from the set-up: the first car comes at once.
    RaceFrame();
    ASSERT_EQ(traffic(), 1);
    const NPC& car = *game.mPlayersList.back();
    // The car appears eleven checkpoints ahead, as GetNextCP(1) is already two on.
    EXPECT_EQ(car.mCurCPId, game.mPlayerHost->GetNextCP(10)->mId);
    EXPECT_GE(car.mMaxSpeed, 28.0f);
    EXPECT_LE(car.mMaxSpeed, 33.0f);
    EXPECT_FALSE(car.mStopRace);
    // 245 frames stay short of the 4 s interval and the ten after them go past it.
    for (int i = 0; i < 245; ++i) RaceFrame();
    EXPECT_EQ(traffic(), 1) << "4 s not passed yet";
    for (int i = 0; i < 10; ++i) RaceFrame();
    EXPECT_EQ(traffic(), 2);
    EXPECT_EQ(game.mPingminCheCnt, 2);
    NextRace();

    // The tuning page lowers the limit to 0 and not below: no traffic at all.
    StaticDef::PingminCheMaxCnt = 1;
    // Lowered twice from 1: the first call gives 0 and the second must leave it there.
    game.ChangePmcMaxCnt(false);
    game.ChangePmcMaxCnt(false);
    EXPECT_EQ(StaticDef::PingminCheMaxCnt, 0);
    StartRace(1);
    for (int i = 0; i < 300; ++i) RaceFrame();
    EXPECT_EQ(traffic(), 0);
    NextRace();
    game.ChangePmcMaxCnt(true);
    EXPECT_EQ(StaticDef::PingminCheMaxCnt, 1);

    // A spawn point past the lap line carries the player's lap + 1.
    StaticDef::PingminCheMaxCnt = 5;
    game.mTimeToCreatePingminChe = 0.0f;
    StartRace(1);
    // Eleven on from kRingCheckPoints - 3 is 8 past the end of the ring, so the car lands on
    // checkpoint 8 of the next lap, with lap 2 + 1 = 3.
    PlaceAt(*game.mPlayerHost, kRingCheckPoints - 3);
    game.mPlayerHost->mCurLap = 2;
    RaceFrame();
    ASSERT_EQ(traffic(), 1);
    EXPECT_EQ(game.mPlayersList.back()->mCurCPId, 8);
    EXPECT_EQ(game.mPlayersList.back()->mCurLap, 3);
    EXPECT_EQ(game.mPlayersList.back()->mDelayDestroyPingminChe, 0.0f) << "so it is not behind the player";
}

TEST_F(RaceRulesTest, TrafficThreeSecondsBehindThePlayerIsRemovedAndTheOthersDriveOn) {
    StartRace(1);
    LogicGame& game = LogicGame::instance();
    RaceFrame();
    std::shared_ptr<NPC> car = game.mPlayersList.back();
    ASSERT_TRUE(car->pIsPingminChe());
    // With the limit at 1 this car fills it, so no other one joins while its three seconds run.
    StaticDef::PingminCheMaxCnt = 1;
    car->StopEngineNow();
    // One lap more for the player puts the standing car behind, which starts its removal time.
    game.mPlayerHost->mCurLap = car->mCurLap + 1;
    int frames = 0;
    // The test's own pointer keeps the car readable after it has left the list. The cap of 400
    // frames ends the loop if it is never removed.
    while (car->mMainGO && frames < 400) {
        RaceFrame();
        ++frames;
    }
    StaticDef::PingminCheMaxCnt = 5;
    EXPECT_NEAR(frames * kDt, 3.0f, 2 * kDt);
    EXPECT_EQ(std::count(game.mPlayersList.begin(), game.mPlayersList.end(), car), 0);
    EXPECT_EQ(game.mPingminCheCnt, 0);
    EXPECT_EQ(game.mPlayersList.size(), 6u);
}

TEST_F(RaceRulesTest, ChallengePointsAreMultipliedByTheMapAndCutOnlyInAnEndlessRun) {
    LogicEndless& endless = LogicEndless::instance();
    // A reference to the run's own score, so the assignments below reset the real value and not a
    // copy.
    uint32_t& score = endless.mCurScore;
    score = 0;
    endless.pSelectedMapId(2);
    LogicGame& game = LogicGame::instance();
    UseMission(1000);
    game.SetEndlessScore(3, 0);
    EXPECT_EQ(score, 393u) << "3 x 131.3 = 393.9, cut";
    EXPECT_EQ(hud->endlessScore, 393u);
    // The points are cut after the multiplication, as for map 2. Map 4 has no multiplier and gives
    // 0.
    for (auto [m, points] : {std::pair{1, 303u}, std::pair{3, 483u}, std::pair{4, 0u}}) {
        endless.pSelectedMapId(m);
        score = 0;
        game.SetEndlessScore(3, 0);
        EXPECT_EQ(score, points) << m;
    }
    endless.pSelectedMapId(1);
    score = 0;
    game.mRaceOver = true;
    game.SetEndlessScore(3, 0);
    EXPECT_EQ(score, 0u) << "not after the finish";
    game.mRaceOver = false;
    UseMission(1);
    game.SetEndlessScore(3, 0);
    EXPECT_EQ(score, 0u) << "not in a mission";
}

/// An AI racer that counts its steps.
class CountingAi : public AiCar {
public:
    CountingAi(CreateKey key, bool isPingminChe, const std::shared_ptr<NPC>& prev) : AiCar(key, isPingminChe, prev) {}
    void DoUpdate(float deltaTime) override {
        // Counted before the base step, so a step counts whatever the base class does with the car
        // in it.
        ++ticks;
        AiCar::DoUpdate(deltaTime);
    }
    int ticks = 0;
};

TEST_F(RaceRulesTest, ACarRemovedDuringItsOwnStepLeavesTheListAfterTheTickAndEveryOtherRacerStepsOnce) {
    StaticDef::PingminCheMaxCnt = 0;
    StartRace(1);
    LogicGame& game = LogicGame::instance();
    // The two counting racers stand directly before and after the traffic car in the list, so a
    // skipped or repeated step on either side would show.
    auto before = Join(NPC::Create<CountingAi>(false, nullptr));
    auto traffic = Join(NPC::Create<AiCar>(true, nullptr));
    auto after = Join(NPC::Create<CountingAi>(false, nullptr));
    PlaceAt(*before, 20);
    PlaceAt(*traffic, 21);
    PlaceAt(*after, 22);
    traffic->mStopRace = false;
    // Set by hand because the car was created directly. Its removal must bring the number back to
    // 0.
    game.mPingminCheCnt = 1;
    // Its tumble ends within this frame's step, and the end takes it off the race.
    traffic->mFangunTimeToDestroyPingminChe = kDt / 2.0f;
    size_t count = game.mPlayersList.size();
    RaceFrame();
    EXPECT_EQ(before->ticks, 1);
    // Erasing the car in the middle of the loop would move this racer into its place, and the loop
    // would then pass over it.
    EXPECT_EQ(after->ticks, 1) << "the racer behind it in the list is not skipped";
    EXPECT_FALSE(traffic->mMainGO);
    EXPECT_EQ(std::count(game.mPlayersList.begin(), game.mPlayersList.end(), traffic), 0);
    EXPECT_EQ(game.mPlayersList.size(), count - 1);
    EXPECT_EQ(game.mPingminCheCnt, 0);
    // A second frame shows that the shortened list is stepped normally, once for each racer.
    RaceFrame();
    EXPECT_EQ(before->ticks, 2);
    EXPECT_EQ(after->ticks, 2);
}

}  // namespace
}  // namespace race_test
