// Whole headless races on the shipped map 1, set up by the race logic itself: the start sequence, five AI
// racers on the start grid and an autopilot on the touch axis, until the race mode decides; and races to
// their archive: a mission's stars and coins, a trial replay, an endless run's best score.

#include "data/StaticDef.h"
#include "race/CameraMgr.h"
#include "race/LogicEndless.h"
#include "race/RaceMetaServices.h"
#include "race/RaceResultPages.h"
#include "tests/game/race/RaceSetUpEnv.h"

namespace race_test {
namespace {

struct MapRace {
    const char* name;
    uint32_t mission;
    /// The upgraded car's finish: its rank, the stars and the finish text's key.
    int32_t rank;
    uint32_t stars;
    const char* text;
    /// Laps instead of the mission's own (0 keeps them).
    int32_t laps = 0;
};

class MapRaceTest : public RaceSetUpTest, public ::testing::WithParamInterface<MapRace> {
protected:
    void BuildTrack() override {
        // The shipped track, vehicles and effects instead of the tests' own.
        for (const char* path : {"Car/13001", "Car/13002", "Car/13003", "Car/13004", "Car/13005", "Car/13006",
                                 "Car/13007", "Car/13008", "Effect/CarShadow", "Effect/CarPoint", "Effect/LuoDiPen",
                                 "PingMinChe/Car1/Car001A", "PingMinChe/Car1/Car002A", "PingMinChe/Car1/Car003A"})
            templates.erase(path);
        LoadShippedTrack(1);
        LogicGame::instance().mMapId = 1;
        LogicGame::mCtrMode = 1;
        Archive().mRaceModeTips.Set(ERaceMode::JingSuSaiMode, 1);
        Archive().mRaceModeTips.Set(ERaceMode::TaoTaiSaiMode, 1);
        Archive().mRaceModeTips.Set(ERaceMode::DuiKangSaiMode, 1);
        Archive().mRaceModeTips.Set(ERaceMode::XianShiSaiMode, 1);
    }

    void TearDown() override {
        LogicGame::mCtrMode = 0;
        LogicGame::instance().mMapId = 0;
        RaceSetUpTest::TearDown();
    }

    /// An upgraded car that holds the road, lasts the traffic and wins on map 1.
    static void Upgrade(NPC& player) {
        player.mMaxHp = player.mHp = 100000;
        player.mMaxSpeed = 60.0f;
        player.mWalkSpeed = 20.0f;
        player.mSteerMaxRotaSpeed = 90.0f;
        player.mSteerRotaAcc = 120.0f;
    }

