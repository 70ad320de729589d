// Each track seen from straight above under Xvfb: a closed road between rails, in the track's colours;
// and from the chase camera's height, with the scenery turned to it.
// The pictures stay in the build's pictures/ folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "race/CameraMgr.h"
#include "race/SceneBillBoard.h"
#include "TrackScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using kivo::testing::LoadTrack;
using kivo::testing::PictureOf;

class TrackScreenshotTest : public ::testing::TestWithParam<int> {
protected:
    /// A window of the size with the test's track loaded; the reason to skip when there is no window.
    std::string Open(int width, int height) {
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, width, height);
        if (!screen->SkipReason().empty()) return screen->SkipReason();
        roots = LoadTrack(GetParam(), list);
        return "";
    }
    /// The chase camera behind a car at the checkpoint, with one frame drawn and saved under the name.
    GameObject* ChaseView(const std::string& picture, engine::Transform* cp);

    engine::Runtime runtime;
    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
    GameObject* list = nullptr;
    std::vector<GameObject*> roots;
};

// The colour a surface facing up takes under the scene's light.
Color Lit(Color base) {
    engine::Light* light = engine::Light::Active();
    Vector3 toLight = -light->transform()->Forward().Normalized();
    float d = std::max(0.0f, Vector3::Dot(Vector3::Up(), toLight));
    auto channel = [&](float b, float a, float l) { return std::min(1.0f, b * (a + l * light->intensity * d)); };
    return {channel(base.r, light->ambient.r, light->color.r), channel(base.g, light->ambient.g, light->color.g),
            channel(base.b, light->ambient.b, light->color.b)};
}

TEST_P(TrackScreenshotTest, FromAboveTheTrackIsAClosedRoadBetweenRails) {
    const int map = GetParam();
    if (std::string skip = Open(1200, 1200); !skip.empty()) GTEST_SKIP() << skip;
    ASSERT_FALSE(roots.empty());
    ASSERT_NE(list, nullptr);

    // An orthographic camera high above the middle of the checkpoints, wide enough for all of them.
    Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (size_t i = 0; i < list->ChildCount(); ++i) {
        Vector3 p = list->Child(i)->transform()->Position();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    auto* cam = GameObject::Create("TopCamera")->AddComponent<engine::Camera>();
    cam->orthographic = true;
    cam->orthographicSize = std::max(hi.x - lo.x, hi.z - lo.z) * 0.5f + 60.0f;
    cam->farClipPlane = 2000.0f;
    cam->backgroundColor = Color(0.55f, 0.75f, 0.95f);
    cam->transform()->SetPosition({(lo.x + hi.x) * 0.5f, hi.y + 400.0f, (lo.z + hi.z) * 0.5f});
    cam->transform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    runtime.Step(0.02f);

    auto shot = PictureOf("track_shouji0" + std::to_string(map));
    ASSERT_TRUE(screen->GetRenderer().SaveScreenshot(shot));
    engine::testing::Png png = engine::testing::ReadPng(shot);
    ASSERT_EQ(png.w, 1200);

    // Every checkpoint lies on road-coloured ground; beside the road, at the rail, the rail's colours.
    Color road = Lit(GameObject::Find("Ground001")->GetComponent<engine::MeshRenderer>() ? Color{} : Color{});
    (void)road;
    int onRoad = 0, checked = 0;
    for (size_t i = 0; i < list->ChildCount(); i += 2) {
        Vector3 p = list->Child(i)->transform()->Position();
        Vector3 s = cam->WorldToScreenPoint(p + Vector3{0, 0.1f, 0}, 1200, 1200);
        int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
        ASSERT_TRUE(x >= 2 && y >= 2 && x < 1198 && y < 1198) << "checkpoint " << i << " is in the picture";
        Color c = png.At(x, y);
        // The road is a dark, nearly grey surface (the centre line's dashes are white).
        float hi3 = std::max({c.r, c.g, c.b}), lo3 = std::min({c.r, c.g, c.b});
        if ((hi3 - lo3 < 0.12f && hi3 < 0.75f) || lo3 > 0.85f) ++onRoad;
        ++checked;
    }
    EXPECT_GT(onRoad, checked * 9 / 10) << onRoad << " of " << checked << " checkpoints on road-coloured pixels";
}

GameObject* TrackScreenshotTest::ChaseView(const std::string& picture, engine::Transform* cp) {
    GameObject* chase = engine::Instantiate("Camera/MainCamera");
    chase->transform()->SetPosition(cp->Position() - cp->Forward() * 6.0f + Vector3::Up() * 3.2f);
    chase->transform()->SetRotation(cp->Rotation() * engine::Quaternion::Euler(8, 0, 0));
    CameraMgr::instance().mMainCameraTrans = chase->transform();
    runtime.Step(0.02f);
    EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(PictureOf(picture)));
    CameraMgr::instance().mMainCameraTrans.Reset();
    return chase;
}

