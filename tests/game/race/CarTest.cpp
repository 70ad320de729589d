// The player's car: its start place, tilt steering, drift detection, landing effect and shadow.

#include "engine/fx/SkidMarks.h"
#include "engine/input/Input.h"
#include "race/Car.h"
#include "tests/game/race/RaceSetUpEnv.h"

namespace race_test {
namespace {

/// The car with its drift step reachable.
class OpenCar : public Car {
public:
    using Car::Car;
    using Car::UpdateDrift;
};

// Adds to the race set-up fixture what these tests need: a clean input state afterwards and a car
// whose drift step can be called by itself.
class CarTest : public RaceSetUpTest {
protected:
    // The injected stick and the static control mode outlive the test, so both go back to neutral
    // or the next test would start with a steered car.
    void TearDown() override {
        engine::Input::InjectStick(0.0f, 0.0f);
        LogicGame::mCtrMode = 0;
        RaceSetUpTest::TearDown();
    }

    // The mission is chosen before the car is made, since the car takes its start place from that
    // mission's checkpoints.
    std::shared_ptr<OpenCar> MakeCar() {
        UseMission(1);
        auto car = Join(NPC::Create<OpenCar>());
        car->StartEngineNow();
        return car;
    }
};

TEST_F(CarTest, TheCarStartsTwoCheckPointsBeforeTheLastTenAlongWorldXWithTheCarNumbers) {
    UseMission(1);
    auto car = NPC::Create<Car>();
    const CheckPoint& cp = *LogicGame::instance().GetFinalCheckPoint(2);
    // Vector3::Right() is the world's X axis and not the checkpoint's own right, so the 10 units
    // point the same way whatever the track's heading.
    Vector3 expected = cp.GetPoint() + Vector3::Up() * 0.005f + Vector3::Right() * 10.0f;
    EXPECT_LT(Vector3::Distance(car->mRigidbodyTransform->Position(), expected), 1e-3f);
    EXPECT_LT(Vector3::Angle(car->mRigidbodyTransform->Forward(), cp.GetDirection()), 0.5f);
    EXPECT_EQ(car->mMoveDirection, car->mRigidbodyTransform->Forward());
    EXPECT_EQ(car->mWalkSpeed, 15.0f);
    EXPECT_EQ(car->mRotateSpeed, 0.0f);
    EXPECT_EQ(car->mMaxRotateSpeed, 82.0f);
    EXPECT_EQ(car->mMaxSpeed, 56.0f);
    EXPECT_TRUE(car->pIsHost());
    for (size_t i = 0; i < Car::WHEELS; ++i) {
        // The wheels are found by position: they are the body's children from index 3 on, so the
        // order of children in the car's prefab matters. A lastIndex of -1 means that no skid
        // trail is open.
        EXPECT_EQ(car->wheels[i].Get(), car->mBodyTransform->GetChild(i + 3));
        EXPECT_EQ(car->lastIndex[i], -1);
        EXPECT_TRUE(car->skidmarks[i]);
    }
    // The shadow is parked far above the track until an update places it under the car.
    EXPECT_EQ(car->mCarShadow->Position(), (Vector3{0, 10000, 0}));
    car->DoDestroy();
    // Map 3 starts three back, map 2 backward eight back.
    for (auto [map, mission, back] : {std::tuple{3, 1u, 3}, std::tuple{2, 2u, 8}, std::tuple{2, 1u, 2}}) {
        UseMission(mission);
        // Set after the mission and before the car is made, because the start place depends on the
        // map as well as on the direction.
        LogicGame::instance().mMapId = map;
        auto other = NPC::Create<Car>();
        Vector3 at = LogicGame::instance().GetFinalCheckPoint(back)->GetPoint() + Vector3::Right() * 10.0f;
        EXPECT_LT(Vector3::Distance(other->mRigidbodyTransform->Position(), at), 0.01f) << map << " " << back;
        other->DoDestroy();
    }
    LogicGame::instance().mMapId = 0;
}

// Each row sets the race state and the control mode, offers an axis and reads what one update
// leaves in mAxisH.
TEST_F(CarTest, TiltSteersOnlyWhileTheRaceRunsAndTouchIsLeftAlone) {
    auto car = MakeCar();
    LogicGame& game = LogicGame::instance();
    // The desktop's tilt is the stick; past its dead zone a tenth of a g would already be 0.7.
    engine::Input::InjectStick(-0.25f, 0.0f);
    struct Case {
        const char* what;
        bool started, over;
        int32_t mode;
        float expected;
    };
    const Case cases[] = {{"tilt a quarter g, clamped", true, false, 0, -1.0f},
                          {"before the start", false, false, 0, 0.0f},
                          {"after the end", true, true, 0, 0.0f},
                          {"touch keeps the HUD's axis", true, false, 1, 1.1f},
                          {"touch before the start", false, false, 1, 0.0f}};
    for (const Case& c : cases) {
        game.mStartRace = c.started;
        game.mRaceOver = c.over;
        LogicGame::mCtrMode = c.mode;
        // 1.1 lies outside the range of -1 to 1 on purpose: touch must hand it on unchanged, while
        // tilt must replace it and a race that is not running must give 0.
        game.pAxisH(1.1f);
        float seen = 99.0f;
        // The axis as the movement step sees it.
        car->DoUpdate(0.0f);
        seen = car->mAxisH;
        EXPECT_NEAR(seen, c.expected, 0.02f) << c.what;
    }
    engine::Input::InjectStick(0.0f, 0.0f);
    LogicGame::mCtrMode = 0;
    game.mStartRace = true;
    game.mRaceOver = false;
    car->DoUpdate(0.0f);
    EXPECT_EQ(car->mAxisH, 0.0f) << "level";
}

// The angle lies between the direction of movement and the body's forward. Tilt drifts at 23 but
// not at 21 degrees, touch at 26 but not at 23. The speed must be above 56 - 30 = 26, and exactly
// 26 is not enough.
TEST_F(CarTest, ADriftNeedsTheAngleOfTheModeAndASpeedWithinThirtyOfTheTop) {
    auto car = MakeCar();
    LogicGame::instance().mStartRace = true;
    struct Case {
        float angle;
        int32_t mode;
        float speed;
        bool drifts;
    };
    const Case cases[] = {{23, 0, 50, true},  {21, 0, 50, false}, {23, 1, 50, false}, {26, 1, 50, true},
                          {23, 0, 26.5f, true}, {23, 0, 25, false}, {23, 0, 26, false}};
    for (const Case& c : cases) {
        LogicGame::mCtrMode = c.mode;
        // The fields are set anew for each row, because a drift lowers mMoveSpeed and would carry
        // over into the next one.
        car->mDT = DriftType::None;
        car->mMaxSpeed = 56.0f;
        car->mNowSpeed = c.speed;
        car->mMoveSpeed = 40.0f;
        car->mAxisH = -1.0f;
        // A negative yaw turns the movement to the left of the body, matching the axis of -1, so
        // the drift must be a left one.
        car->mMoveDirection = Quaternion::Euler(0, -c.angle, 0) * car->mBodyTransform->Forward();
        car->UpdateDrift(0.1f);
        EXPECT_EQ(car->mDT != DriftType::None, c.drifts) << c.angle << " " << c.mode << " " << c.speed;
        if (c.drifts) {
            EXPECT_EQ(car->mDT, DriftType::Left);
            // 40 - 40 * 0.1 * (3 * 0.1) = 38.8.
            EXPECT_NEAR(car->mMoveSpeed, 40.0f - 4.0f * 0.3f, 1e-3f) << "a tenth of the speed at 3 dt";
            EXPECT_NE(car->lastIndex[0], -1) << "the trails run";
        }
        // The next straight frame ends the drift and its trails.
        car->mMoveDirection = car->mBodyTransform->Forward();
        car->UpdateDrift(0.1f);
        EXPECT_EQ(car->mDT, DriftType::None);
        EXPECT_EQ(car->lastIndex[0], -1);
    }
    // Checked after the last straight frame, so the combo flag outlasts the drift that set it.
    EXPECT_TRUE(LogicGame::instance().mIsBeginCombo) << "a drift begins a combo";
}

// The limit lies between 6.9 and 7.5 units per second downward. The forward speed is 20 in both
// landings, so the fall alone decides.
TEST_F(CarTest, OnlyAHardLandingShowsTheLandingEffect) {
    auto car = MakeCar();
    auto effects = [&] { return car->mBodyTransform->Find("LuoDiPen") != nullptr; };
    car->mVelocity = {0, -6.9f, 20};
    car->OnEndJump();
    EXPECT_FALSE(effects());
    car->mVelocity = {0, -7.5f, 20};
    car->OnEndJump();
    EXPECT_TRUE(effects());
    // The effect is found as a child of the body by its name, and its sound must be the latest
    // entry in the recorded calls.
    EXPECT_EQ(calls.back(), "sounds of LuoDiPen");
    for (int i = 0; i < 130; ++i) runtime.Step(kDt);
    EXPECT_FALSE(effects()) << "gone after 2 s";
}

TEST_F(CarTest, TheShadowLiesOnTheGroundAndStaysAtTheBodyWithoutGroundBelow) {
    auto car = MakeCar();
    // The car is brought to a stand, so that body and shadow are compared at one fixed place.
    car->mMoveSpeed = 0.0f;
    car->StopEngineNow();
    PlaceAt(*car, 10);
    car->DoUpdate(kDt);
    Vector3 body = car->mBodyTransform->Position();
    Vector3 shadow = car->mCarShadow->Position();
    EXPECT_NEAR(shadow.y, 0.1f, 0.02f) << "on the road, lifted a little";
    EXPECT_NEAR(shadow.x, body.x, 0.01f);
    // Far off the ring: nothing below within 10 units.
    car->mRigidbodyTransform->SetPosition({0, 0.5f, 0});
    car->DoUpdate(kDt);
    EXPECT_LT(Vector3::Distance(car->mCarShadow->Position(), car->mBodyTransform->Position()), 1e-3f);
}

}  // namespace
}  // namespace race_test