    /// A thumb on the touch axis that aims two checkpoints on.
    static float Autopilot() {
        const std::shared_ptr<NPC>& player = LogicGame::instance().mPlayerHost;
        std::shared_ptr<CheckPoint> aim = player ? player->GetNextCP(1) : nullptr;
        if (!aim) return 0.0f;
        engine::Transform* body = player->mRigidbodyTransform.Get();
        float degrees = Vector3::SignedAngle(body->Forward(), aim->GetPoint() - body->Position(), body->Up());
        return engine::Mathf::Clamp(degrees / 10.0f, -1.0f, 1.0f);
    }
};

TEST_P(MapRaceTest, TheRaceRunsFromTheStartSequenceToTheModesDecision) {
    const MapRace& race = GetParam();
    UseMission(race.mission);
    LogicGame& game = LogicGame::instance();
    if (race.laps > 0) game.mTotalLap = race.laps;
    game.DoInit();
    ASSERT_EQ(game.mPlayersList.size(), race.mission == 10 ? 2u : race.mission == 6 ? 1u : 6u);
    // A well upgraded car, which wins every mode here; the lost race is FirstRaceTest's.
    Upgrade(*game.mPlayerHost);
    int frames = 0;
    const int limit = static_cast<int>(240.0f / kDt);
    while (!game.mRaceOver && frames < limit) {
        game.pAxisH(Autopilot());
        RaceFrame();
        ++frames;
    }
    ASSERT_TRUE(game.mRaceOver) << race.name << " undecided after " << frames * kDt << " s";
    std::printf("%s: %s after %.1f s of race clock, rank %d, %u stars\n", race.name,
                Finishes().empty() ? "no finish" : Finishes().back().c_str(), game.mTimeEscape, game.mCurRank, game.mStarCnt);
    EXPECT_EQ(Finishes(), (std::vector<std::string>{"FinishGame win"}))
        << race.name << " on lap " << game.mPlayerHost->mCurLap << " of " << game.mTotalLap;
    EXPECT_EQ(game.mCurRank, race.rank) << race.name;
    EXPECT_EQ(game.mStarCnt, race.stars) << race.name;
    EXPECT_EQ(game.mFinishGameTips, Text(race.text)) << race.name;
    EXPECT_EQ(PlayerArchiveMgr::instance().GetMissionArchive(race.mission)->mStarCnt, race.stars) << race.name;
    EXPECT_GT(game.mTimeEscape, 20.0f);
}

/// Ten laps on map 1 with everything the track offers: pick-ups (the lucky chest on), boost pads, slow
/// zones, ramps and traffic.
class MapTenLapsTest : public MapRaceTest {};

TEST_F(MapTenLapsTest, TenLapsWithPickUpsPadsRampsAndTrafficLoseNoRacer) {
    RaceMetaServices::Current().showLuckyChest = [] { return true; };
    UseMission(1);
    LogicGame& game = LogicGame::instance();
    // No laps to drive: nobody finishes, the field races on.
    game.DoInit();
    game.mTotalLap = 0;
    RaceMetaServices::Reset();
    ASSERT_GT(engine::GameObject::FindGameObjectsWithTag("PropBox").size(), 0u);
    NPC& player = *game.mPlayerHost;
    player.mMaxHp = player.mHp = 100000;
    // A well upgraded car, so ten laps take some eight minutes of race clock.
    player.mMaxSpeed = 60.0f;
    player.mWalkSpeed = 20.0f;
    player.mSteerMaxRotaSpeed = 90.0f;
    player.mSteerRotaAcc = 120.0f;
    std::vector<std::shared_ptr<NPC>> field(game.mPlayersList.begin() + 1, game.mPlayersList.end());
    int traffic = 0;
    int frames = 0;
    while (player.mCurLap <= 10 && frames < static_cast<int>(900.0f / kDt)) {
        game.pAxisH(Autopilot());
        size_t before = game.mPlayersList.size();
        RaceFrame();
        traffic += game.mPlayersList.size() > before ? 1 : 0;
        ++frames;
    }
    EXPECT_GT(player.mCurLap, 10) << "after " << frames * kDt << " s";
    int32_t rank = 0, count = 0;
    game.CalculateRanking(rank, count, nullptr);
    EXPECT_EQ(count, 6) << "every AI racer is still racing";
    for (const auto& ai : field) {
        EXPECT_NE(std::find(game.mPlayersList.begin(), game.mPlayersList.end(), ai), game.mPlayersList.end());
        EXPECT_TRUE(ai->mMainGO);
        EXPECT_GE(ai->mCurLap, 5) << "AI " << ai->mAI_id;
    }
    EXPECT_GT(traffic, 10);
    EXPECT_LE(game.mPingminCheCnt, StaticDef::PingminCheMaxCnt);
    std::printf("ten laps: %.1f s of race clock, %d traffic cars, %u coins %u crystals %u fragments %u chests, rank %d\n",
                game.mTimeEscape, traffic, game.mCoin, game.mCrystal, game.mFragment, game.mChest, rank);
}

/// Whole races on map 1 to their archive: the result page behind its seam, the pages recorded.
class MapRaceEndTest : public MapRaceTest {
protected:
    void SetUp() override {
        MapRaceTest::SetUp();
        RaceResultPages::Reset();
        RaceResultPages& pages = RaceResultPages::Current();
        pages.showFinishMission = [this](const RaceResultPages::Score& score) {
            shown.push_back("FinishMission " + std::to_string(score.stars));
        };
        pages.showGunProbation = [this] { shown.push_back("GunProbation"); };
        pages.showMissionFailHelper = [this] { shown.push_back("MissionFailHelper"); };
        RaceHooks::Current().changeGameState = [this](const std::string& state) { shown.push_back(state); };
    }

    void TearDown() override {
        RaceResultPages::Reset();
        MapRaceTest::TearDown();
    }

    /// Race on the autopilot until the race is over or the seconds of race clock pass.
    void Drive(float seconds) {
        LogicGame& game = LogicGame::instance();
        for (int frames = 0; !game.mRaceOver && frames < static_cast<int>(seconds / kDt); ++frames) {
            game.pAxisH(Autopilot());
            RaceFrame();
        }
    }

    static MissionArchiveInfo& Record(uint32_t missionId) { return *PlayerArchiveMgr::instance().GetMissionArchive(missionId); }

