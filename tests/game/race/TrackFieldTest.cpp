// Long seeded races on every shipped track at a large fixed frame step: the whole field with the player on
// the autopilot and the traffic, where no vehicle may rise high above the road outside the ramps' flights and
// the hits' tumbles, nor be drawn in the camera's lens; and seven AI racers alone each way, steering at their
// own rate, none of which may leave the road.

#include <set>

#include "app/RaceAutopilot.h"
#include "data/StaticDef.h"
#include "engine/render/MeshRenderer.h"
#include "race/AiCar.h"
#include "race/CameraMgr.h"
#include "tests/game/race/RaceSetUpEnv.h"

namespace race_test {
namespace {

constexpr float kFieldDt = 1.0f / 30.0f;
/// The AI racers alone run at the scripted runs' frame step.
constexpr float kRunOffDt = 0.02f;
/// Higher than this above the road a vehicle is thrown, outside a ramp's flight.
constexpr float kThrownHeight = 8.0f;

std::string MapName(int map) { return "0" + std::to_string(map); }

/// The racer's height above the road under it (0 without road below).
float AboveRoad(const NPC& racer) {
    Vector3 p = racer.mRigidbodyTransform->Position();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(p + Vector3::Up() * 2.0f, Vector3::Down(), hit, 400.0f, StaticDef::COMMON_PICK_GROUND_LAYER_MASK))
        return 0.0f;
    return p.y - hit.point.y;
}

/// Whether any of the racer's meshes is drawn.
bool Drawn(const NPC& racer) {
    for (engine::MeshRenderer* r : racer.mMainGO->GetComponentsInChildren<engine::MeshRenderer>())
        if (r->IsEnabled()) return true;
    return false;
}

class TrackFieldTest : public RaceSetUpTest, public ::testing::WithParamInterface<int> {
protected:
    void BuildTrack() override {
        // The shipped vehicles and effects instead of the tests' own.
        templates.clear();
        for (const char* page : {"UIPMissionTip", "UIPFirstGameTeach"})
            templates[std::string(LogicGame::PAGE_FOLDER) + page] =
                std::string("<Template><Node name=\"") + page +
                "\" layer=\"5\"><RectTransform anchorMin=\"0 0\" anchorMax=\"1 1\"/>"
                "<UIPageInterface mPageStage=\"Normal\"/></Node></Template>";
        LoadShippedTrack(GetParam());
        LogicGame::instance().mMapId = GetParam();
        LogicGame::mCtrMode = 1;
        Archive().mRaceModeTips.Set(ERaceMode::JingSuSaiMode, 1);
    }

