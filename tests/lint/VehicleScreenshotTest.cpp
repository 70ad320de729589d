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

// A sunlit strip of road under Xvfb and a camera that looks at it; each test places what it shows.
class VehicleScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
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
        cam = GameObject::Create("Camera")->AddComponent<engine::Camera>();
        cam->fieldOfView = 40;
        cam->backgroundColor = kSky;
    }

    GameObject* Place(const char* path, Vector3 at, float yaw) {
        GameObject* o = engine::Instantiate(path);
        if (!o) return nullptr;
        o->transform()->SetPosition(at);
        o->transform()->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
        return o;
    }

    /// Renders the scene into the pictures folder under name and reads it back.
    engine::testing::Png Shoot(const char* name) {
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto shot = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        if (!screen.GetRenderer().SaveScreenshot(shot)) return {};
        return engine::testing::ReadPng(shot);
    }

    /// A square of the screen around where a world point lands.
    engine::Rect Around(Vector3 world, float halfWidth, float halfHeight) const {
        Vector3 at = cam->WorldToScreenPoint(world, 1600, 740);
        return {at.x - halfWidth, at.y - halfHeight, halfWidth * 2, halfHeight * 2};
    }

    static constexpr Color kSky{0.55f, 0.75f, 0.95f};
    engine::Runtime runtime;
    engine::testing::ScreenshotWindow screen{runtime, 1600, 740};
    engine::Camera* cam = nullptr;
};

/// Pixels of the region for which the test holds.
template <typename Test>
int Count(const engine::testing::Png& png, engine::Rect r, Test&& test) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
            if (test(png.At(x, y))) ++n;
    return n;
}

TEST_F(VehicleScreenshotTest, TheVehiclesStandOnTheRoadInTheirPaint) {
    struct Placed {
        const char* path;
        float x;
    };
    const Placed vehicles[] = {{"Car/13001", -9}, {"Ship/Ship001", -3}, {"Craft/Craft001", 3}, {"PingMinChe/Car1/Car001A", 9}};
    for (const Placed& v : vehicles) ASSERT_NE(Place(v.path, {v.x, 0, 0}, 215), nullptr) << v.path;  // three quarters from the front
    cam->transform()->SetPosition({0, 7, -19});
    cam->transform()->LookAt({0, 0.6f, 0});
    runtime.Step(0.02f);

    engine::testing::Png png = Shoot("vehicles.png");
    ASSERT_EQ(png.w, 1600);
    // The red of the first car's paint, lit, around the car's place on screen.
    int red = Count(png, Around({-9, 0.7f, 0}, 120, 60), [](Color c) { return c.r > 0.45f && c.g < 0.3f && c.b < 0.3f; });
    EXPECT_GT(red, 1500) << "the red car's paint";
    // The sky stays above the road: the picture's top row is the background.
    EXPECT_TRUE(engine::testing::ColorNear(png.At(800, 735), kSky, 0.05f));
}

TEST_F(VehicleScreenshotTest, ThePropBoxShowsItsMarkAndTheCoinItsRimAndStar) {
    ASSERT_NE(Place("Effect/PropBox", {-1.6f, 1.2f, 0}, 200), nullptr);
    ASSERT_NE(Place("Effect/SceneObject/Coin/Coin", {1.6f, 1.2f, 0}, 160), nullptr);
    cam->transform()->SetPosition({0, 2.5f, -7});
    cam->transform()->LookAt({0, 1.2f, 0});
    runtime.Step(0.02f);

    engine::testing::Png png = Shoot("pickups.png");
    ASSERT_EQ(png.w, 1600);
    // Not one flat colour: the box shows its side panels, its light frame and the white question marks.
    engine::Rect box = Around({-1.6f, 1.2f, 0}, 110, 110);
    int white = Count(png, box, [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
    int frame = Count(png, box, [](Color c) { return c.r > 0.9f && c.g > 0.8f && c.b < 0.6f; });
    int red = Count(png, box, [](Color c) { return c.r > 0.8f && c.g < 0.4f && c.b < 0.45f; });
    int blue = Count(png, box, [](Color c) { return c.b > 0.8f && c.r < 0.35f; });
    EXPECT_GT(white, 400) << "the question mark";
    EXPECT_GT(frame, 400) << "the frame";
    EXPECT_GT(red + blue, 1500) << "the panels and the box";
    // The coin is gold in two tones, its face and its brighter rim, with the pale stamped star in the middle.
    engine::Rect coin = Around({1.6f, 1.2f, 0}, 90, 90);
    int face = Count(png, coin, [](Color c) { return c.r > 0.85f && c.g > 0.7f && c.g < 0.9f && c.b < 0.35f; });
    int rim = Count(png, coin, [](Color c) { return c.r > 0.85f && c.g >= 0.9f && c.b < 0.4f; });
    int star = Count(png, coin, [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.45f && c.b < 0.75f; });
    EXPECT_GT(face, 3000) << "the coin's face";
    EXPECT_GT(rim, 1500) << "the coin's rim";
    EXPECT_GT(star, 1000) << "the stamped star";
}

}  // namespace
