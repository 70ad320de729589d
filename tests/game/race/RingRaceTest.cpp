// Headless runs on a ring track of ground and rails, in both directions, with fixed frame times.

#include "race/AiCar.h"
#include "tests/game/race/RaceTestEnv.h"

namespace race_test {
namespace {

// Lanes and speeds are paired by index, one of each per AI racer. A positive lane lies to the left
// of the line.
const float kLanes[] = {0, 5, -5, 9, -9};
const float kBaseSpeeds[] = {42.3f, 50.5f, 52.0f, 49.0f, 56.0f};

// The parameter is the mission number, so each test body runs once per direction.
class RingRaceTest : public RaceTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // Mission 1 runs the ring forward, mission 2 backward.
        UseMission(GetParam());
        // With no laps to drive nobody finishes, and the racers keep going for as long as a test
        // needs.
        LogicGame::instance().mTotalLap = 0;
        BuildRing();
    }

    /// The checkpoint n places before checkpoint 0.
    static int32_t Before(int32_t n) { return kRingCheckPoints - n; }

    // The car is placed first, then its checkpoint is worked out from that position, and only then
    // does the engine start, so the first frame already begins from the right checkpoint.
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
            // The racers stand one checkpoint apart, from 2 to 6 places before checkpoint 0.
            // Faster ones start behind slower ones, so the field has to overtake.
            ai->mMaxSpeed = ai->firstMaxSpeed = kBaseSpeeds[i];
            ai->mAI_id = i + 1;
            ai->StartEngineNow();
            field.push_back(ai);
        }
        return field;
    }
};

TEST_P(RingRaceTest, AnAiCarReachesItsTopSpeedInTheExpectedTime) {
    auto ai = Join(NPC::Create<AiCar>(false, nullptr));
    PlaceAt(*ai, 0);
    ai->StartEngineNow();
    // 66 at 15 a second: 4.4 s from standing.
    int frames = 0;
    while (ai->mMoveSpeed < 66.0f && frames < 1000) {
        Frame();
        ++frames;
    }
    // The loop can stop only on whole frames, hence one frame of tolerance around 4.4 s.
    EXPECT_NEAR(frames * kDt, 4.4f, kDt);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(ai->mNowSpeed, 66.0f, 0.5f);
    EXPECT_EQ(ai->mPickNothingTime, 0.0f);
}

TEST_P(RingRaceTest, TheFieldStaysOnTheRoadForFiveLapsAndEveryLapIsCounted) {
    auto player = Player(Before(1));
    player->autopilot = true;
    auto field = Field();
    LogicGame::instance().mStartRace = true;
    std::vector<std::shared_ptr<NPC>> racers(field.begin(), field.end());
    racers.push_back(player);

    // Remembers each racer's checkpoint and lap from the frame before; the loop below checks every
    // frame against them.
    std::vector<int32_t> lastCp, lastLap, crossings(racers.size(), 0);
    for (const auto& r : racers) {
        lastCp.push_back(r->mCurCPId);
        lastLap.push_back(r->mCurLap);
    }
    int frames = 0;
    auto done = [&] {
        for (const auto& r : racers)
            if (r->mCurLap < 6) return false;
        return true;
    };
    while (!done() && frames < 9000) {
        Frame();
        ++frames;
        for (size_t i = 0; i < racers.size(); ++i) {
            const NPC& r = *racers[i];
            ASSERT_EQ(r.mPickNothingTime, 0.0f) << "racer " << i << " left the road at frame " << frames;
            // Forward only, a checkpoint or two a frame, the lap up by one exactly at the line.
            int32_t step = (r.mCurCPId - lastCp[i] + kRingCheckPoints) % kRingCheckPoints;
            // The difference wraps around the ring: from the last checkpoint to 0 counts as 1,
            // while one place backward gives kRingCheckPoints - 1 and fails.
            ASSERT_LE(step, 2) << "racer " << i << " at frame " << frames;
            // A falling id can only mean the line, because the check above has already ruled out
            // backward steps.
            bool crossed = r.mCurCPId < lastCp[i];
            ASSERT_EQ(r.mCurLap - lastLap[i], crossed ? 1 : 0) << "racer " << i << " at frame " << frames;
            crossings[i] += crossed ? 1 : 0;
            lastCp[i] = r.mCurCPId;
            lastLap[i] = r.mCurLap;
        }
    }
    EXPECT_TRUE(done()) << "after " << frames << " frames";
    // The first crossing covers just the short way from the start to the line, the other five
    // close full laps. All racers are counted when the slowest gets there, so none may have
    // crossed a seventh time.
    for (size_t i = 0; i < racers.size(); ++i) EXPECT_EQ(crossings[i], 6) << "racer " << i;
    // The player and the five AI racers are ranked.
    int32_t rank = 0, count = 0;
    LogicGame::instance().CalculateRanking(rank, count, nullptr);
    EXPECT_EQ(count, 6);
    for (const std::string& call : calls) EXPECT_EQ(call, "sound lapfinish") << "no laps to drive, no finish";
}

