/*
 * Puts racers across the start line of a ring of 12 checkpoints and checks what the lap change
 * sets off: HUD calls, sounds, float tips and the end of the race. Nothing is driven: a test sets
 * a racer's lap and checkpoint, places it on the ring and calls UpdateCurCheckPointId, which does
 * the rest before it returns. The results are read from the recorders hud and calls, the float
 * tips and LogicGame. LogicGame is shared, so a test that runs several missions resets it after
 * each and puts the HUD and the checkpoints back.
 */
#include "race/AiCar.h"
#include "tests/game/race/RaceTestEnv.h"

namespace race_test {
namespace {

// The checkpoints and RingPoint must be given the same size, or the racers would be placed off the
// ring.
constexpr float kCircle = 50.0f;

class LapEventTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // One checkpoint every 30 degrees: a racer at 15 degrees coming from checkpoint 11 crosses the line.
        ReadCircleCheckPoints(12, kCircle);
    }

    /// Move a racer from checkpoint 11 over the line, just past it by degrees.
    static void CrossTheLine(NPC& racer, float degrees = 15.0f) {
        // Checkpoint i covers 30i to 30i + 30 degrees, so degrees has to lie between 0 and 30: at
        // 15 the racer goes from checkpoint 11 to 0, which counts as one lap forward.
        racer.mCurCPId = 11;
        racer.mRigidbodyTransform->SetPosition(RingPoint(degrees, kCircle));
        racer.UpdateCurCheckPointId();
    }

    std::shared_ptr<TestCar> Player(int32_t lap) {
        auto player = Join(NPC::Create<TestCar>());
        player->mCurLap = lap;
        return player;
    }

    std::shared_ptr<AiCar> Ai(int32_t lap, bool traffic = false) {
        auto racer = Join(NPC::Create<AiCar>(traffic, nullptr));
        racer->mCurLap = lap;
        // Cleared so that a true value later can only come from the crossing.
        racer->mStopRace = false;
        return racer;
    }
};

TEST_F(LapEventTest, ThePlayersLapShowsTheLapTimeAndBannerFromLapTwoAndDecidesTheFinish) {
    struct Case {
        const char* what;
        uint32_t mission;
        int32_t totalLap;  // -1: the mission's
        int32_t lapBefore;
        int32_t rank;
        std::vector<std::string> hud;
        std::vector<std::string> calls;
        const char* tips;
    };
    // Mission 1 has 2 laps: lapBefore 1 gives lap 2, the last, with its banner, and lapBefore 2
    // gives lap 3, past the total, so the rank decides. Rank 3 still wins and rank 4 loses. With a
    // total of 0 even lap 6 ends nothing.
    const Case cases[] = {
        {"the first crossing makes lap 1", 1, -1, 0, 1, {"lap 1"}, {}, ""},
        {"lap 2 of 2", 1, -1, 1, 1, {"lapTime 12.500000", "lastRound", "lap 2"}, {"sound lapfinish"}, ""},
        {"speed race in rank 3 wins", 1, -1, 2, 3, {"lapTime 12.500000", "lastRound", "lap 3", "hide"},
         {"sound lapfinish", "FinishGame win", "sound Win"}, "Mission.Top3.Desc"},
        {"speed race in rank 4 loses", 1, -1, 2, 4, {"lapTime 12.500000", "lastRound", "lap 3", "hide"},
         {"sound lapfinish", "FinishGame lose", "sound Lose"}, "Mission.TaoTai.Fail.Desc"},
        {"a duel is won", 3, -1, 2, 2, {"lapTime 12.500000", "lastRound", "lap 3", "hide"},
         {"sound lapfinish", "FinishGame win", "sound Win"}, "Mission.Top1.Desc"},
        {"a time limit is won", 4, -1, 2, 1, {"lapTime 12.500000", "lastRound", "lap 3", "hide"},
         {"sound lapfinish", "FinishGame win", "sound Win"}, "Mission.Xianshi.Desc"},
        {"an endless run ends", 1000, -1, 3, 6, {"lapTime 12.500000", "lastRound", "lap 4", "hide"},
         {"sound lapfinish", "FinishEndless", "sound Win"}, "Mission.Upload.Desc"},
        {"elimination: no banner, no finish", 5, -1, 2, 1, {"lapTime 12.500000", "lap 3"}, {"sound lapfinish"}, ""},
        {"no laps to drive never finish", 1, 0, 5, 1, {"lapTime 12.500000", "lastRound", "lap 6"}, {"sound lapfinish"},
         ""},
    };
    for (const Case& c : cases) {
        UseMission(c.mission);
        LogicGame& game = LogicGame::instance();
        if (c.totalLap >= 0) game.mTotalLap = c.totalLap;
        // Rank and time are set by hand, since no frame runs that could work them out; 12.5 comes
        // back in the HUD's lapTime entry.
        game.mCurRank = c.rank;
        game.mTimeEscape = 12.5f;
        game.mFinishGameTips.clear();
        auto player = Player(c.lapBefore);
        // Taking the HUD's entries empties its record, so what setting up the case left there is
        // not compared with the crossing's own calls.
        hud->Take();
        calls.clear();

        CrossTheLine(*player);
        EXPECT_EQ(player->mCurLap, c.lapBefore + 1) << c.what;
        EXPECT_EQ(hud->Take(), c.hud) << c.what;
        EXPECT_EQ(calls, c.calls) << c.what;
        // An empty key stands for no finish text; it must not be looked up as a text.
        EXPECT_EQ(game.mFinishGameTips, *c.tips ? Text(c.tips) : "") << c.what;
        // The next case needs the HUD and the ring again after the reset. The instance is fetched
        // anew, and the reference game is not used past this point.
        ResetRace();
        LogicGame::instance().mUIPage = hud;
        ReadCircleCheckPoints(12, kCircle);
    }
}

