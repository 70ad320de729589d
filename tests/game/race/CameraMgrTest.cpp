/*
 * Drives the race camera through its stages: the fly-over before the start, the chase behind the
 * followed car, and the orbit at the finish, with the screen camera and the hiding of cars in the
 * lens besides. The camera manager is a singleton whose state outlives a test, so the fixture
 * resets it both before and after each one. Tests place racers on a ring of 24 checkpoints and
 * then run frames, either through LateFrame, which steps the engine first, or through DoLateUpdate
 * alone when just the camera's own step matters. Results are read straight from the manager's
 * fields and from the camera transforms.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "race/AiCar.h"
#include "race/CameraBlinkBehaviour.h"
#include "race/CameraMgr.h"
#include "tests/game/race/RaceTestEnv.h"

namespace race_test {

namespace {

// As an argument of SetParam this value means "leave this parameter as it is", so a test can blend
// one parameter alone.
constexpr float kMax = std::numeric_limits<float>::max();

class CameraMgrTest : public RaceTest {
protected:
    // The base fixture comes first here and last in TearDown, so the camera is reset while the
    // race environment stands.
    void SetUp() override {
        RaceTest::SetUp();
        ResetCamera();
        ReadCircleCheckPoints(24, 60.0f);
    }
    void TearDown() override {
        ResetCamera();
        RaceTest::TearDown();
    }

    /// The camera as after a race: no cameras, nothing followed, the initial parameters.
    static void ResetCamera() {
        // Both steps are needed. DoDestroyRace removes the camera objects, which a plain
        // assignment would leave in the scene with their handles lost; the assignment then clears
        // what DoDestroyRace keeps, such as the flag of the finish orbit.
        CameraMgr& camera = CameraMgr::instance();
        camera.DoDestroyRace();
        camera = CameraMgr();
    }

    /// The player on a car at checkpoint 0 and count - 1 AI racers at the checkpoints after it.
    std::shared_ptr<TestCar> Field(int count) {
        auto player = Join(NPC::Create<TestCar>());
        PlaceAt(*player, 0);
        // Racer i stands at checkpoint 2 * i, so six racers take 0, 2, 4, 6, 8 and 10. Joining in
        // this order also makes i the index in mPlayersList, with the player at 0, which the
        // fly-over tests rely on.
        for (int i = 1; i < count; ++i) {
            auto ai = Join(NPC::Create<AiCar>(false, nullptr));
            PlaceAt(*ai, i * 2);
        }
        return player;
    }

    /// The player followed with both race cameras made.
    std::shared_ptr<TestCar> Followed() {
        auto player = Field(1);
        CameraMgr::instance().SetFollow(player);
        CameraMgr::instance().DoInit();
        return player;
    }

    /// One frame of the engine and the camera's late step.
    void LateFrame(float dt) {
        // The engine goes first: it advances the frame count, whose parity decides the direction
        // of a shake, and the camera then works from the positions of this frame.
        runtime.Step(dt);
        CameraMgr::instance().DoLateUpdate(dt);
    }

    // A raw pointer into the scene, good until DoDestroyRace removes the camera; fetch it anew
    // instead of keeping it.
    static engine::Transform* Chase() { return CameraMgr::instance().mMainCameraTrans.Get(); }
};

// Replays the fly-over with eight seeds for each field size and records which racer heads the
// follow list over time. The numbers are indices in mPlayersList: a lone player is shown alone, a
// single opponent before the player, and of six racers either 1 and 2 or 3 and 4 before the
// player.
TEST_F(CameraMgrTest, TheFlyoverShowsSomeRacersForOneAndAHalfSecondsEachAndThePlayerLast) {
    struct Case {
        int racers;
        std::vector<std::vector<int>> shows;  // the possible orders of racers shown
    };
    const Case cases[] = {{1, {{0}}}, {2, {{1, 0}}}, {6, {{1, 2, 0}, {3, 4, 0}}}};
    for (const Case& c : cases) {
        std::vector<std::vector<int>> seen;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            // Each seed gets a fresh race; without this the racers of the last round would still
            // be in mPlayersList and shift the indices.
            ResetRace();
            ResetCamera();
            ReadCircleCheckPoints(24, 60.0f);
            auto player = Field(c.racers);
            CameraMgr& camera = CameraMgr::instance();
            camera.SetFollow(player);
            camera.DoInit();
            // Seeded right before the switch, so that random numbers used up by the set-up cannot
            // change which racers are drawn.
            engine::Random::InitState(seed);
            camera.SwitchStartAnimaCamera();
            ASSERT_TRUE(camera.mAnimaRaceCamera) << c.racers;
            EXPECT_EQ(camera.mAnimaCameraTrans->gameObject()->Name(), "AnimaCamera");
            EXPECT_FALSE(camera.mMainCamera->IsEnabled());

            std::vector<int> order;
            float seconds = 0.0f;
            const auto& racers = LogicGame::instance().mPlayersList;
            // The limit of 20 s lets a fly-over that never ends fail the checks below instead of
            // hanging the run; three shots take about 5 s.
            while (camera.mBeginStartAnimaCamera && seconds < 20.0f) {
                engine::Transform* shown = camera.mAnimaFollowList.front().Get();
                // Turns the shown transform back into a racer index and notes it only when it
                // differs from the last one, so a shot of many frames counts once.
                for (size_t i = 0; i < racers.size(); ++i)
                    if (racers[i]->mRigidbodyTransform.Get() == shown &&
                        (order.empty() || order.back() != static_cast<int>(i)))
                        order.push_back(static_cast<int>(i));
                LateFrame(0.05f);
                seconds += 0.05f;
            }
            // Each shot is expected to last 1.65 s, so three shots take 4.95 s. The tolerance
            // grows with the number of shots, as each may end about one frame of 0.05 s off: 0.18
            // s for three.
            EXPECT_NEAR(seconds, 1.65f * static_cast<float>(order.size()), 0.06f * static_cast<float>(order.size())) << c.racers;
            EXPECT_FALSE(camera.mAnimaRaceCamera);
            EXPECT_TRUE(camera.mMainCamera->IsEnabled());
            seen.push_back(order);
        }
        // The check runs both ways: no seed may give an order outside the table, and each order in
        // the table must turn up for at least one seed.
        for (const auto& order : seen)
            EXPECT_NE(std::find(c.shows.begin(), c.shows.end(), order), c.shows.end()) << c.racers;
        // With six racers the draw picks each pair some of the time.
        for (const auto& order : c.shows)
            EXPECT_NE(std::find(seen.begin(), seen.end(), order), seen.end()) << c.racers;
    }
}

TEST_F(CameraMgrTest, TheFlyoverLooksAtTheShownRacerAndBlinksBetweenShots) {
    Field(2);
    CameraMgr& camera = CameraMgr::instance();
    camera.SetFollow(LogicGame::instance().mPlayerHost);
    camera.DoInit();
    camera.SwitchStartAnimaCamera();
    auto* blink = camera.mAnimaCameraTrans->gameObject()->GetComponent<CameraBlinkBehaviour>();
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->mEndBlink, 1.1f);
    // The blink's material is looked at only after a frame has run, while its end time is already
    // set by the switch.
    LateFrame(0.05f);
    ASSERT_NE(blink->mMatBlink, nullptr);
    EXPECT_EQ(blink->mMatBlink->name, "BlinkCamera");

    // With two racers the opponent at index 1 is shown first, so the camera must face it and not
    // the player.
    engine::Transform* shown = LogicGame::instance().mPlayersList[1]->mRigidbodyTransform.Get();
    engine::Transform* anima = camera.mAnimaCameraTrans.Get();
    Vector3 toRacer = shown->Position() - anima->Position();
    // Heights are dropped from both vectors, so the angle compares headings alone; the camera
    // looks down from above, which the last check covers by itself.
    toRacer.y = 0;
    Vector3 look = anima->Forward();
    look.y = 0;
    EXPECT_LT(Vector3::Angle(look, toRacer), 1.0f);
    EXPECT_GT(anima->Position().y, shown->Position().y + 1.0f);

    // The second shot restarts the fade.
    while (camera.mAnimaFollowList.size() == 2) LateFrame(0.05f);
    // The loop ends in the frame in which the first racer leaves the list, so a restarted fade has
    // at most that one frame of 0.05 s on its clock. Without the restart it would hold the whole
    // first shot.
    EXPECT_LT(blink->mTimePass, 0.06f);
}

TEST_F(CameraMgrTest, SetParamBlendsOverOneAndAHalfSecondsAndTheLargestFloatKeepsAParameter) {
    CameraMgr& camera = CameraMgr::instance();
    Followed();
    camera.SetParam(kMax, kMax, kMax, kMax, kMax, kMax);
    float before[6], after[6];
    // Read after SetParam but before any frame, so these are the values the blend starts from. The
    // third one is the height, compared with mHeight further down.
    camera.GetParam(before[0], before[1], before[2], before[3], before[4], before[5]);
    EXPECT_TRUE(camera.mIsChanging);
    EXPECT_EQ(camera.mChangingTime, 1.5f);
    // 40 frames of 0.05 s make 2 s, longer than the blend of 1.5 s. Had the largest float been
    // taken as a target, the values would have left their start by now.
    for (int i = 0; i < 40; ++i) LateFrame(0.05f);
    EXPECT_FALSE(camera.mIsChanging);
    camera.GetParam(after[0], after[1], after[2], after[3], after[4], after[5]);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(after[i], before[i]) << i;

    // Only the field of view changes: each step covers its share of the time that is left.
    camera.SetParam(kMax, kMax, kMax, kMax, kMax, 90.0f);
    camera.DoLateUpdate(0.5f);
    // The frame is taken off the time left before the share is worked out: 1.5 - 0.5 leaves 1.0 s,
    // and 0.5 / 1.0 is half of the way from 60 to 90, so 75. A share of the full 1.5 s would give
    // 70.
    EXPECT_NEAR(camera.mFov, 60.0f + 30.0f * 0.5f, 1e-4f);
    EXPECT_EQ(camera.mHeight, before[2]);
    camera.DoLateUpdate(0.5f);
    camera.DoLateUpdate(0.5f);
    EXPECT_FALSE(camera.mIsChanging);
    EXPECT_EQ(camera.mFov, 90.0f);
}

// Runs the three vehicle presets one after another without a reset, so each blend starts from the
// values the one before it ended on.
TEST_F(CameraMgrTest, PresetsFollowTheVehicleFormAndAFrameThatOvershootsTheBlendEndsOnTheTargets) {
    struct Case {
        int32_t vehicle;
        float height, distance, fov;
    };
    const Case cases[] = {{NPC::VEHICLE_CAR, 3.16f, 5.27f, 59.52f},
                          {NPC::VEHICLE_BOAT, 4.62f, 7.88f, 60.0f},
                          {NPC::VEHICLE_CRAFT, 3.23f, 9.0f, 57.33f}};
    auto player = Followed();
    CameraMgr& camera = CameraMgr::instance();
    for (const Case& c : cases) {
        player->mVehicleType = c.vehicle;
        camera.SetParamByNPC(*player);
        EXPECT_EQ(camera.mChangingTime, 2.0f);
        float start = camera.mHeight;
        camera.DoLateUpdate(0.5f);
        // The blend lasts 2 s: 2.0 - 0.5 leaves 1.5 s, and 0.5 / 1.5 is a third of the way.
        EXPECT_NEAR(camera.mHeight, start + (c.height - start) / 3.0f, 1e-4f);
        // 1.45 s left: a frame of 1.46 s must not push the values past their targets.
        camera.DoLateUpdate(0.05f);
        camera.DoLateUpdate(1.46f);
        EXPECT_FALSE(camera.mIsChanging);
        // Compared exactly and not within a tolerance: the end of a blend must set the targets
        // themselves, without a rest from rounding.
        EXPECT_EQ(camera.mHeight, c.height);
        EXPECT_EQ(camera.mDistance, c.distance);
        EXPECT_EQ(camera.mFov, c.fov);
    }
    camera.SetParamByBeforeRace();
    // The mT fields hold the targets, which change with the call itself; mDistance and mFov follow
    // over the next frames, so no frame is needed here.
    EXPECT_EQ(camera.mTDistance, 10.4f);
    camera.SetMainCameraParam();
    EXPECT_EQ(camera.mTFov, 9.1f);
}

TEST_F(CameraMgrTest, ABoostAtSixtyPullsTheCameraBackToItsLimitWithinAThirdOfASecond) {
    auto player = Followed();
    CameraMgr& camera = CameraMgr::instance();
    camera.DoLateUpdate(3.0f);  // the set-up blend is over
    player->mNowSpeed = 60.0f;
    // One frame without a boost is enough for mMoveSpeed to take over the car's 60, the base for
    // the growth measured next.
    LateFrame(0.02f);
    EXPECT_EQ(camera.mMoveSpeed, 60.0f);

    player->mSpeedUp = true;
    float fov = camera.mMainCamera->fieldOfView;
    LateFrame(0.1f);
    // sin(60 degrees) * 120 is about 103.9 per second, so 0.1 s adds 10.39 and gives 70.39. The
    // view widens by 15 per second in the same time.
    EXPECT_NEAR(camera.mMoveSpeed, 60.0f + std::sin(60.0f * engine::Mathf::Deg2Rad) * 120.0f * 0.1f, 1e-3f);
    EXPECT_NEAR(camera.mMainCamera->fieldOfView, fov + 1.5f, 1e-4f);
    float boosted = 0.1f;
    while (camera.mMoveSpeed < 90.0f) {
        LateFrame(0.02f);
        boosted += 0.02f;
    }
    // From 70.39 to 90 about 19.6 are missing; at 103.9 per second that takes ten frames of 0.02
    // s, so 0.3 s with the first frame.
    EXPECT_LE(boosted, 0.31f);
    // At the limit the camera stands 1.3 times the distance behind, measured in the plane.
    Vector3 offset = player->mRigidbodyTransform->Position() - Chase()->Position();
    offset.y = 0;
    EXPECT_NEAR(offset.Magnitude(), camera.mDistance * 1.3f, 0.05f);

    // After the boost the value falls back by 1.2 times the difference per second.
    player->mSpeedUp = false;
    float high = camera.mMoveSpeed;
    LateFrame(0.1f);
    // From 90, for example, one frame takes off 30 * 1.2 * 0.1 = 3.6. The fall slows as the
    // difference shrinks, unlike the growth during a boost.
    EXPECT_NEAR(camera.mMoveSpeed, high - (high - 60.0f) * 1.2f * 0.1f, 1e-3f);
    // A drift widens the view by 1.5 per second up to 3 above the base.
    player->mDT = DriftType::Left;
    // Set by hand just under the bound, to show what the frame that crosses it does.
    camera.mMainCamera->fieldOfView = camera.mFov + 2.99f;
    LateFrame(0.1f);
    // The bound is tested before the step is added: 2.99 is below 3, so the whole 0.15 goes on and
    // gives 3.14. The next frame finds the value above 3 and adds nothing, so the view may pass
    // the bound by up to one step.
    EXPECT_NEAR(camera.mMainCamera->fieldOfView, camera.mFov + 3.14f, 1e-3f);
    LateFrame(0.1f);
    EXPECT_NEAR(camera.mMainCamera->fieldOfView, camera.mFov + 3.14f, 1e-3f);
}

// Sets up a turn to make, a blend, a shake and a speed, then runs a frame of zero length. The
// blend, the shake and the speed must not advance in it.
TEST_F(CameraMgrTest, WhilePausedOnlyTheYawSettlesByAMinimalStep) {
    auto player = Followed();
    CameraMgr& camera = CameraMgr::instance();
    camera.DoLateUpdate(3.0f);
    player->mRigidbodyTransform->SetRotation(Quaternion::Euler(0, 40, 0));
    camera.SetParamByBeforeRace();
    camera.ShakeCamera(0.5f, 0.2f);
    camera.mMoveSpeed = 30.0f;
    float yaw = Chase()->EulerAngles().y;
    camera.DoLateUpdate(0.0f);
    // DeltaAngle gives the signed short way between two yaws, so a step across 360 degrees is not
    // read as nearly a full turn.
    float moved = engine::Mathf::DeltaAngle(yaw, Chase()->EulerAngles().y);
    EXPECT_GT(moved, 0.0f);
    EXPECT_LT(moved, 0.2f);
    EXPECT_EQ(camera.mChangingTime, 2.0f);
    EXPECT_EQ(camera.mMoveSpeed, 30.0f);
    EXPECT_EQ(camera.mShakeTime, 0.5f);
    // Unpaused it turns towards the body's heading the short way.
    for (int i = 0; i < 60; ++i) camera.DoLateUpdate(0.05f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Chase()->EulerAngles().y, 40.0f), 0.0f, 0.5f);
}

TEST_F(CameraMgrTest, AShakeMovesTheCameraHalfItsRangeUpAndDownInAlternateFrames) {
    Followed();
    CameraMgr& camera = CameraMgr::instance();
    // Four seconds of frames let the camera settle. The assertion after them proves that the
    // height no longer drifts, since any drift would be counted as shake below.
    for (int i = 0; i < 40; ++i) LateFrame(0.1f);
    float rest = Chase()->Position().y;
    LateFrame(0.05f);
    ASSERT_NEAR(Chase()->Position().y, rest, 1e-4f);

    camera.ShakeCamera(0.22f, 0.12f);
    int shaken = 0;
    for (int i = 0; i < 8; ++i) {
        LateFrame(0.05f);
        float offset = Chase()->Position().y - rest;
        if (std::fabs(offset) > 1e-4f) {
            ++shaken;
            // A range of 0.12 gives 0.06 to either side, and the parity of the engine's frame
            // count picks the side. This is why the shake needs LateFrame, which advances that
            // count.
            EXPECT_NEAR(offset, engine::Time::FrameCount() % 2 == 0 ? 0.06f : -0.06f, 1e-4f);
        }
    }
    // A shake of 0.22 s covers the frames that begin with 0.22, 0.17, 0.12, 0.07 and 0.02 s left,
    // so five; the other three must be at rest.
    EXPECT_EQ(shaken, 5);

    camera.ShakeCamera(0.22f, 0.12f);
    camera.SetStopShake(true);
    LateFrame(0.05f);
    EXPECT_NEAR(Chase()->Position().y, rest, 1e-4f);
    // Stopping holds the shake and does not cancel it: the camera rests, but the time left is not
    // used up.
    EXPECT_EQ(camera.mShakeTime, 0.22f);
}

TEST_F(CameraMgrTest, TheOrbitCirclesTheFollowedRacerAndTheTearDownKeepsTheFlyoverFlags) {
    auto player = Followed();
    CameraMgr& camera = CameraMgr::instance();
    camera.DoLateUpdate(3.0f);
    camera.SwitchFinishAnimaCamera();
    auto* blink = camera.mAnimaCameraTrans->gameObject()->GetComponent<CameraBlinkBehaviour>();
    // The orbit uses the same blink component as the fly-over, but with the fade off and nothing
    // covering the picture.
    EXPECT_TRUE(blink->mNotBlink);
    EXPECT_EQ(blink->mAlpha, 0.0f);
    float start = camera.mFinishRotateAngle;
    for (int i = 0; i < 10; ++i) LateFrame(0.1f);
    // Ten frames of 0.1 s at 60 degrees per second.
    EXPECT_NEAR(camera.mFinishRotateAngle, start + 60.0f, 1e-3f);
    engine::Transform* anima = camera.mAnimaCameraTrans.Get();
    Vector3 flat = player->mRigidbodyTransform->Position() - anima->Position();
    flat.y = 0;
    EXPECT_NEAR(flat.Magnitude(), camera.mDistance * 0.8f, 0.05f);
    Vector3 look = anima->Forward();
    look.y = 0;
    EXPECT_LT(Vector3::Angle(look, flat), 1.0f);

    // The screen camera holds screen effects just past its near plane.
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    // With offsets of zero the effect lies 0.01 beyond the near plane; anything nearer than that
    // plane would be clipped.
    camera.SetTargetOnScreenCamera(effect->transform(), 0, 0, 0);
    engine::Camera* screen = camera.mScreenCamera.Get();
    EXPECT_NEAR(Vector3::Distance(effect->transform()->Position(), screen->transform()->Position()),
                screen->nearClipPlane + 0.01f, 1e-4f);

    camera.DoDestroyRace();
    EXPECT_TRUE(camera.mBeginFinishAnimaCamera);
    EXPECT_FALSE(camera.follow);
    EXPECT_TRUE(camera.mFollowPlayer.expired());
    // Gives the engine a frame to carry out the destruction before the objects are looked up by
    // name.
    runtime.Step(kDt);
    EXPECT_EQ(engine::GameObject::Find("AnimaCamera"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("MainCamera"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("ScreenCamera"), nullptr);
    // Nothing followed: the late step does nothing.
    camera.DoLateUpdate(0.1f);
    // The orbit's flag is still set, so it is the missing racer that stops the late step; a
    // running orbit would have turned 6 degrees more.
    EXPECT_NEAR(camera.mFinishRotateAngle, start + 60.0f, 1e-3f);
}

TEST_F(CameraMgrTest, AVehicleInTheChaseCamerasLensIsNotDrawnUntilItIsClearAgain) {
    auto player = Followed();
    auto ai = Join(NPC::Create<AiCar>(false, nullptr));
    PlaceAt(*ai, 4);
    auto* body = engine::GameObject::Create("Body", ai->mRigidbodyTransform->gameObject())->AddComponent<engine::MeshRenderer>();
    auto* off = engine::GameObject::Create("Lights", ai->mRigidbodyTransform->gameObject())->AddComponent<engine::MeshRenderer>();
    // Switched off before the car is ever hidden, to show that the guard restores each mesh to its
    // former state and does not simply enable them all.
    off->SetEnabled(false);
    CameraMgr& camera = CameraMgr::instance();
    camera.DoLateUpdate(kDt);
    EXPECT_TRUE(body->IsEnabled());

    // Thrown into the lens: hidden, and still hidden just past the hiding distance.
    auto toLens = [&](float distance) {
        // Moves the car along the view axis and runs the camera's step alone, so the engine cannot
        // move the car away before the guard measures it.
        ai->mRigidbodyTransform->SetPosition(Chase()->Position() + Chase()->Forward() * distance);
        camera.DoLateUpdate(kDt);
    };
    toLens(1.0f);
    EXPECT_FALSE(body->IsEnabled());
    EXPECT_TRUE(camera.mLensGuard.IsHidden(*ai));
    // Half-way between the two distances the former state holds. The gap keeps a car that hovers
    // near one limit from flickering.
    toLens(0.5f * (CameraLensGuard::HIDE_DISTANCE + CameraLensGuard::SHOW_DISTANCE));
    EXPECT_FALSE(body->IsEnabled());
    // Clear again: drawn as it was, a mesh that was off left off; the followed car is never hidden.
    toLens(CameraLensGuard::SHOW_DISTANCE + 1.0f);
    EXPECT_TRUE(body->IsEnabled());
    EXPECT_FALSE(off->IsEnabled());
    EXPECT_FALSE(camera.mLensGuard.IsHidden(*ai));
    EXPECT_FALSE(camera.mLensGuard.IsHidden(*player));

    // A hidden car the camera turns to follow is drawn again.
    toLens(1.0f);
    EXPECT_FALSE(body->IsEnabled());
    // Set directly instead of through SetFollow, so nothing but the followed racer changes. The
    // player is put back afterwards, because a followed car is not hidden and the last part needs
    // it hidden again.
    camera.mFollowPlayer = ai;
    camera.DoLateUpdate(kDt);
    EXPECT_TRUE(body->IsEnabled());
    EXPECT_FALSE(camera.mLensGuard.IsHidden(*ai));
    camera.mFollowPlayer = player;

    // The race's end draws whatever was hidden.
    toLens(1.0f);
    EXPECT_FALSE(body->IsEnabled());
    camera.DoDestroyRace();
    EXPECT_TRUE(body->IsEnabled());
}

}  // namespace
}  // namespace race_test