    std::vector<std::string> shown;
};

TEST_F(MapRaceEndTest, AWholeMissionRaceEndsWithItsStarsAndCoinsInTheArchive) {
    UseMission(1);
    LogicGame& game = LogicGame::instance();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    uint32_t coins = archive.GetCoin();
    game.DoInit();
    Upgrade(*game.mPlayerHost);
    Drive(240.0f);
    ASSERT_EQ(Finishes(), (std::vector<std::string>{"FinishGame win"})) << "rank " << game.mCurRank;
    std::printf("mission 1: rank %d after %.1f s, %u stars, %u + %u coins\n", game.mCurRank, game.mTimeEscape,
                game.mStarCnt, game.mBaseCoinCnt, game.mCoin);
    RunUnscaled(4.5f);
    EXPECT_GT(game.mStarCnt, 0);
    EXPECT_EQ(Record(1).mStarCnt, game.mStarCnt);
    EXPECT_TRUE(game.pIfFirstPass());
    EXPECT_EQ(game.mBaseCoinCnt, 800u);
    EXPECT_EQ(archive.GetCoin(), coins + game.mBaseCoinCnt + game.mCoin);
    EXPECT_EQ(Record(2).mIsLock, 0) << "the next mission is open";
    EXPECT_EQ(shown, (std::vector<std::string>{"FinishMission " + std::to_string(game.mStarCnt)}));
    std::printf("archive: %u stars on mission 1, %u coins (%u before)\n", Record(1).mStarCnt, archive.GetCoin(), coins);
}

TEST_F(MapRaceEndTest, ATrialRaceIsAcceptedReplayedAtLevelTenAndGivesTheOwnGunBack) {
    UseMission(1);
    LogicGame& game = LogicGame::instance();
    game.DoInit();
    // Knocked out ten seconds into the race: no star, so the trial offer comes with the result page.
    while (game.mTimeEscape < 10.0f) {
        game.pAxisH(Autopilot());
        RaceFrame();
    }
    game.FinishGame(false);
    RunUnscaled(4.5f);
    ASSERT_EQ(shown, (std::vector<std::string>{"FinishMission 0", "GunProbation"}));

    game.RequestGunProbation();
    EXPECT_TRUE(Archive().m_IsFirstGunProbation);
    EXPECT_EQ(shown.back(), "GSReRaceMid");
    EXPECT_EQ(Archive().mCurGunId, game.mProbationGunId);
    calls.clear();
    game.DoInit();
    EXPECT_TRUE(game.pIfProbationGun());
    // The trial gun at level 10: 40 x 1.05^9 of top speed.
    EXPECT_NEAR(game.mPlayerHost->mMaxSpeed, 62.05f, 0.01f);
    game.mPlayerHost->mMaxHp = game.mPlayerHost->mHp = 100000;
    Drive(240.0f);
    ASSERT_EQ(Finishes().size(), 1u);
    std::printf("trial replay: %s in rank %d after %.1f s\n", Finishes().front().c_str(), game.mCurRank, game.mTimeEscape);
    EXPECT_EQ(Archive().mCurGunId, 30001u) << "the own gun is back";
    EXPECT_FALSE(game.pIfProbationGun());
    EXPECT_TRUE(game.mIfRequestInvincible);
}

TEST_F(MapRaceEndTest, AnEndlessRunOnMapOneSetsItsBestScore) {
    LogicEndless::instance().pSelectedMapId(1);
    UseMission(1000);
    LogicGame& game = LogicGame::instance();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    Archive().mMap1BestScore = 1000;
    Archive().mRaceModeTips.Set(ERaceMode::TiaoZhanSaiMode, 1);
    uint32_t coins = archive.GetCoin();
    game.DoInit();
    Upgrade(*game.mPlayerHost);
    uint32_t raced = 0;
    RaceHooks::Current().finishEndless = [this, &raced] {
        calls.push_back("FinishEndless");
        raced = LogicEndless::instance().mCurScore;
    };
    Drive(400.0f);
    ASSERT_EQ(Finishes(), (std::vector<std::string>{"FinishEndless"})) << "lap " << game.mPlayerHost->mCurLap;
    uint32_t score = LogicEndless::instance().mCurScore;
    // The finish adds 80000 / T time points and the rank's points, each times map 1's 101.3.
    const float rankPoints[] = {800, 500, 350, 220, 100, 50};
    ASSERT_GE(game.mCurRank, 1);
    auto timePoints = static_cast<uint32_t>(80000.0f / game.mTimeEscape);
    EXPECT_EQ(score - raced, static_cast<uint32_t>(static_cast<float>(timePoints) * 101.3f) +
                                 static_cast<uint32_t>(rankPoints[game.mCurRank - 1] * 101.3f));
    EXPECT_EQ(Archive().mMap1BestScore, score);
    EXPECT_TRUE(game.pIfNewScore());
    EXPECT_EQ(game.mBaseCoinCnt, 320u + score / 1000);
    EXPECT_EQ(archive.GetCoin(), coins + game.mBaseCoinCnt + game.mCoin) << "granted at the finish";
    std::printf("endless map 1: rank %d after %.1f s, score %u (%u before the finish), %u stars\n", game.mCurRank,
                game.mTimeEscape, score, raced, game.mStarCnt);
    RunUnscaled(4.5f);
    EXPECT_EQ(game.pBattleMode(), EBattleMode::EndlessMode);
}

INSTANTIATE_TEST_SUITE_P(
    Map01, MapRaceTest,
    ::testing::Values(
        MapRace{"SpeedRaceForward", 1, 1, 3, "Mission.Top3.Desc"}, MapRace{"SpeedRaceBackward", 2, 1, 3, "Mission.Top3.Desc"},
        MapRace{"Elimination", 8, 1, 3, "Mission.TaoTai.Finish.Desc_1"}, MapRace{"Duel", 10, 1, 3, "Mission.Top1.Desc"},
        // Mission 6's deadline is set for a shorter track than map 1: one lap of it fits.
        MapRace{"TimeLimit", 6, 1, 3, "Mission.Xianshi.Desc", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace race_test