TEST_P(RingRaceTest, SteeringOffTheRoadBouncesOnceAndThenResetsToTheCheckPointBefore) {
    auto player = Player(3);
    player->mMoveSpeed = 40.0f;
    // A second or so on the autopilot settles the car on the road, so that leaving it later is due
    // to the steering alone.
    for (int i = 0; i < 60; ++i) {
        player->autopilot = true;
        Frame();
    }
    ASSERT_EQ(player->mPickNothingTime, 0.0f);
    // Hard toward the outer rail: the ring bends left going forward and right going backward.
    player->autopilot = false;
    float outward = GetParam() == 1 ? 1.0f : -1.0f;
    player->steer = [outward] { return outward; };
    int frames = 0;
    while (player->mPickNothingTime == 0.0f && frames < 600) {
        Frame();
        ++frames;
    }
    ASSERT_LT(frames, 600) << "never left the road";
    // The timer holds exactly one frame's time, so the loop stopped on the very first frame off
    // the road.
    EXPECT_FLOAT_EQ(player->mPickNothingTime, kDt) << "the first frame off bounces";
    // Checkpoint and speed are saved before the next frame, because that frame resets the car and
    // changes both.
    int32_t cp = player->mCurCPId;
    float speed = player->mMoveSpeed;
    Frame();
    const auto& ring = LogicGame::instance().mCheckPointList;
    // Adding the ring's length before subtracting keeps the index valid at checkpoint 0, which
    // yields the last one.
    const CheckPoint& before = *ring[static_cast<size_t>((cp + kRingCheckPoints - 1) % kRingCheckPoints)];
    EXPECT_EQ(player->mPickNothingTime, 0.0f);
    EXPECT_LT(Vector3::Distance(player->mRigidbodyTransform->Position(), before.GetPoint() + Vector3::Up() * 0.5f), 0.01f);
    EXPECT_LT(Vector3::Angle(player->mRigidbodyTransform->Forward(), before.GetDirection()), 10.0f);
    EXPECT_GT(player->mMoveSpeed, 0.5f * speed) << "the speed is kept but for the off-track slow-down";

    // Back on the road it drives on.
    player->autopilot = true;
    for (int i = 0; i < 300; ++i) {
        Frame();
        ASSERT_EQ(player->mPickNothingTime, 0.0f) << i;
    }
}

TEST_P(RingRaceTest, FacingTheWrongWayForTwoSecondsResetsTheCarFacingAlongTheTrack) {
    auto player = Player(10);
    engine::Transform* root = player->mRigidbodyTransform.Get();
    // Multiplying on the right turns the car about its own up axis. The direction of motion is set
    // to match, so the car really drives backward along the track.
    root->SetRotation(root->Rotation() * Quaternion::Euler(0, 180, 0));
    player->mMoveDirection = root->Forward();
    // A low top speed keeps the car from gaining pace: at 8 it covers only about 16 units in the
    // two seconds.
    player->mMaxSpeed = 8.0f;
    player->mMoveSpeed = 8.0f;
    int frames = 0;
    bool flagged = false;
    int32_t cp = 0;
    // The body has to run once before the timer can be tested, as it rises only while frames pass.
    // The checkpoint is taken before each frame, so after the loop it is the one held just before
    // the reset.
    do {
        cp = player->mCurCPId;
        Frame();
        ++frames;
        if (player->mWrongSideEscapedTime > 0.0f) {
            // The warning shows only in the second of the two seconds. The frame of the reset,
            // with the timer back at 0, is left out; the warning must be gone one frame later.
            EXPECT_EQ(hud->wrongSide, player->mWrongSideEscapedTime > 1.0f) << frames;
        }
        flagged = flagged || hud->wrongSide;
    } while (player->mWrongSideEscapedTime > 0.0f && frames < 400);
    EXPECT_TRUE(flagged);
    // Reset on the first check past 2 s, still rolling the wrong way at 8.
    EXPECT_NEAR(frames * kDt, 2.0f + kDt, 1.5f * kDt);
    const auto& ring = LogicGame::instance().mCheckPointList;
    const CheckPoint& before = *ring[static_cast<size_t>((cp + kRingCheckPoints - 1) % kRingCheckPoints)];
    EXPECT_LT(Vector3::Distance(player->mRigidbodyTransform->Position(), before.GetPoint() + Vector3::Up() * 0.5f), 0.5f);
    EXPECT_LT(Vector3::Angle(player->mRigidbodyTransform->Forward(), before.GetDirection()), 10.0f);
    Frame();
    EXPECT_FALSE(hud->wrongSide);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, RingRaceTest, ::testing::Values(1u, 2u),
                         [](const auto& info) { return info.param == 1 ? "Forward" : "Backward"; });

}  // namespace
}  // namespace race_test