    void TearDown() override {
        LogicGame::mCtrMode = 0;
        LogicGame::instance().mMapId = 0;
        RaceSetUpTest::TearDown();
    }
};

TEST_P(TrackFieldTest, TenLapsThrowNoVehicleHighAboveTheRoadNorIntoTheLens) {
    UseMission(1);
    LogicGame& game = LogicGame::instance();
    game.DoInit();
    // No laps to drive: nobody finishes, the field races on.
    game.mTotalLap = 0;
    NPC& player = *game.mPlayerHost;
    player.mMaxHp = player.mHp = 1000000;
    CameraMgr& camera = CameraMgr::instance();
    RaceAutopilot pilot;
    std::map<const NPC*, bool> flying;
    float highest = 0.0f;
    std::string where;
    std::set<int32_t> tumbling;
    int lensFrames = 0;
    int frames = 0;
    while (player.mCurLap <= 10 && frames < static_cast<int>(1500.0f / kFieldDt)) {
        game.pAxisH(pilot.Drive(game, {}, kFieldDt).steer);
        RaceFrame(kFieldDt);
        camera.DoLateUpdate(kFieldDt);
        ++frames;
        engine::Transform* lens = camera.mMainCameraTrans.Get();
        for (const auto& racer : game.mPlayersList) {
            if (!racer->mRigidbodyTransform || racer.get() == &player) continue;
            if (lens && lens->gameObject()->ActiveInHierarchy() && Drawn(*racer) &&
                Vector3::Distance(lens->Position(), racer->mRigidbodyTransform->Position()) < CameraLensGuard::HIDE_DISTANCE)
                ++lensFrames;
            // A hit traffic car tumbles away upward for its two seconds, as it should.
            if (racer->mFangunTimeToDestroyPingminChe > 0.0f) {
                tumbling.insert(racer->mInsId);
                continue;
            }
            // So does a car from a ramp's lip until it lands.
            bool& flight = flying[racer.get()];
            if (racer->mJumpSpeed > 0.0f) flight = true;
            if (flight && !racer->mIsJump && racer->mJumpSpeed <= 0.0f) flight = false;
            if (flight) continue;
            float h = AboveRoad(*racer);
            if (h > highest) {
                highest = h;
                where = std::string(racer->pIsAi() ? "an AI racer" : "traffic") + " at checkpoint " + std::to_string(racer->mCurCPId) +
                        " after " + std::to_string(game.mTimeEscape) + " s";
            }
        }
        float h = AboveRoad(player);
        if (!player.mIsJump && h > highest) {
            highest = h;
            where = "the player at checkpoint " + std::to_string(player.mCurCPId);
        }
    }
    EXPECT_GT(player.mCurLap, 10) << "after " << frames * kFieldDt << " s";
    EXPECT_LE(highest, kThrownHeight) << where;
    EXPECT_EQ(lensFrames, 0) << "frames with a vehicle drawn in the lens";
    std::printf("map %d: ten laps in %.0f s of race clock, %zu traffic cars thrown by hits, the highest vehicle besides %.1f m (%s)\n",
                GetParam(), game.mTimeEscape, tumbling.size(), highest, where.c_str());
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrackFieldTest, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Map" + MapName(info.param); });

struct Way {
    int map;
    bool forward;
};

/// Seven AI racers alone on a shipped track in their lanes, at the speeds of the first chapters' fields.
class TrackRunOffTest : public RaceTest, public ::testing::WithParamInterface<Way> {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // Mission 1 runs its track forward, mission 2 backward.
        UseMission(GetParam().forward ? 1 : 2);
        LogicGame::instance().mTotalLap = 0;
        templates.clear();
        LoadShippedTrack(GetParam().map);
        LogicGame::instance().mMapId = GetParam().map;
        KeepRampsOf(GetParam().forward);
        LogicGame::instance().ReadCheckPointList();
    }

    void TearDown() override {
        LogicGame::instance().mMapId = 0;
        RaceTest::TearDown();
    }
};

TEST_P(TrackRunOffTest, SevenAiRacersKeepToTheRoadForTwoLaps) {
    const float lanes[] = {0.0f, 5.0f, -5.0f, 9.0f, -9.0f, 2.5f, -2.5f};
    const float speeds[] = {40.0f, 44.0f, 48.0f, 52.0f, 56.0f, 60.0f, 64.0f};
    const auto count = static_cast<int32_t>(LogicGame::instance().mCheckPointList.size());
    std::vector<std::shared_ptr<AiCar>> field;
    for (int i = 0; i < 7; ++i) {
        auto ai = Join(NPC::Create<AiCar>(false, nullptr));
        ai->mAiCPOffset = lanes[i];
        // The slowest in front, so every racer passes the slower ones; the lane is the offset to the left.
        PlaceAt(*ai, count - 2 - 2 * i, -lanes[i]);
        ai->mMaxSpeed = ai->firstMaxSpeed = speeds[i];
        ai->mAI_id = i + 1;
        ai->StartEngineNow();
        field.push_back(ai);
    }
    std::vector<std::string> offRoad;
    auto done = [&] {
        for (const auto& ai : field)
            if (ai->mCurLap < 3) return false;
        return true;
    };
    int frames = 0;
    const int limit = static_cast<int>(3.0f * CheckPoint::mDistanceOneLap / 30.0f / kRunOffDt);
    while (!done() && frames < limit) {
        Frame(kRunOffDt);
        ++frames;
        for (size_t i = 0; i < field.size(); ++i)
            if (field[i]->mPickNothingTime > 0.0f)
                offRoad.push_back("AI " + std::to_string(i + 1) + " at checkpoint " + std::to_string(field[i]->mCurCPId) +
                                  " on lap " + std::to_string(field[i]->mCurLap));
    }
    EXPECT_TRUE(done()) << "after " << frames << " frames";
    EXPECT_EQ(offRoad, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrackRunOffTest,
                         ::testing::Values(Way{1, true}, Way{1, false}, Way{2, true}, Way{2, false}, Way{3, true},
                                           Way{3, false}, Way{4, true}, Way{4, false}, Way{5, true}, Way{5, false}),
                         [](const auto& info) {
                             return "Map" + MapName(info.param.map) + (info.param.forward ? "Forward" : "Backward");
                         });

}  // namespace
}  // namespace race_test
