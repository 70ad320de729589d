/*
 * Steps a Tolv_ScrollInScript in a bare engine runtime, feeds it injected pointer, scroll and key
 * input, and reads back its angles, distance and position. The fixture puts the target at (1, 2,
 * 3) and hands it to the script. Input is injected between frames, so a test must step the runtime
 * before it can see the effect.
 */
#include <gtest/gtest.h>

#include "app/Tolv_ScrollInScript.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceInfo.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

namespace {

class OrbitCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Input::Reset();
        engine::Input::Attach(runtime);
        engine::DeviceInfo::SetScreenSize(800, 600);
        // The pointer rests mid-screen before the camera exists.
        engine::Input::InjectMouseMove({400.0f, 300.0f});
        runtime.Step(0.016f);
        target = engine::GameObject::Create("Target")->transform();
        target->SetPosition({1.0f, 2.0f, 3.0f});
        orbit = engine::GameObject::Create("Camera")->AddComponent<Tolv_ScrollInScript>();
        orbit->target = engine::Handle<engine::Transform>(target);
    }
    // Runs while the runtime member still exists, so Input is detached from it before it is
    // destroyed.
    void TearDown() override { engine::Input::Reset(); }
    engine::Vector3 Pos() const { return orbit->transform()->Position(); }

    engine::Runtime runtime;
    engine::Transform* target = nullptr;
    Tolv_ScrollInScript* orbit = nullptr;
};

TEST_F(OrbitCameraTest, FirstFramePlacesTheCameraAndTheTopStripKeepsItStill) {
    runtime.Step(0.016f);
    EXPECT_TRUE(orbit->started);
    EXPECT_NEAR(Pos().x, 1.0f, 1e-4f);
    EXPECT_NEAR(Pos().y, 2.0f, 1e-4f);
    // With both angles at 0 the camera stands 10 units behind the target along z: 3 - 10 = -7.
    EXPECT_NEAR(Pos().z, 3.0f - 10.0f, 1e-4f);

    // A drag that starts in the top 70 pixels does not turn the camera.
    engine::Input::InjectPointer(-1, {400.0f, 560.0f}, true);
    // On a screen 600 high the strip begins at y = 530, so the press at 560 lies in it. The press
    // gets its own frame so that it comes before the move.
    runtime.Step(0.016f);
    engine::Input::InjectMouseMove({600.0f, 580.0f});
    runtime.Step(0.016f);
    EXPECT_FLOAT_EQ(orbit->x, 0.0f);
    EXPECT_FLOAT_EQ(orbit->y, 0.0f);
    engine::Input::InjectPointer(-1, {600.0f, 580.0f}, false);
}

TEST_F(OrbitCameraTest, StartFreezesTheRotationOfItsRigidBodyAndKeepsTheOtherConstraints) {
    auto* camera = engine::GameObject::Create("BodyCamera");
    auto* body = camera->AddComponent<engine::Rigidbody>();
    body->constraints = engine::Rigidbody::FreezePositionY;
    camera->AddComponent<Tolv_ScrollInScript>();
    runtime.Step(0.016f);
    // The freeze is added to the flags already set; a plain assignment would lose FreezePositionY.
    EXPECT_EQ(body->constraints, engine::Rigidbody::FreezePositionY | engine::Rigidbody::FreezeRotation);
    EXPECT_TRUE(body->FreezeRotationAll());
}

TEST_F(OrbitCameraTest, PitchAndZoomStopAtTheirLimits) {
    runtime.Step(0.016f);
    engine::Input::InjectPointer(-1, {400.0f, 300.0f}, true);
    runtime.Step(0.016f);
    // Pointer far down: pitch grows without bound but stops at 80.
    engine::Input::InjectMouseMove({400.0f, -5000.0f});
    runtime.Step(0.016f);
    EXPECT_FLOAT_EQ(orbit->y, 80.0f);
    // Both moves land before one step, so no frame runs with the pointer at 5000.
    engine::Input::InjectMouseMove({400.0f, 5000.0f});
    engine::Input::InjectMouseMove({400.0f, 300.0f});
    runtime.Step(0.016f);
    engine::Input::InjectPointer(-1, {400.0f, 300.0f}, false);

    // Scrolling up brings the camera nearer. 200 notches overshoot the range, so the check reads
    // the limit and not a value on the way.
    for (int i = 0; i < 200; ++i) {
        engine::Input::InjectScroll({0.0f, 1.0f});
        runtime.Step(0.016f);
    }
    EXPECT_FLOAT_EQ(orbit->distance, 1.3f);
    for (int i = 0; i < 200; ++i) {
        engine::Input::InjectScroll({0.0f, -1.0f});
        runtime.Step(0.016f);
    }
    EXPECT_FLOAT_EQ(orbit->distance, 8.0f);
}

TEST_F(OrbitCameraTest, SpaceWithoutATargetMovesNothing) {
    orbit->target = engine::Handle<engine::Transform>();
    orbit->OnKeyRotation = {30.0f, 45.0f, 0.0f};
    orbit->transform()->SetPosition({0.0f, 0.0f, -5.0f});
    engine::Input::InjectKey(engine::KeyCode::Space, true);
    runtime.Step(0.1f);
    engine::Input::InjectKey(engine::KeyCode::Space, false);
    runtime.Step(0.1f);
    // The flag is still set a frame after the key's release, so the turn was wanted and only the
    // empty target handle kept the camera in place.
    EXPECT_TRUE(orbit->rotateMe);
    EXPECT_FLOAT_EQ(Pos().z, -5.0f);
    EXPECT_FLOAT_EQ(Pos().x, 0.0f);
}

}  // namespace
