// The player's first car, its boat and craft forms and a traffic car on a strip of road, under Xvfb. The
// picture stays in the build's pictures/ folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourcePath.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

TEST(VehicleScreenshotTest, TheVehiclesStandOnTheRoadInTheirPaint) {
    engine::Runtime runtime;
    engine::testing::ScreenshotWindow screen(runtime, 1600, 740);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    engine::RenderLoaders::Register();

    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(engine::Quaternion::Euler(45, -35, 0));
    sun->AddComponent<engine::Light>();
    auto* road = GameObject::Create("Road");
    road->AddComponent<engine::MeshFilter>()->mesh = engine::MeshBuilder::Box({60, 0.2f, 60}, Color(0.3f, 0.31f, 0.34f));
    road->AddComponent<engine::MeshRenderer>();
    road->transform()->SetPosition({0, -0.1f, 0});
    struct Placed {
        const char* path;
        float x;
    };
    const Placed vehicles[] = {{"Car/13001", -9}, {"Ship/Ship001", -3}, {"Craft/Craft001", 3}, {"PingMinChe/Car1/Car001A", 9}};
    for (const Placed& v : vehicles) {
        GameObject* o = engine::Instantiate(v.path);
        ASSERT_NE(o, nullptr) << v.path;
        o->transform()->SetPosition({v.x, 0, 0});
        o->transform()->SetRotation(engine::Quaternion::Euler(0, 215, 0));  // three quarters from the front
    }
    auto* cam = GameObject::Create("Camera")->AddComponent<engine::Camera>();
    cam->fieldOfView = 40;
    cam->backgroundColor = Color(0.55f, 0.75f, 0.95f);
    cam->transform()->SetPosition({0, 7, -19});
    cam->transform()->LookAt({0, 0.6f, 0});
    runtime.Step(0.02f);

    std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
    auto shot = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / "vehicles.png";
    ASSERT_TRUE(screen.GetRenderer().SaveScreenshot(shot));
    engine::testing::Png png = engine::testing::ReadPng(shot);
    ASSERT_EQ(png.w, 1600);
    // The red of the first car's paint, lit, around the car's place on screen.
    Vector3 at = cam->WorldToScreenPoint({-9, 0.7f, 0}, 1600, 740);
    engine::Rect around{at.x - 120, at.y - 60, 240, 120};
    int red = 0;
    for (int y = static_cast<int>(around.y); y < static_cast<int>(around.y + around.height); ++y)
        for (int x = static_cast<int>(around.x); x < static_cast<int>(around.x + around.width); ++x) {
            Color c = png.At(x, y);
            if (c.r > 0.45f && c.g < 0.3f && c.b < 0.3f) ++red;
        }
    EXPECT_GT(red, 1500) << "the red car's paint";
    // The sky stays above the road: the picture's top row is the background.
    EXPECT_TRUE(engine::testing::ColorNear(png.At(800, 735), Color(0.55f, 0.75f, 0.95f), 0.05f));
}

}  // namespace
