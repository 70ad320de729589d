// Whole headless races on the shipped map 1, set up by the race logic itself: the start sequence, five AI
// racers on the start grid and an autopilot on the touch axis, until the race mode decides.

#include "engine/render/RenderLoaders.h"
#include "data/StaticDef.h"
#include "race/CameraMgr.h"
#include "race/RaceMetaServices.h"
#include "tests/game/race/RaceSetUpEnv.h"

namespace race_test {
namespace {

struct MapRace {
    const char* name;
    uint32_t mission;
    /// What the finish call and its text may be.
    std::vector<std::string> outcomes;
    std::vector<std::string> texts;
};

class MapRaceTest : public RaceSetUpTest, public ::testing::WithParamInterface<MapRace> {
protected:
    void BuildTrack() override {
        // The shipped track, vehicles and effects instead of the tests' own.
        for (const char* path : {"Car/13001", "Car/13002", "Car/13003", "Car/13004", "Car/13005", "Car/13006",
                                 "Car/13007", "Car/13008", "Effect/CarShadow", "Effect/CarPoint", "Effect/LuoDiPen",
                                 "PingMinChe/Car1/Car001A", "PingMinChe/Car1/Car002A", "PingMinChe/Car1/Car003A"})
            templates.erase(path);
        engine::RenderLoaders::Register();
        auto scene = engine::Resources::Load<engine::Template>("Scenes/shouji01");
        ASSERT_NE(scene, nullptr);
        scene->InstantiateRoots();
        engine::Physics::SyncTransforms();
        LogicGame& game = LogicGame::instance();
        game.mCPPrefabPath = "CheckPoints/Map01_CheckPoint";
        game.mMapId = 1;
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
    game.DoInit();
    ASSERT_EQ(game.mPlayersList.size(), race.mission == 10 ? 2u : race.mission == 6 ? 1u : 6u);
    // The player's own car is upgraded enough to hold the road.
    game.mPlayerHost->mSteerMaxRotaSpeed = 90.0f;
    game.mPlayerHost->mSteerRotaAcc = 120.0f;
    // A player who runs out of HP declines the revive offer, as the offer's page would report.
    RaceHooks::Current().showReLive = [this, &game] {
        calls.push_back("ShowReLive");
        game.PauseGame(false);
        game.FinishGame(false);
    };
    int frames = 0;
    const int limit = static_cast<int>(240.0f / kDt);
    while (!game.mRaceOver && frames < limit) {
        game.pAxisH(Autopilot());
        RaceFrame();
        ++frames;
    }
    ASSERT_TRUE(game.mRaceOver) << race.name << " undecided after " << frames * kDt << " s";
    ASSERT_FALSE(calls.empty());
    std::string finish;
    for (const std::string& call : calls)
        if (call.rfind("Finish", 0) == 0) finish = call;
    EXPECT_NE(std::find(race.outcomes.begin(), race.outcomes.end(), finish), race.outcomes.end()) << race.name << ": " << finish;
    bool declined = std::find(calls.begin(), calls.end(), "ShowReLive") != calls.end();
    bool known = declined;
    for (const std::string& key : race.texts) known = known || game.mFinishGameTips == Text(key);
    EXPECT_TRUE(known) << race.name << ": " << game.mFinishGameTips;
    EXPECT_GT(game.mTimeEscape, 20.0f);
    std::printf("%s: %s after %.1f s of race clock, rank %d, HP %d%s\n", race.name, finish.c_str(), game.mTimeEscape,
                game.mCurRank, game.mPlayerHost->mHp, declined ? ", out of HP" : "");
    // The racers drove: the player is past its start, on some lap.
    EXPECT_GE(game.mPlayerHost->mCurLap, 1);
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

INSTANTIATE_TEST_SUITE_P(
    Map01, MapRaceTest,
    ::testing::Values(
        MapRace{"SpeedRaceForward", 1, {"FinishGame win", "FinishGame lose"}, {"Mission.Top3.Desc", "Mission.TaoTai.Fail.Desc"}},
        MapRace{"SpeedRaceBackward", 2, {"FinishGame win", "FinishGame lose"}, {"Mission.Top3.Desc", "Mission.TaoTai.Fail.Desc"}},
        MapRace{"Elimination", 8, {"FinishGame win", "FinishGame lose"},
                {"Mission.TaoTai.Finish.Desc_1", "Mission.TaoTai.Finish.Desc_2", "Mission.TaoTai.Finish.Desc_3",
                 "Mission.TaoTai.Fail.Desc"}},
        MapRace{"Duel", 10, {"FinishGame win", "FinishGame lose"}, {"Mission.Top1.Desc", "Mission.Duikang.Fail.Desc"}},
        MapRace{"TimeLimit", 6, {"FinishGame win", "FinishGame lose"}, {"Mission.Xianshi.Desc", "Mission.TaoTai.Fail.Desc"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace race_test
