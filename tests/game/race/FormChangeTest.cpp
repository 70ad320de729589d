// The change of form and the boat and craft forms: the two halves of the roll with the race logic's
// replacement between them, the refusals, a spin-out cutting the change short, the craft's barrel roll on a
// boost pad, and the boat's splash and lean.

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "race/AiBoat.h"
#include "race/AiCar.h"
#include "race/AiCraft.h"
#include "race/Boat.h"
#include "race/CameraMgr.h"
#include "race/Car.h"
#include "race/CarBehaviour.h"
#include "race/Craft.h"
#include "tests/game/race/RaceSetUpEnv.h"

namespace race_test {
namespace {

// The tests advance the race with Frame() and turn frame counts into seconds with kDt. Where a
// check follows a call with no frame between, the call itself must have done the work.
class FormChangeTest : public RaceSetUpTest {
protected:
    void SetUp() override {
        RaceSetUpTest::SetUp();
        UseMission(1);
    }

    /// The player's car on the ring at checkpoint 10, free to change.
    std::shared_ptr<NPC> PlayerCar() {
        auto car = Join(NPC::Create<Car>());
        car->mMainGO->SetName("PlayerHost");
        PlaceAt(*car, 10);
        // A change is refused within 3 s of the last one, so the stamp is moved 10 s back to keep
        // that limit out of the tests that don't ask for it.
        car->mLastChangeTi = engine::Time::RealtimeSinceStartup() - 10.0f;
        CameraMgr::instance().SetFollow(car);
        return car;
    }

    /// Frames until the change of the player's racer ends, at most two seconds.
    int RunChange() {
        // The host is read again on each frame because the change replaces the racer object half
        // way; a pointer taken before the loop would go on watching the old car. A result of 125
        // means the limit was reached.
        int frames = 0;
        while (frames < 125) {
            const std::shared_ptr<NPC>& host = LogicGame::instance().mPlayerHost;
            if (!host->mChangingFirst && !host->mChangingSecond) break;
            Frame();
            ++frames;
        }
        return frames;
    }

