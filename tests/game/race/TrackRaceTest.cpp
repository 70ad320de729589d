// Headless runs on the test's ring track and on the shipped map 1, in both directions, with fixed frame times.

#include "race/AiCar.h"
#include "tests/game/race/RaceTestEnv.h"

namespace race_test {
namespace {

const float kLanes[] = {0, 5, -5, 9, -9};
const float kBaseSpeeds[] = {42.3f, 50.5f, 52.0f, 49.0f, 56.0f};

struct Track {
    /// 0 for the test's ring, else the shipped map.
    int map;
    bool forward;
};

class TrackRaceTest : public RaceTest, public ::testing::WithParamInterface<Track> {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // Mission 1 runs its track forward, mission 2 backward.
        UseMission(GetParam().forward ? 1 : 2);
        LogicGame::instance().mTotalLap = 0;
        if (GetParam().map == 0) {
            BuildRing();
            return;
        }
        // The shipped vehicles and effects, not the tests' own.
        templates.clear();
        LoadShippedTrack(1);
        KeepRampsOf(GetParam().forward);
        LogicGame::instance().ReadCheckPointList();
        ASSERT_GE(LogicGame::instance().mCheckPointList.size(), 100u);
    }

    static int32_t Count() { return static_cast<int32_t>(LogicGame::instance().mCheckPointList.size()); }
    /// The checkpoint n places before checkpoint 0.
    static int32_t Before(int32_t n) { return Count() - n; }
    /// The racer stands half a unit over the checkpoint before cp (within the distance), facing on to the one after cp.
    static void ExpectResetBefore(const NPC& racer, int32_t cp, float within) {
        const auto& ring = LogicGame::instance().mCheckPointList;
        const CheckPoint& before = *ring[static_cast<size_t>((cp + Count() - 1) % Count())];
        const CheckPoint& after = *ring[static_cast<size_t>((cp + 1) % Count())];
        EXPECT_LT(Vector3::Distance(racer.mRigidbodyTransform->Position(), before.GetPoint() + Vector3::Up() * 0.5f), within);
        EXPECT_LT(Vector3::Angle(racer.mRigidbodyTransform->Forward(), after.GetPoint() - before.GetPoint()), 1.0f);
    }
    /// Frames enough for a lap at the slowest AI speed, with room.
    static int LapFrames() { return static_cast<int>(CheckPoint::mDistanceOneLap / 35.0f / kDt); }

    std::shared_ptr<TestCar> Player(int32_t cp) {
        auto player = Join(NPC::Create<TestCar>());
        PlaceAt(*player, cp);
        player->UpdateCurCheckPointId();
        player->StartEngineNow();
        return player;
    }

    /// Five AI racers in their lanes behind the line, as the race set-up would start them.
    std::vector<std::shared_ptr<AiCar>> Field() {
        std::vector<std::shared_ptr<AiCar>> field;
        for (int i = 0; i < 5; ++i) {
            auto ai = Join(NPC::Create<AiCar>(false, nullptr));
            ai->mAiCPOffset = kLanes[i];
            // The lane is the offset to the left of the line.
            PlaceAt(*ai, Before(2 + i), -kLanes[i]);
            // Mission 1's field: base x (1 + 0.018 x (1 - 10)).
            ai->mMaxSpeed = ai->firstMaxSpeed = kBaseSpeeds[i] * 0.838f;
            ai->mAI_id = i + 1;
            ai->StartEngineNow();
            field.push_back(ai);
        }
        return field;
    }
};

TEST_P(TrackRaceTest, AnAiCarReachesItsTopSpeedInTheExpectedTime) {
    // No boost pad on the way.
    for (auto* pad : engine::GameObject::FindGameObjectsWithTag("JiaSu")) pad->SetActive(false);
    engine::Physics::SyncTransforms();
    auto ai = Join(NPC::Create<AiCar>(false, nullptr));
    PlaceAt(*ai, 0);
    ai->StartEngineNow();
    // 66 at 15 a second: 4.4 s from standing.
    int frames = 0;
    while (ai->mMoveSpeed < 66.0f && frames < 1000) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 4.4f, kDt);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(ai->mNowSpeed, 66.0f, 0.5f);
    EXPECT_EQ(ai->mPickNothingTime, 0.0f);
}

