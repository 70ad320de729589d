/*
 * Checks the driving model frame by frame, by setting a racer's fields and calling
 * CalcMoveDirection, or CheckWrongSide for facing alone, with a fixed time step. One call carries
 * speed, steering, boosts, jumps and falls, off-track resets, spin-outs and a traffic car's
 * tumble, and the tests read the same public fields back. Racers are placed at checkpoint 0 of a
 * wide ring on flat ground, so a short drive counts as straight and level. Because a call uses
 * what earlier ones stored, the expected values depend on the number and order of the calls.
 */
#include <cmath>

#include "foundation/ConvertHelper.h"
#include "race/AiCar.h"
#include "race/LogicEndless.h"
#include "tests/game/race/RaceTestEnv.h"

namespace race_test {
namespace {

using engine::Mathf;

// Exact in binary, so phase boundaries fall on whole frames.
constexpr float kStep = 1.0f / 64.0f;

class DrivingModelTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        BuildFlatGround(1000.0f);
        // Checkpoint 0 at (500, 0, 0) facing +z: a racer there drives straight on flat ground for a long way.
        ReadCircleCheckPoints(12, 500.0f);
    }

    std::shared_ptr<AiCar> Ai() {
        auto racer = Join(NPC::Create<AiCar>(false, nullptr));
        PlaceAt(*racer, 0);
        return racer;
    }
    std::shared_ptr<TestCar> Player() {
        auto racer = Join(NPC::Create<TestCar>());
        PlaceAt(*racer, 0);
        return racer;
    }
    static Vector3 Position(const NPC& racer) { return racer.mRigidbodyTransform->Position(); }
};

TEST_F(DrivingModelTest, AFrameOfNoTimeLeavesTheRacerUntouched) {
    auto racer = Ai();
    racer->mStopRace = false;
    racer->mMoveSpeed = 30.0f;
    racer->mAxisH = 0.7f;
    // Boost, steering, speed and timers all hold values that a running frame would change, so a
    // step not scaled by time would show.
    racer->mSpeedUp = true;
    racer->mInterSpeedUpDuration = 2.0f;
    racer->mTimePass = 0.5f;
    racer->mNoCollideTime = 1.0f;
    Vector3 before = Position(*racer);
    Vector3 direction = racer->mMoveDirection;
    racer->CalcMoveDirection(0.0f);
    EXPECT_EQ(Position(*racer), before);
    EXPECT_EQ(racer->mMoveDirection, direction);
    EXPECT_EQ(racer->mMoveSpeed, 30.0f);
    EXPECT_EQ(racer->mAxisH, 0.7f);
    EXPECT_EQ(racer->mTimePass, 0.5f);
    EXPECT_EQ(racer->mNoCollideTime, 1.0f);
    // Even the cap of 160 on the steering rate, which the first real frame applies at once, is
    // left alone.
    EXPECT_EQ(racer->mRotateSpeed, 250.0f);
}

TEST_F(DrivingModelTest, SpeedRisesToTheTopFallsBackFromAboveAndCoastsWithTheEngineOff) {
    struct Case {
        const char* what;
        bool engineOn;
        float speed, expected;
    };
    // Speed gained per second; one step gives 15 / 64, about 0.23, and the threefold fall about
    // 0.70.
    const float walk = 15.0f;
    const Case cases[] = {
        {"below the top it rises", true, 20.0f, 20.0f + walk * kStep},
        {"a step may end above the top", true, 65.9f, 65.9f + walk * kStep},
        {"above the top it falls three times as fast", true, 80.0f, 80.0f - 3 * walk * kStep},
        {"but not below the top", true, 66.1f, 66.0f},
        {"engine off it coasts down", false, 20.0f, 20.0f - walk * kStep},
        {"not below 0", false, 0.1f, 0.0f},
    };
    for (const Case& c : cases) {
        auto racer = Ai();
        racer->mStopRace = !c.engineOn;
        racer->mMoveSpeed = c.speed;
        racer->CalcMoveDirection(kStep);
        EXPECT_NEAR(racer->mMoveSpeed, c.expected, 1e-4f) << c.what;
        // Straight on flat ground the measured speed is the driven one.
        EXPECT_NEAR(racer->mNowSpeed, c.expected, 1e-3f) << c.what;
        ResetRace();
        ReadCircleCheckPoints(12, 500.0f);
    }
}