    static float Uprightness(const NPC& racer) {
        // 1 is upright, 0 is rolled by 90 degrees and -1 is upside down. Measuring against the
        // rigidbody instead of the world's up keeps the road's slope out of the result.
        return Vector3::Dot(racer.mBodyTransform->Up(), racer.mRigidbodyTransform->Up());
    }
};

TEST_F(FormChangeTest, ACarRollsIntoACraftInItsPlaceWithItsLapsSpeedsAndPowerUps) {
    LogicGame& game = LogicGame::instance();
    std::shared_ptr<NPC> car = PlayerCar();
    // Values a new racer is unlikely to start with, so finding them on the craft later shows that
    // they were carried over.
    car->mCurLap = 2;
    car->mMoveSpeed = 40.0f;
    car->TriggerInvincible();
    car->mHp = 70;
    calls.clear();
    car->BeginFirstChange("craft");
    EXPECT_FLOAT_EQ(car->mJumpSpeed, 8.0f) << "a hop over the road ahead";

    int firstHalf = 0;
    // The first half ends when another racer stands in the host's place. The local pointer keeps
    // the old car object alive, so it can still be compared and questioned afterwards. If no
    // change comes, the limit ends the loop and ASSERT_NE fails.
    while (game.mPlayerHost == car && firstHalf < 125) {
        Frame();
        ++firstHalf;
    }
    std::shared_ptr<NPC> craft = game.mPlayerHost;
    ASSERT_NE(craft, car);
    EXPECT_TRUE(craft->pIsCraft());
    EXPECT_TRUE(craft->pIsHost());
    EXPECT_EQ(craft->mMainGO->Name(), "PlayerHost");
    EXPECT_EQ(craft->mCurLap, 2);
    EXPECT_EQ(craft->mCurCPId, car->mCurCPId);
    EXPECT_TRUE(craft->mIsInvincible);
    EXPECT_EQ(craft->mHp, 70);
    EXPECT_FALSE(car->mMainGO) << "the car is gone";
    EXPECT_EQ(game.mPlayersList, (std::vector<std::shared_ptr<NPC>>{craft}));
    EXPECT_EQ(CameraMgr::instance().mFollowPlayer.lock(), craft);
    EXPECT_TRUE(craft->mChangingSecond);
    EXPECT_TRUE(craft->mBXEffect) << "the change effect moved over";

    int secondHalf = RunChange();
    // Each half rolls 180 degrees at 6 x (10 + 1.222a - 0.003395a^2) degrees a second: about 0.45 s.
    EXPECT_NEAR(firstHalf * kDt, 0.45f, 0.1f);
    // By that formula the roll starts at 60 degrees a second, reaches about 555 at a = 90 and
    // about 720 at a = 180, so the slow start takes up much of the time.
    EXPECT_NEAR(secondHalf * kDt, 0.45f, 0.1f);
    EXPECT_FALSE(craft->mChangingSecond);
    // The whole list is compared, so an extra sound or a finish call would fail here too.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Bianxing", "sound BianxingDone"}));
}

TEST_F(FormChangeTest, ARefusedChangeEndsTheFirstHalfAndTheBodyComesBackUpright) {
    LogicGame& game = LogicGame::instance();
    std::shared_ptr<NPC> car = PlayerCar();
    EXPECT_EQ(game.ChangeToCar(car), nullptr) << "the form it has";
    auto outsider = NPC::Create<AiCar>(false, nullptr);
    // With the car's own stamp, 10 s old, the time limit can't be what refuses the outsider; that
    // leaves its absence from the race.
    outsider->mLastChangeTi = car->mLastChangeTi;
    EXPECT_EQ(game.ChangeToBoat(outsider), nullptr) << "not in the race";
    outsider->DoDestroy();

    // The roll starts all the same: the limit counts only when the first half ends and the
    // replacement is asked for. Without a new form there is no second half, so RunChange stops
    // with the car still tilted.
    car->mLastChangeTi = engine::Time::RealtimeSinceStartup();
    car->BeginFirstChange("boat");
    RunChange();
    EXPECT_EQ(game.mPlayerHost, car) << "changed less than 3 s ago";
    // Below 0.2 the body is more than about 78 degrees away from upright.
    EXPECT_LT(Uprightness(*car), 0.2f) << "rolled about half way";
    for (int i = 0; i < 60; ++i) Frame();
    // Above 0.99 less than about 8 degrees of tilt are left.
    EXPECT_GT(Uprightness(*car), 0.99f);
}

TEST_F(FormChangeTest, ASpinOutInTheFirstHalfCompletesTheChangeAndSpinsTheNewForm) {
    LogicGame& game = LogicGame::instance();
    std::shared_ptr<NPC> car = PlayerCar();
    car->BeginFirstChange("boat");
    // Five frames are well short of the half's 0.45 s or so, so the spin-out hits a car that is
    // still rolling.
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(car->mChangingFirst);
    car->TriggerLoseControl(false, -1.0f);
    // Read with no frame in between: TriggerLoseControl brings in the new form before it returns,
    // and the spin-out lands on that form.
    std::shared_ptr<NPC> boat = game.mPlayerHost;
    ASSERT_NE(boat, car);
    EXPECT_TRUE(boat->pIsBoat());
    EXPECT_TRUE(boat->mIsLoseControl);
    EXPECT_FALSE(boat->mChangingSecond);
    // With the second half skipped, no roll is left to level the body, so it has to match the
    // rigidbody at once.
    EXPECT_TRUE(boat->mBodyTransform->Rotation() == boat->mRigidbodyTransform->Rotation());
}

TEST_F(FormChangeTest, AnAiRacerChangesIntoEachFormKeepingItsLaneAndModel) {
    LogicGame& game = LogicGame::instance();
    std::shared_ptr<NPC> ai = Join(NPC::Create<AiCar>(false, nullptr));
    PlaceAt(*ai, 20);
    ai->mAiCPOffset = 3.0f;
    ai->mAI_id = 2;
    ai->mLastChangeTi = engine::Time::RealtimeSinceStartup() - 10.0f;
    // The race logic is called directly, without BeginFirstChange, so the new racer is there when
    // the call returns and no roll has to run.
    std::shared_ptr<NPC> boat = game.ChangeToBoat(ai);
    ASSERT_TRUE(boat);
    EXPECT_NE(dynamic_cast<AiBoat*>(boat.get()), nullptr);
    EXPECT_EQ(boat->mAiCPOffset, 3.0f);
    EXPECT_EQ(boat->mAI_id, 2);
    EXPECT_EQ(boat->mAiCarPrefabPath, ai->mAiCarPrefabPath) << "the car's model waits for the way back";
    EXPECT_EQ(game.ChangeToCraft(boat), nullptr) << "within 3 s";
    // The change gave the boat a fresh stamp, which is why the call above is refused; taking 10 s
    // off opens the way to the next form.
    boat->mLastChangeTi -= 10.0f;
    std::shared_ptr<NPC> craft = game.ChangeToCraft(boat);
    ASSERT_TRUE(craft);
    EXPECT_NE(dynamic_cast<AiCraft*>(craft.get()), nullptr);
    EXPECT_TRUE(Vector3::Distance(craft->mRigidbodyTransform->Position(), boat->mRigidbodyTransform->Position()) < 1e-3f);
    for (int i = 0; i < 30; ++i) Frame();
    // After two changes there is still one entry, so neither the car nor the boat stayed behind in
    // the list.
    EXPECT_EQ(game.mPlayersList.size(), 1u);
}

TEST_F(FormChangeTest, ACraftOnABoostPadRollsOnceAndASecondPadDoesNotRestartTheRoll) {
    auto craft = Join(NPC::Create<Craft>());
    PlaceAt(*craft, 10);
    engine::GameObject* pad = engine::GameObject::Create("Pad");
    pad->SetTag("JiaSu");
    auto* collider = pad->AddComponent<engine::BoxCollider>();
    CarBehaviour* behaviour = craft->mCarBehaviour.Get();
    ASSERT_NE(behaviour, nullptr);
    // The trigger handler is called by hand, so the pad needs its tag and a collider but no place
    // on the track.
    behaviour->OnTriggerEnter(collider);
    EXPECT_TRUE(craft->mCraftTurning);
    EXPECT_TRUE(craft->mSpeedUp);
    for (int i = 0; i < 10; ++i) Frame();
    float left = craft->mCraftTurnRotaDegrees;
    EXPECT_LT(left, 360.0f);
    behaviour->OnTriggerEnter(collider);
    // The degrees still to roll must be the same before and after the second pad; a restart would
    // set them back.
    EXPECT_FLOAT_EQ(craft->mCraftTurnRotaDegrees, left);
    // Starts at 10 for the frames already run since the first pad, so the total covers the whole
    // roll.
    int frames = 10;
    while (craft->mCraftTurning && frames < 200) {
        Frame();
        ++frames;
    }
    // 360 degrees at 4.5 x (10 + 1.222a - 0.003395a^2) a second: about 1.2 s.
    EXPECT_NEAR(frames * kDt, 1.2f, 0.2f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(Uprightness(*craft), 0.99f);
}

TEST_F(FormChangeTest, TheBoatLeansByItsSpeedAndLosesItsSplashOffTheWater) {
    auto boat = Join(NPC::Create<Boat>());
    PlaceAt(*boat, 10);
    // The factor stays at 1.5 up to 56 and at 2.5 from 100, and the middle value fits a straight
    // line between them: at 78, 1.5 + (78 - 56) / 44 = 2.0. The outer speeds check that it is held
    // at both ends.
    const std::pair<float, float> leans[] = {{30.0f, 1.5f}, {56.0f, 1.5f}, {78.0f, 2.0f}, {100.0f, 2.5f}, {130.0f, 2.5f}};
    for (auto [speed, factor] : leans) {
        boat->mNowSpeed = speed;
        EXPECT_FLOAT_EQ(boat->BoatLeanFactor(), factor) << speed;
    }
    auto& splash = static_cast<Boat&>(*boat).mJSGO;
    ASSERT_TRUE(splash);
    Frame();
    EXPECT_TRUE(splash->ActiveSelf()) << "on the water";
    boat->mRigidbodyTransform->SetPosition(boat->mRigidbodyTransform->Position() + Vector3::Up() * 3.0f);
    // The splash is switched off during the frame, so one has to pass after the lift of 3, which
    // is well over the 1.8 limit.
    Frame();
    EXPECT_FALSE(splash->ActiveSelf()) << "more than 1.8 above the road";
    // No frame runs before the next check: OnEndJump shows the splash itself, though the boat was
    // not set back down.
    boat->OnEndJump();
    EXPECT_TRUE(splash->ActiveSelf()) << "back at the landing";
}

}  // namespace
}  // namespace race_test
