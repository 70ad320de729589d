// Each track theme under its own sky: the five tracks seen from their start, looking up over the road
// under Xvfb, show five skies that are told apart at a glance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Instantiate.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "TrackScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr int kWidth = 320, kHeight = 160;

TEST(TrackSkyScreenshotTest, EveryThemeHasASkyOfItsOwnThatIsNotOneFlatColour) {
    engine::Runtime runtime;
    engine::testing::ScreenshotWindow screen(runtime, kWidth, kHeight);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    std::vector<Color> skies;
    for (int map = 1; map <= 5; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        GameObject* list = nullptr;
        std::vector<GameObject*> roots = kivo::testing::LoadTrack(map, list);
        ASSERT_FALSE(roots.empty());
        ASSERT_NE(list, nullptr);
        GameObject* chase = engine::Instantiate("Camera/MainCamera");
        ASSERT_NE(chase, nullptr);
        engine::Transform* cp = list->Child(1)->transform();
        // Up over the road from above the start: the picture's upper half is sky.
        chase->transform()->SetPosition(cp->Position() + Vector3::Up() * 3.0f);
        chase->transform()->SetRotation(cp->Rotation() * engine::Quaternion::Euler(-25, 0, 0));
        runtime.Step(0.02f);
        const auto shot = kivo::testing::PictureOf("sky_shouji0" + std::to_string(map));
        ASSERT_TRUE(screen.GetRenderer().SaveScreenshot(shot));
        engine::testing::Png png = engine::testing::ReadPng(shot);
        ASSERT_EQ(png.w, kWidth);
        // The mean of the top rows, and the spread of brightness over the upper half (clouds, the sun, the
        // gradient): never one flat colour.
        Color mean(0, 0, 0, 1);
        int n = 0;
        for (int x = 0; x < kWidth; x += 4)
            for (int y = kHeight - 20; y < kHeight; y += 4, ++n) {
                Color c = png.At(x, y);
                mean = Color(mean.r + c.r, mean.g + c.g, mean.b + c.b, 1);
            }
        mean = Color(mean.r / n, mean.g / n, mean.b / n, 1);
        float darkest = 3.0f, brightest = 0.0f;
        for (int x = 0; x < kWidth; x += 2)
            for (int y = kHeight / 2; y < kHeight; y += 2) {
                Color c = png.At(x, y);
                darkest = std::min(darkest, c.r + c.g + c.b);
                brightest = std::max(brightest, c.r + c.g + c.b);
            }
        EXPECT_GT(brightest - darkest, 0.15f) << "a flat sky: " << shot;
        // Not the camera's old flat clear colour.
        EXPECT_FALSE(engine::testing::ColorNear(mean, Color::FromBytes(0x8C, 0xC4, 0xF0, 0xFF), 0.03f)) << shot;
        skies.push_back(mean);
        for (GameObject* root : roots) GameObject::DestroyImmediate(root);
        GameObject::DestroyImmediate(list);
        GameObject::DestroyImmediate(chase);
    }
    for (size_t a = 0; a < skies.size(); ++a)
        for (size_t b = a + 1; b < skies.size(); ++b) {
            float d = std::abs(skies[a].r - skies[b].r) + std::abs(skies[a].g - skies[b].g) + std::abs(skies[a].b - skies[b].b);
            EXPECT_GT(d, 0.06f) << "maps " << a + 1 << " and " << b + 1 << " share a sky";
        }
}

}  // namespace