TEST_F(DrivingModelTest, SteeringTurnsByTheRateTimesTheSpeedShareBetweenHalfAndSevenTenths) {
    struct Case {
        float maxSpeed, nowSpeed, factor;
    };
    // The share of the top speed is held between 0.5 and 0.7: a share of 0.3 counts as 0.5, 0.55
    // counts as it is, 1 counts as 0.7. The last case has a top speed of 0, where the share would
    // be 0 / 0; it takes the lower bound.
    const Case cases[] = {{66, 0.3f * 66, 0.5f}, {66, 0.55f * 66, 0.55f}, {66, 0.7f * 66, 0.7f}, {66, 66, 0.7f},
                          {0, 0, 0.5f}};
    for (const Case& c : cases) {
        auto racer = Ai();
        racer->mMaxSpeed = c.maxSpeed;
        racer->mNowSpeed = c.nowSpeed;
        racer->mAxisH = 1.0f;
        Vector3 before = racer->mRigidbodyTransform->Forward();
        racer->CalcMoveDirection(kStep);
        // The AI's rate starts at 250 and is capped at 160 at once.
        EXPECT_EQ(racer->mRotateSpeed, 160.0f);
        EXPECT_NEAR(Vector3::Angle(before, racer->mMoveDirection), 160.0f * c.factor * kStep, 1e-3f) << c.nowSpeed;
        EXPECT_GT(racer->mMoveDirection.x, 0.0f) << "to the right";
        EXPECT_TRUE(std::isfinite(Position(*racer).x));
        ResetRace();
        ReadCircleCheckPoints(12, 500.0f);
    }
}

TEST_F(DrivingModelTest, ReleasingTheSteeringPutsTheHeadingOnTheTargetAndTheRateDecaysPastZero) {
    auto player = Player();
    player->mNowSpeed = 50.0f;
    player->mRotateSpeed = 0.0f;
    player->mAxisH = 1.0f;
    for (int i = 0; i < 9; ++i) player->CalcMoveDirection(kStep);
    // 9 x 85 / 64 is about 11.95 degrees a second, counted from the 0 set above.
    EXPECT_NEAR(player->mRotateSpeed, 9 * 85.0f * kStep, 1e-3f) << "the player's gain";
    Vector3 turned = player->mMoveDirection;
    EXPECT_GT(Vector3::Angle(turned, Vector3::Forward()), 0.2f);

    player->mAxisH = 0.0f;
    player->CalcMoveDirection(kStep);
    EXPECT_LT(Vector3::Angle(player->mMoveDirection, player->mTargetDir), 1e-3f);
    EXPECT_NEAR(Vector3::Angle(player->mMoveDirection, turned), 0.0f, 0.05f) << "the heading it had, on the ground";
    // In numbers: 11.95 falls by 6.64 a frame to 5.31, then to -1.33. A rate that is not above 0
    // is no longer reduced, so the third frame leaves it at -1.33.
    float rate = 9 * 85.0f * kStep - 5 * 85.0f * kStep;
    for (int i = 0; i < 2; ++i) {
        player->CalcMoveDirection(kStep);
        if (rate > 0) rate -= 5 * 85.0f * kStep;
    }
    EXPECT_NEAR(player->mRotateSpeed, rate, 1e-3f);
    EXPECT_LT(player->mRotateSpeed, 0.0f) << "the last step goes below 0 and stays";
}