TEST_P(TrackRaceTest, FiveLapsOfTheFieldAreCountedAndThePlayerStaysOnTheRoad) {
    auto player = Player(Before(1));
    player->FollowTheLine();
    // A well upgraded car: without the player's drift (the car form's) it needs the turn rate for the bends.
    player->mMaxSpeed = 50.0f;
    player->mSteerMaxRotaSpeed = 90.0f;
    player->mSteerRotaAcc = 120.0f;
    auto field = Field();
    LogicGame::instance().mStartRace = true;
    std::vector<std::shared_ptr<NPC>> racers(field.begin(), field.end());
    racers.push_back(player);
    const size_t playerIndex = racers.size() - 1;

    std::vector<int32_t> lastCp, lastLap, crossings(racers.size(), 0), offTrack(racers.size(), 0);
    std::vector<bool> wasOff(racers.size(), false);
    for (const auto& r : racers) {
        lastCp.push_back(r->mCurCPId);
        lastLap.push_back(r->mCurLap);
    }
    auto done = [&] {
        for (const auto& r : racers)
            if (r->mCurLap < 6) return false;
        return true;
    };
    int frames = 0;
    while (!done() && frames < 6 * LapFrames()) {
        Frame();
        ++frames;
        for (size_t i = 0; i < racers.size(); ++i) {
            const NPC& r = *racers[i];
            bool off = r.mPickNothingTime > 0.0f;
            offTrack[i] += off && !wasOff[i] ? 1 : 0;
            if (off || wasOff[i]) {
                // Off the road the checkpoint walk may jump, and the reset puts the racer before its checkpoint.
                ASSERT_LE(std::abs(r.mCurLap - lastLap[i]), 1) << "racer " << i << " at frame " << frames;
            } else {
                // On the road: a checkpoint or two forward a frame, the lap up by one exactly at the line.
                // A push from another racer may set it back a checkpoint or two.
                int32_t step = (r.mCurCPId - lastCp[i] + Count() + 2) % Count() - 2;
                ASSERT_LE(std::abs(step), 2) << "racer " << i << " stepped " << step << " at frame " << frames;
                int32_t lapStep = step > 0 && r.mCurCPId < lastCp[i] ? 1 : step < 0 && r.mCurCPId > lastCp[i] ? -1 : 0;
                ASSERT_EQ(r.mCurLap - lastLap[i], lapStep) << "racer " << i << " at frame " << frames;
                crossings[i] += lapStep;
            }
            lastCp[i] = r.mCurCPId;
            lastLap[i] = r.mCurLap;
            wasOff[i] = off;
        }
    }
    EXPECT_TRUE(done()) << "after " << frames << " frames";
    for (size_t i = 0; i < racers.size(); ++i)
        if (offTrack[i] == 0) {
            EXPECT_EQ(crossings[i], racers[i]->mCurLap) << "racer " << i << ": every lap at the line";
        }
    EXPECT_EQ(offTrack[playerIndex], 0) << "the player's car left the road";
    // The rails push a racer that runs wide back onto the road, and the AI's steering catches up after a
    // ramp's flight before the bend on map 1 (with the steering lagging a second it left the road 7 times).
    int32_t aiResets = 0;
    for (size_t i = 0; i < playerIndex; ++i) aiResets += offTrack[i];
    EXPECT_EQ(aiResets, 0);
    RecordProperty("aiOffTrack", aiResets);
    RecordProperty("frames", frames);
    std::printf("%s: %d frames, AI off the road %d times in five laps\n",
                ::testing::UnitTest::GetInstance()->current_test_info()->name(), frames, aiResets);
    // The player and the five AI racers are ranked.
    int32_t rank = 0, count = 0;
    LogicGame::instance().CalculateRanking(rank, count, nullptr);
    EXPECT_EQ(count, 6);
    for (const std::string& call : calls) EXPECT_EQ(call, "sound lapfinish") << "no laps to drive, no finish";
}

TEST_P(TrackRaceTest, SteeringOffTheRoadBouncesOnceAndThenResetsToTheCheckPointBefore) {
    auto player = Player(3);
    player->mMoveSpeed = 40.0f;
    player->FollowTheLine();
    for (int i = 0; i < 60; ++i) Frame();
    ASSERT_EQ(player->mPickNothingTime, 0.0f);
    // Hard right until the road ends.
    player->steer = [] { return 1.0f; };
    int frames = 0;
    while (player->mPickNothingTime == 0.0f && frames < 600) {
        Frame();
        ++frames;
    }
    ASSERT_LT(frames, 600) << "never left the road";
    EXPECT_FLOAT_EQ(player->mPickNothingTime, kDt) << "the first frame off bounces";
    int32_t cp = player->mCurCPId;
    float speed = player->mMoveSpeed;
    Frame();
    EXPECT_EQ(player->mPickNothingTime, 0.0f);
    ExpectResetBefore(*player, cp, 0.01f);
    EXPECT_GT(player->mMoveSpeed, 0.5f * speed) << "the speed is kept but for the off-track slow-down";

    // Back on the road it drives on.
    player->FollowTheLine();
    for (int i = 0; i < 300; ++i) {
        Frame();
        ASSERT_EQ(player->mPickNothingTime, 0.0f) << i;
    }
}

TEST_P(TrackRaceTest, FacingTheWrongWayForTwoSecondsResetsTheCarFacingAlongTheTrack) {
    auto player = Player(10);
    engine::Transform* root = player->mRigidbodyTransform.Get();
    root->SetRotation(root->Rotation() * Quaternion::Euler(0, 180, 0));
    player->mMoveDirection = root->Forward();
    player->mMaxSpeed = 8.0f;
    player->mMoveSpeed = 8.0f;
    int frames = 0;
    bool flagged = false;
    int32_t cp = 0;
    do {
        cp = player->mCurCPId;
        Frame();
        ++frames;
        if (player->mWrongSideEscapedTime > 0.0f) {
            EXPECT_EQ(hud->wrongSide, player->mWrongSideEscapedTime > 1.0f) << frames;
        }
        flagged = flagged || hud->wrongSide;
    } while (player->mWrongSideEscapedTime > 0.0f && frames < 400);
    EXPECT_TRUE(flagged);
    // Reset on the first check past 2 s, still rolling the wrong way at 8.
    EXPECT_NEAR(frames * kDt, 2.0f + kDt, 1.5f * kDt);
    ExpectResetBefore(*player, cp, 0.5f);
    Frame();
    EXPECT_FALSE(hud->wrongSide);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, TrackRaceTest,
                         ::testing::Values(Track{0, true}, Track{0, false}, Track{1, true}, Track{1, false}),
                         [](const auto& info) {
                             return std::string(info.param.map == 0 ? "Ring" : "Map01") +
                                    (info.param.forward ? "Forward" : "Backward");
                         });

}  // namespace
}  // namespace race_test