TEST_F(LapEventTest, InASpeedRaceTheFirstTwoAiFinishersRaiseATipAndTheThirdLosesTheRace) {
    UseMission(1);
    auto player = Player(2);
    // The player is on lap 2 at checkpoint 5, behind the four rivals at checkpoint 10, so it can't
    // take a place among the first three.
    player->mCurCPId = 5;
    player->mRigidbodyTransform->SetPosition(RingPoint(155, kCircle));
    std::shared_ptr<AiCar> ai[] = {Ai(2), Ai(2), Ai(2), Ai(2)};
    for (auto& racer : ai) {
        racer->mCurCPId = 10;
        racer->mRigidbodyTransform->SetPosition(RingPoint(305, kCircle));
    }
    // Each finisher crosses a little short of the one before, so it ranks behind.
    const float past[] = {25.0f, 20.0f, 15.0f};
    for (int i = 0; i < 3; ++i) {
        CrossTheLine(*ai[i], past[i]);
        EXPECT_EQ(ai[i]->mCurLap, 3);
        EXPECT_TRUE(ai[i]->mStopRace) << "finished AI racer " << i << " stops";
        int32_t rank = 0, count = 0;
        // Lap 3 puts a finisher ahead of those still on lap 2, and among finishers the distance
        // past the line decides: 25 degrees ranks before 20, and 20 before 15. The count of 5 is
        // the player and four rivals.
        LogicGame::instance().CalculateRanking(rank, count, ai[i].get());
        EXPECT_EQ(rank, i + 1);
        EXPECT_EQ(count, 5);
        // Two tips, then the third finisher's loss shows its finish text.
        EXPECT_EQ(UISystem::pFloatTips().pFloatTipsList().size(), static_cast<size_t>(i + 1));
    }
    // The first two finishers left nothing in calls; the loss came with the third, when the top
    // three places were gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"FinishGame lose", "sound Lose"}));
    EXPECT_EQ(LogicGame::instance().mFinishGameTips, Text("Mission.TaoTai.Fail.Desc"));
    EXPECT_FALSE(ai[3]->mStopRace);
}

TEST_F(LapEventTest, AfterTheRaceIsOverRivalsFinishingRaiseNoTipAndKeepTheFinishText) {
    for (uint32_t mission : {1u, 3u}) {
        SCOPED_TRACE(mission);
        UseMission(mission);
        LogicGame& game = LogicGame::instance();
        // The player's car was wrecked: the race is over and its result is up.
        game.mRaceOver = true;
        game.mFinishGameTips = "wrecked";
        // The tips outlive a single crossing, so the list is emptied before it is expected to stay
        // empty.
        UISystem::pFloatTips().PopAllTips();
        std::shared_ptr<AiCar> ai[] = {Ai(2), Ai(2), Ai(2)};
        const float past[] = {25.0f, 20.0f, 15.0f};
        // Three finishers would be enough to lose the speed race, and one the duel, if the race
        // were still on.
        for (int i = 0; i < 3; ++i) {
            CrossTheLine(*ai[i], past[i]);
            EXPECT_TRUE(ai[i]->mStopRace) << "a finished racer still stops";
        }
        EXPECT_TRUE(UISystem::pFloatTips().pFloatTipsList().empty());
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(game.mFinishGameTips, "wrecked");
        ResetRace();
        LogicGame::instance().mUIPage = hud;
        ReadCircleCheckPoints(12, kCircle);
    }
}

TEST_F(LapEventTest, ADuelRivalFinishingLosesTheRaceAndTrafficLapsDecideNothing) {
    UseMission(3);
    auto rival = Ai(2);
    auto traffic = Ai(5, true);
    // Lap 6 is far beyond the lap at which a rival ends the duel, yet a traffic car neither stops
    // nor ends the race.
    CrossTheLine(*traffic);
    EXPECT_EQ(traffic->mCurLap, 6);
    EXPECT_FALSE(traffic->mStopRace);
    EXPECT_TRUE(calls.empty());

    CrossTheLine(*rival);
    // One rival is enough in a duel, while the speed race is lost only with the third.
    EXPECT_EQ(calls, (std::vector<std::string>{"FinishGame lose", "sound Lose"}));
    EXPECT_EQ(LogicGame::instance().mFinishGameTips, Text("Mission.Duikang.Fail.Desc"));
    EXPECT_TRUE(rival->mStopRace);
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"hide"})) << "only the player's laps reach the HUD, and the finish";
}

TEST_F(LapEventTest, BackOverTheLineTheHudShowsTheLapTakenAway) {
    UseMission(1);
    auto player = Player(2);
    player->mCurCPId = 0;
    // 345 degrees lies in checkpoint 11's stretch, so going there from checkpoint 0 is a step back
    // over the line and takes lap 2 down to 1.
    player->mRigidbodyTransform->SetPosition(RingPoint(345, kCircle));
    player->UpdateCurCheckPointId();
    EXPECT_EQ(player->mCurCPId, 11);
    EXPECT_EQ(player->mCurLap, 1);
    // The lap number is the HUD's one entry: going backwards shows no lap time and no banner.
    EXPECT_EQ(hud->Take(), (std::vector<std::string>{"lap 1"}));
}

}  // namespace
}  // namespace race_test