TEST_F(DrivingModelTest, AirborneTheInputIsStoredReducedSoItDecaysEachFrame) {
    auto racer = Ai();
    racer->mRigidbodyTransform->SetPosition(Position(*racer) + Vector3::Up() * 5.0f);
    racer->mAxisH = 1.0f;
    racer->CalcMoveDirection(kStep);
    EXPECT_TRUE(racer->mIsJump);
    EXPECT_FALSE(racer->mCtrlEnable);
    // Each airborne frame keeps a fifth and writes it back to mAxisH, so 1 becomes 0.2 and then
    // 0.04 unless new input comes.
    EXPECT_FLOAT_EQ(racer->mAxisH, 0.2f);
    // Airborne the heading turns toward the forward plus right, from the body's forward.
    EXPECT_GT(racer->mMoveDirection.x, 0.0f);
    racer->CalcMoveDirection(kStep);
    EXPECT_FLOAT_EQ(racer->mAxisH, 0.04f);
}

TEST_F(DrivingModelTest, TheLandingFrameEndsOneFallStepBelowTheGroundAndTheNextLiftsBack) {
    auto racer = Ai();
    racer->mRigidbodyTransform->SetPosition(Position(*racer) + Vector3::Up() * 0.3f);
    racer->mGravitySpeed = 30.0f;
    racer->CalcMoveDirection(kStep);
    // One fall step is 30 / 64, about 0.47, more than the 0.3 left: the racer is set on the ground
    // and the same step is still taken off, which ends it at -0.47. The fall speed is zeroed in
    // that frame, so the next one has nothing to take off and brings it to 0.
    EXPECT_NEAR(Position(*racer).y, -30.0f * kStep, 1e-4f);
    EXPECT_EQ(racer->mGravitySpeed, 0.0f);
    racer->CalcMoveDirection(kStep);
    EXPECT_NEAR(Position(*racer).y, 0.0f, 1e-4f);
    EXPECT_EQ(racer->mGravitySpeed, 0.0f);

    // Above the ground the fall speed grows by 10.2 a second.
    racer->mRigidbodyTransform->SetPosition(Position(*racer) + Vector3::Up() * 0.4f);
    racer->CalcMoveDirection(kStep);
    EXPECT_NEAR(racer->mGravitySpeed, 10.2f * kStep, 1e-5f);
    // The move uses the fall speed from before this frame's growth, which was 0; the 0.16 gained
    // is for the next frame.
    EXPECT_NEAR(Position(*racer).y, 0.4f, 1e-4f) << "the first fall step is 0";
}

TEST_F(DrivingModelTest, ANitroOfTwoSecondsRisesForOneAndAHalfAndFallsForHalfASecond) {
    auto racer = Ai();
    racer->mStopRace = false;
    racer->mMaxSpeed = 40.0f;
    racer->mMoveSpeed = 40.0f;
    racer->mSpeedUp = true;
    racer->mInterSpeedUpDuration = 2.0f;
    std::vector<float> speed;
    // 160 frames are 2.5 s, which leaves half a second after the boost. speed[i] is the value
    // after i + 1 frames, so speed[95] stands at 1.5 s and speed[127] at 2 s.
    for (int i = 0; i < 160; ++i) {
        racer->CalcMoveDirection(kStep);
        speed.push_back(racer->mMoveSpeed);
    }
    const float walk = 15.0f;
    // Rising at 3 x walk until 1.5 x top: 20 more take 0.44 s.
    EXPECT_NEAR(speed[0], 40 + 3 * walk * kStep, 1e-4f);
    // The 20 up to 60 take about 29 frames, and the rest of the rise holds the speed there; the
    // slack is one step of the rise.
    EXPECT_NEAR(speed[94], 60.0f, 3 * walk * kStep);
    // 96 frames are 1.5 s; from there it falls at 2 x walk until 2 s.
    EXPECT_NEAR(speed[95] - speed[126], 31 * 2 * walk * kStep, 1e-3f);
    // The boost ends at the first frame past 2 s; then the ordinary rule brings it down at 3 x walk.
    EXPECT_EQ(speed[128], speed[126]);
    EXPECT_NEAR(speed[130] - speed[131], 3 * walk * kStep, 1e-3f);
    EXPECT_FALSE(racer->mSpeedUp);
}