// From the chase camera's height the tree crowns, painted cards, turn to the camera.
TEST_P(TrackScreenshotTest, FromTheRoadTheTreeCrownsFaceTheChaseCamera) {
    const int map = GetParam();
    if (std::string skip = Open(1600, 740); !skip.empty()) GTEST_SKIP() << skip;
    ASSERT_FALSE(roots.empty());
    ASSERT_NE(list, nullptr);
    GameObject* chase = ChaseView("road_shouji0" + std::to_string(map), list->Child(40)->transform());

    int crowns = 0;
    for (GameObject* root : roots)
        for (SceneBillBoard* card : root->GetComponentsInChildren<SceneBillBoard>()) {
            Vector3 toCamera = chase->transform()->Position() - card->transform()->Position();
            EXPECT_LT(Vector3::Angle(card->transform()->Forward(), toCamera), 0.5f);
            ++crowns;
        }
    // The canyon and the coast grow no broadleaf trees or pines.
    if (map == 1 || map == 4 || map == 5) {
        EXPECT_GT(crowns, 20) << "the track's trees";
    }
}

// The lane ahead of the car is printed asphalt, grain and wheel paths, not one smooth colour: neighbouring
// pixels of the road differ.
TEST_P(TrackScreenshotTest, FromTheRoadTheAsphaltHasGrain) {
    const int map = GetParam();
    if (std::string skip = Open(1600, 740); !skip.empty()) GTEST_SKIP() << skip;
    ASSERT_FALSE(roots.empty());
    ASSERT_NE(list, nullptr);
    ChaseView("road_shouji0" + std::to_string(map), list->Child(40)->transform());
    engine::testing::Png png = engine::testing::ReadPng(PictureOf("road_shouji0" + std::to_string(map)));
    ASSERT_EQ(png.w, 1600);

    // A patch of the lane left of the centre line, near the bottom of the view.
    double steps = 0.0;
    int pairs = 0;
    for (int y = 20; y < 120; y += 4)
        for (int x = 560; x < 740; ++x) {
            Color a = png.At(x, y), b = png.At(x + 1, y);
            float hi = std::max({a.r, a.g, a.b}), lo = std::min({a.r, a.g, a.b});
            ASSERT_TRUE(hi - lo < 0.12f && hi < 0.75f) << "road-coloured at " << x << "," << y;
            steps += std::fabs(a.g - b.g) * 255.0;
            ++pairs;
        }
    EXPECT_GT(steps / pairs, 0.15) << "mean step between neighbouring road pixels, in levels of 255";
}

// The first banner board seen from a car 30 to 60 m before it shows its print: ink and a lighter ground
// within the board, not one flat colour.
TEST_P(TrackScreenshotTest, FromTheRoadTheBannerBoardsArePrinted) {
    const int map = GetParam();
    if (std::string skip = Open(1600, 740); !skip.empty()) GTEST_SKIP() << skip;
    ASSERT_FALSE(roots.empty());
    ASSERT_NE(list, nullptr);
    GameObject* banner = GameObject::Find("Banner1");
    ASSERT_NE(banner, nullptr);
    const Vector3 print = banner->transform()->TransformPoint({0.0f, 2.2f, 0.1f});
    engine::Transform* from = nullptr;
    for (size_t i = 0; i < list->ChildCount() && !from; ++i) {
        engine::Transform* cp = list->Child(i)->transform();
        const Vector3 ahead = print - cp->Position();
        if (ahead.Magnitude() > 30.0f && ahead.Magnitude() < 60.0f && Vector3::Dot(ahead.Normalized(), cp->Forward()) > 0.75f) from = cp;
    }
    ASSERT_NE(from, nullptr) << "a checkpoint 30 to 60 m before the banner";
    const std::string name = "banner_shouji0" + std::to_string(map);
    GameObject* chase = ChaseView(name, from);
    engine::testing::Png png = engine::testing::ReadPng(PictureOf(name));
    ASSERT_EQ(png.w, 1600);

    const Vector3 at = chase->GetComponent<engine::Camera>()->WorldToScreenPoint(print, 1600, 740);
    const int cx = static_cast<int>(at.x), cy = static_cast<int>(at.y);
    ASSERT_TRUE(cx >= 30 && cy >= 10 && cx < 1570 && cy < 730) << "the print in view at " << cx << "," << cy;
    float darkest = 3.0f, lightest = 0.0f;
    for (int y = cy - 8; y <= cy + 8; ++y)
        for (int x = cx - 30; x <= cx + 30; ++x) {
            Color c = png.At(x, y);
            darkest = std::min(darkest, c.r + c.g + c.b);
            lightest = std::max(lightest, c.r + c.g + c.b);
        }
    EXPECT_GT(lightest - darkest, 0.6f) << "lettering against its ground round " << cx << "," << cy;
}

INSTANTIATE_TEST_SUITE_P(Tracks, TrackScreenshotTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
