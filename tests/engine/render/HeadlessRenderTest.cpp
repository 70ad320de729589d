/*
 * Drives the renderer against a device that only counts, so draw calls and triangles can be
 * checked without a window. Tests build objects through GameObject, advance them with
 * Runtime::Step, which also carries the frame to the attached renderer, and then read the device's
 * counters. The fixture wires runtime, device and renderer together; the test with drawing
 * switched off wires its own around a UI scene. The camera projection test needs no device and
 * works from a Runtime and the transform alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkidMarks.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

class HeadlessRenderTest : public ::testing::Test {
protected:
    HeadlessRenderTest() : renderer(device) { renderer.Attach(runtime); }
    GameObject* AddBox(const char* name, int layer) {
        auto* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->AddComponent<MeshFilter>()->mesh = MeshBuilder::Box({1, 1, 1});
        o->AddComponent<MeshRenderer>();
        return o;
    }
    // Declaration order matters: the renderer is constructed from the device and attached to the
    // runtime, so both must exist before it, and being last it is destroyed first.
    Runtime runtime;
    NullGraphicsDevice device;
    Renderer renderer;
};

TEST_F(HeadlessRenderTest, CamerasDrawTheLayersOfTheirMask) {
    auto* a = GameObject::Create("A")->AddComponent<Camera>();
    auto* b = GameObject::Create("B")->AddComponent<Camera>();
    a->cullingMask = 1u << 0;
    b->cullingMask = 1u << 5;
    AddBox("Default", 0);
    AddBox("UI", 5);
    auto* hidden = AddBox("Hidden", 0);
    hidden->SetActive(false);
    runtime.Step(0.016f);
    // Each camera's mask has one bit, so each draws the one active box on its layer. The hidden
    // box shares layer 0 and would make a third draw if inactive objects counted. Two boxes of 12
    // triangles give 24.
    EXPECT_EQ(device.drawCalls, 2u);
    EXPECT_EQ(device.triangles, 24u);
}

TEST(HeadlessRenderDrawingOff, NothingIsDrawnWhileWhatTheGameReadsKeepsCounting) {
    test::UiTestScene scene;
    NullGraphicsDevice device;
    Renderer renderer(device);
    renderer.Attach(scene.runtime);
    UiRenderer ui(renderer);
    renderer.SetDrawing(false);
    EXPECT_FALSE(Renderer::FramesDrawn());
    scene.ImageBox("Panel", 10, 10, 100, 50);
    GameObject::Create("Cam")->AddComponent<Camera>()->cullingMask = 1u << 0;
    auto* box = GameObject::Create("Box");
    box->AddComponent<MeshFilter>()->mesh = MeshBuilder::Box({1, 1, 1});
    box->AddComponent<MeshRenderer>();
    auto* smoke = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    smoke->rateOverTime = 20.0f;
    auto* trail = GameObject::Create("Trail")->AddComponent<SkidMarks>();
    // Index -1 starts a new trail, and each returned index goes into the next call to join the
    // marks. Three marks joined this way make two segments.
    int32_t last = trail->AddSkidMark({0, 0, 0}, Vector3::Up(), 1.0f, -1);
    last = trail->AddSkidMark({0, 0, 1}, Vector3::Up(), 1.0f, last);
    trail->AddSkidMark({0, 0, 2}, Vector3::Up(), 1.0f, last);
    // Thirty steps of 0.02 s are 0.6 s, so a rate of 20 per second emits about 12 particles; the
    // check for more than 5 leaves room for timing.
    for (int i = 0; i < 30; ++i) scene.runtime.Step(0.02f);

    EXPECT_EQ(device.drawCalls, 0u) << "no camera, particle or canvas draw";
    EXPECT_GT(smoke->ParticleCount(), 5) << "the particles still live their lives";
    EXPECT_EQ(trail->GetComponent<MeshFilter>()->mesh->TriangleCount(), 0u) << "the strip waits until asked for";
    EXPECT_EQ(trail->SegmentCount(), 2);

    // The same objects must show up on the first step after the switch, including the marks laid
    // while nothing was drawn.
    renderer.SetDrawing(true);
    scene.runtime.Step(0.02f);
    EXPECT_EQ(device.drawCalls, 4u) << "box, strip, particles and the canvas batch";
}

TEST_F(HeadlessRenderTest, CamerasRunInDepthOrder) {
    auto* late = GameObject::Create("Late")->AddComponent<Camera>();
    auto* early = GameObject::Create("Early")->AddComponent<Camera>();
    late->depth = 2;
    early->depth = -1;
    // The camera with the higher depth was created first, so creation order would fail here and
    // only sorting by depth puts the other in front.
    auto all = Camera::AllCameras();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], early);
    late->SetEnabled(false);
    EXPECT_EQ(Camera::AllCameras().size(), 1u);
}

TEST_F(HeadlessRenderTest, ScreenshotWithoutAPictureIsLoggedNotWritten) {
    LogCapture cap;
    EXPECT_FALSE(renderer.SaveScreenshot("/nonexistent/shot.png"));
    EXPECT_TRUE(cap.Has("screenshot: nothing to read on this renderer: /nonexistent/shot.png"));
}

TEST(CameraTest, WorldToScreenAndBack) {
    Runtime runtime;
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    // From z = -10 the camera looks along +z, so the origin lands in the middle of 800 x 400, at
    // (400, 200), and the z returned is its distance, 10. That distance is what lets
    // ScreenToWorldPoint recover the world point below.
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 0}, 800, 400);
    EXPECT_NEAR(centre.x, 400, 0.01f);
    EXPECT_NEAR(centre.y, 200, 0.01f);
    EXPECT_NEAR(centre.z, 10, 0.01f);
    Vector3 right = cam->WorldToScreenPoint({1, 1, 0}, 800, 400);
    EXPECT_GT(right.x, 400);
    EXPECT_GT(right.y, 200);
    Vector3 back = cam->ScreenToWorldPoint(right, 800, 400);
    EXPECT_NEAR(back.x, 1, 1e-3f);
    EXPECT_NEAR(back.y, 1, 1e-3f);
    EXPECT_NEAR(back.z, 0, 1e-3f);
}

}  // namespace
}  // namespace engine