TEST_F(DrivingModelTest, ASmallBoostOfOneSecondRisesForSixTenthsAndAPetsValuesLastOnlyTheRise) {
    auto racer = Ai();
    racer->mStopRace = false;
    racer->mMaxSpeed = 40.0f;
    racer->mMoveSpeed = 40.0f;
    racer->mSmallSpeedUp = true;
    std::vector<float> speed;
    while (racer->mSmallSpeedUp && speed.size() < 200) {
        racer->CalcMoveDirection(kStep);
        speed.push_back(racer->mMoveSpeed);
    }
    const float walk = 15.0f;
    // Up to 1.2 x top at 3 x walk, held until 0.6 s (38.4 frames), then down at 2 x walk.
    EXPECT_NEAR(speed[37], 48.0f, 3 * walk * kStep);
    EXPECT_EQ(speed[37], speed[20]);
    EXPECT_NEAR(speed[37] - speed[38], 2 * walk * kStep, 1e-4f);
    // 64 frames make exactly 1 s, which is not yet past it; the 65th ends the boost.
    EXPECT_EQ(speed.size(), 65u) << "ends at the first frame past 1 s";

    // A pet's boost: 0.3 s at 1.2 x 1.2 x top, then the standard values.
    racer->mSmallSpeedUp = true;
    racer->mMoveSpeed = 40.0f;
    racer->addSmallSpeedUpMul_pet = 1.2f;
    racer->addSmallSpeedUpDecreaseTime = 0.3f;
    // The rise takes six tenths of the length, 0.18 s of the pet's 0.3: 11 frames are 0.172 s, 12
    // are 0.1875 s and cross it.
    for (int i = 0; i < 11; ++i) racer->CalcMoveDirection(kStep);
    EXPECT_EQ(racer->addSmallSpeedUpMul_pet, 1.2f) << "still rising at 0.17 s";
    racer->CalcMoveDirection(kStep);
    EXPECT_EQ(racer->addSmallSpeedUpMul_pet, 1.0f);
    EXPECT_EQ(racer->addSmallSpeedUpDecreaseTime, 1.0f);
    EXPECT_TRUE(racer->mSmallSpeedUp) << "going on to 1 s with the standard length";
}

TEST_F(DrivingModelTest, WithoutGroundTheRacerBouncesOffTheLastRailThenIsResetBeforeItsCheckPoint) {
    auto player = Player();
    player->mCurCPId = 1;
    player->mCurLap = 2;
    player->mStopRace = false;
    player->mMaxSpeed = 50.0f;
    player->mMoveSpeed = 50.0f;
    // Far above the ground: the rays find nothing.
    player->mRigidbodyTransform->SetPosition({0, 80, 0});
    Vector3 last{0.3f, 0.0f, 0.5f};
    Vector3 normal = Vector3(-1, 0, 1).Normalized();
    player->mLastNormalMoveDelta = last;
    player->mLastCollisionHulanNormal = normal;
    player->CalcMoveDirection(kStep);
    // The part along the normal is 0.2 / sqrt(2), about 0.14; taking off 2.1 times that reverses
    // it and a tenth more, so (0.3, 0, 0.5) becomes (0.51, 0, 0.29).
    Vector3 bounce = last - normal * (2.1f * Vector3::Dot(last, normal));
    Vector3 p = Position(*player);
    EXPECT_NEAR(p.x, bounce.x, 1e-4f);
    EXPECT_NEAR(p.y, 80.0f + bounce.y, 1e-4f);
    EXPECT_NEAR(p.z, bounce.z, 1e-4f);
    // A frame without ground keeps 0.7 of the speed: 50 becomes 35, and the next frame adds one
    // step and cuts again, to about 24.7.
    EXPECT_NEAR(player->mMoveSpeed, 35.0f, 1e-4f);
    EXPECT_EQ(player->mPickNothingTime, kStep);
    EXPECT_EQ(player->mPickNothingCnt, 1);

    // The second frame without ground in a row gives up on the bounce and sets the player back: at
    // checkpoint 0, the one before its current 1, half a unit up. Lap and checkpoint stay, so no
    // progress is lost or gained.
    player->CalcMoveDirection(kStep);
    const auto& ring = LogicGame::instance().mCheckPointList;
    p = Position(*player);
    EXPECT_NEAR(p.x, ring[0]->mPoint.x, 1e-3f);
    EXPECT_NEAR(p.y, 0.5f, 1e-3f);
    EXPECT_NEAR(p.z, ring[0]->mPoint.z, 1e-3f);
    Vector3 along = (ring[2]->mPoint - ring[0]->mPoint).Normalized();
    EXPECT_LT(Vector3::Angle(player->mRigidbodyTransform->Forward(), along), 0.01f);
    EXPECT_LT(Vector3::Angle(player->mMoveDirection, along), 0.01f);
    EXPECT_EQ(player->mPickNothingTime, 0.0f);
    EXPECT_EQ(player->mCurCPId, 1);
    EXPECT_EQ(player->mCurLap, 2);
    EXPECT_NEAR(player->mMoveSpeed, (35.0f + 15.0f * kStep) * 0.7f, 1e-4f) << "kept, but for the off-track slow-down";
    EXPECT_EQ(player->mAxisH, 0.0f);
}

TEST_F(DrivingModelTest, ARailBetweenTheCheckPointAndTheRacerCountsAsOffTheTrack) {
    auto racer = Ai();
    engine::GameObject* rail = engine::GameObject::Create("Hulan");
    rail->SetLayer(kRailLayer);
    rail->transform()->SetPosition({510, 1, 0});
    // The box spans 509.5 to 510.5 in x, so it lies beyond 505 and before 515 as seen from the
    // checkpoint at 500.
    rail->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 20});
    engine::Physics::SyncTransforms();
    racer->mMoveSpeed = 10.0f;
    racer->mRigidbodyTransform->SetPosition({505, 0, 0});
    racer->CalcMoveDirection(kStep);
    EXPECT_EQ(racer->mPickNothingTime, 0.0f) << "on this side of the rail";
    racer->mRigidbodyTransform->SetPosition({515, 0, 0});
    racer->CalcMoveDirection(kStep);
    EXPECT_EQ(racer->mPickNothingTime, kStep);
    EXPECT_EQ(racer->mPickNothingCnt, 0) << "the ground is there";
}

TEST_F(DrivingModelTest, FacingTheWrongWayShowsTheFlagAfterOneSecondAndResetsAfterTwo) {
    auto player = Player();
    player->mCurCPId = 1;
    player->mStopRace = false;
    player->mMaxSpeed = 10.0f;
    player->mMoveSpeed = 5.0f;
    // Backward, heading for -z.
    player->mRigidbodyTransform->SetRotation(Quaternion::Euler(0, 180, 0));
    player->mMoveDirection = Vector3::Back();
    player->mRigidbodyTransform->SetPosition({500, 0, 20});
    player->mAxisH = 0.5f;
    // Calling the check alone keeps the racer where it is, so its facing is what counts and the
    // position changes at the reset alone.
    player->CheckWrongSide(kStep);
    // Here a right turn leads back toward the track: the input stays.
    EXPECT_EQ(player->mAxisH, 0.5f);
    // Starts with the call already made. Steps of 1/64 add up without rounding, so the loop's test
    // at 1.0 is exact: at 1 s the flag is still down, and the next call raises it.
    float seconds = kStep;
    while (seconds <= 1.0f) {
        EXPECT_FALSE(hud->wrongSide) << seconds;
        player->CheckWrongSide(kStep);
        seconds += kStep;
    }
    EXPECT_TRUE(hud->wrongSide);
    while (player->mWrongSideEscapedTime > 0.0f && seconds < 3.0f) {
        player->CheckWrongSide(kStep);
        seconds += kStep;
    }
    EXPECT_NEAR(seconds, 2.0f + kStep, 1e-4f);
    EXPECT_NEAR(Position(*player).z, LogicGame::instance().mCheckPointList[0]->mPoint.z, 1e-3f);
    // From checkpoint 0 to 2 the line leans 30 degrees off +z, and cos 30 is about 0.87.
    EXPECT_GT(player->mRigidbodyTransform->Forward().z, 0.8f) << "facing along the track";

    player->CheckWrongSide(kStep);
    EXPECT_FALSE(hud->wrongSide);
    EXPECT_EQ(player->mWrongSideEscapedTime, 0.0f);
}

TEST_F(DrivingModelTest, SteeringFurtherRoundIsCancelledWhileFacingTheWrongWay) {
    auto player = Player();
    // 90 degrees to the right of the track: steering right turns further round, left back.
    player->mRigidbodyTransform->SetRotation(Quaternion::Euler(0, 90, 0));
    for (auto [axis, kept] : {std::pair{1.0f, 0.0f}, std::pair{-1.0f, -1.0f}}) {
        player->mAxisH = axis;
        player->CheckWrongSide(kStep);
        EXPECT_EQ(player->mAxisH, kept) << axis;
    }
}

TEST_F(DrivingModelTest, AJumpLiftsTheRacerAndThePlayersJumpIsHeard) {
    auto player = Player();
    auto ai = Ai();
    for (NPC* racer : {static_cast<NPC*>(player.get()), static_cast<NPC*>(ai.get())}) {
        racer->mGravitySpeed = 3.0f;
        racer->TriggerJump(11.2f);
        EXPECT_EQ(racer->mJumpSpeed, 11.2f);
        EXPECT_EQ(racer->mGravitySpeed, 0.0f);
        float y = Position(*racer).y;
        racer->CalcMoveDirection(kStep);
        EXPECT_NEAR(Position(*racer).y, y + 11.2f * kStep, 1e-4f);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Jump"}));
}

TEST_F(DrivingModelTest, FiveSecondsWithoutAContactGiveThePlayerTheComboAndTwelvePoints) {
    // An endless run on map 1: 12 points are 1215 there.
    UseMission(1000);
    LogicEndless& endless = LogicEndless::instance();
    endless.pSelectedMapId(1);
    endless.mCurScore = 0;
    LogicGame& game = LogicGame::instance();
    game.mStartRace = true;
    auto player = Player();
    auto ai = Ai();
    // 5 x 64 = 320 steps add up to exactly 5.0, the last time that earns nothing; frame 321 pays
    // out.
    for (int i = 0; i < 5 * 64; ++i) {
        player->CalcMoveDirection(kStep);
        ai->CalcMoveDirection(kStep);
    }
    EXPECT_EQ(endless.mCurScore, 0u) << "exactly 5 s is not above 5";
    EXPECT_FALSE(game.mIsBeginCombo);
    player->CalcMoveDirection(kStep);
    ai->CalcMoveDirection(kStep);
    EXPECT_EQ(endless.mCurScore, 1215u);
    EXPECT_TRUE(game.mIsBeginCombo);
    // The payout starts the player's time anew, while the AI's runs on with no reward.
    EXPECT_EQ(player->mNoCollideTime, 0.0f);
    EXPECT_GT(ai->mNoCollideTime, 5.0f);
}

TEST_F(DrivingModelTest, AHitTrafficCarTumblesUpAndAwayAndIsRemovedAtTheEnd) {
    auto traffic = Join(NPC::Create<AiCar>(true, nullptr));
    // The car was made here and not by the game, so the count is set by hand for the removal to
    // bring it back to 0.
    LogicGame::instance().mPingminCheCnt = 1;
    PlaceAt(*traffic, 0);
    traffic->mVelocity = {0, 0, 10};
    traffic->mFangunTimeToDestroyPingminChe = 2.0f;
    traffic->CalcMoveDirection(kStep);
    Vector3 p = Position(*traffic);
    EXPECT_NEAR(p.y, 20.0f * kStep, 1e-4f);
    // It flies at 1.5 times the speed it had: 10 becomes 15, with 20 upward and a pitch of 200
    // degrees a second.
    EXPECT_NEAR(p.z, 15.0f * kStep, 1e-4f);
    EXPECT_EQ(traffic->mMoveDirection, Vector3::Zero());
    EXPECT_NEAR(traffic->mRigidbodyTransform->EulerAngles().x, 200.0f * kStep, 1e-2f);
    int frames = 1;
    while (traffic->mFangunTimeToDestroyPingminChe > 0.0f && frames < 300) {
        traffic->CalcMoveDirection(kStep);
        ++frames;
    }
    // 2 s in steps of 1/64 end exactly at 0, and that ends the tumble too.
    EXPECT_EQ(frames, 128);
    EXPECT_TRUE(LogicGame::instance().mPlayersList.empty()) << "removed at the end";
    EXPECT_FALSE(traffic->mMainGO);
    EXPECT_EQ(LogicGame::instance().mPingminCheCnt, 0);
}

TEST_F(DrivingModelTest, TheCentreAssistPullsThePlayerBackTowardTheLineAtSpeed) {
    auto player = Player();
    player->mStopRace = false;
    player->mMaxSpeed = 40.0f;
    player->mMoveSpeed = 39.0f;
    // 4 to the right of checkpoint 0's line, steering back left: h = -4.
    player->mRigidbodyTransform->SetPosition({504, 0, 10});
    player->mAxisH = -1.0f;
    player->CalcMoveDirection(kStep);
    Vector3 right = LogicGame::instance().mCheckPointList[0]->GetRightDir();
    // 2 x -4 / 64 / 64, about -0.002: the step enters twice, once in building up the assist and
    // once in turning it into a move.
    Vector3 expected = right * (2.0f * -4.0f * kStep) * kStep;
    EXPECT_NEAR(player->mFixMoveDelta.x, expected.x, 1e-4f);
    EXPECT_LT(player->mFixMoveDelta.x, 0.0f);

    // Steering away from the line the assist fades.
    player->mAxisH = 1.0f;
    Vector3 before = player->mFixMoveDelta;
    player->CalcMoveDirection(kStep);
    EXPECT_NEAR(player->mFixMoveDelta.x, before.x * (1 - 5 * kStep), 1e-5f);
}

TEST_F(DrivingModelTest, ASpinOutTurnsTheBodySlowsTheCarAndEndsBelowZeroLeft) {
    auto player = Player();
    player->mStopRace = false;
    player->mMoveSpeed = 30.0f;
    player->mMaxSpeed = 30.0f;
    player->mIsLoseControl = true;
    player->mLoseControlRotate = 100.0f;
    player->mLoseControlRotateSpeed = 800.0f;
    // Negative: the spin slows by 180 a second, so the eight steps that 100 / 12.5 suggests fall
    // about 1.2 degrees short and a ninth ends it.
    player->mLoseControlRotateSpeedAdd = -180.0f;
    // The check that ends the spin finds this below 0, sets it to 0 and stops the car.
    player->mHp = -1;
    player->CalcMoveDirection(kStep);
    EXPECT_NEAR(player->mLoseControlRotate, 100.0f - 800.0f * kStep, 1e-3f);
    EXPECT_NEAR(player->mLoseControlRotateSpeed, 800.0f - 180.0f * kStep, 1e-3f);
    // The body alone is turned, by 12.5 degrees here, so the driving direction stays that of the
    // rigid body.
    EXPECT_NEAR(Vector3::Angle(player->mBodyTransform->Forward(), player->mRigidbodyTransform->Forward()),
                800.0f * kStep, 0.05f);
    int frames = 1;
    while (player->mIsLoseControl && frames < 100) {
        player->CalcMoveDirection(kStep);
        ++frames;
    }
    EXPECT_EQ(frames, 9);
    // The player's death is checked at the end of a spin-out.
    EXPECT_EQ(player->mHp, 0);
    EXPECT_TRUE(player->mStopRace);
}

}  // namespace
}  // namespace race_test
