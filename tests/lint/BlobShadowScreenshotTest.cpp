// The blob shadow under a car, seen from above the road under Xvfb: a soft dark patch on the asphalt,
// darkest under the car's middle and fading out at its rim, drawn over the road whatever their distances.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "TrackScene.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr int kSize = 200;

float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

TEST(BlobShadowScreenshotTest, TheShadowDarkensTheRoadUnderTheCarAndFadesAtItsRim) {
    engine::Runtime runtime;
    engine::testing::ScreenshotWindow screen(runtime, kSize, kSize);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    GameObject* list = nullptr;
    ASSERT_FALSE(kivo::testing::LoadTrack(1, list).empty());
    ASSERT_NE(list, nullptr);
    engine::Transform* cp = list->Child(1)->transform();
    // Straight down onto the road beside the centre line, 12 m up.
    const Vector3 spot = cp->Position() + cp->Right() * 3.0f;
    auto* cam = GameObject::Create("Above")->AddComponent<engine::Camera>();
    cam->fieldOfView = 40.0f;
    cam->transform()->SetPosition(spot + Vector3::Up() * 12.0f);
    cam->transform()->SetRotation(engine::Quaternion::LookRotation(Vector3::Down(), cp->Forward()));
    runtime.Step(0.02f);
    const auto bareShot = kivo::testing::PictureOf("blob_shadow_bare");
    ASSERT_TRUE(screen.GetRenderer().SaveScreenshot(bareShot));

    GameObject* shadow = engine::Instantiate("Effect/CarShadow");
    ASSERT_NE(shadow, nullptr);
    shadow->transform()->SetPosition(spot + cp->Up() * 0.1f);
    shadow->transform()->SetRotation(cp->Rotation());
    runtime.Step(0.02f);
    const auto shot = kivo::testing::PictureOf("blob_shadow");
    ASSERT_TRUE(screen.GetRenderer().SaveScreenshot(shot));
    engine::testing::Png bare = engine::testing::ReadPng(bareShot), shaded = engine::testing::ReadPng(shot);
    ASSERT_EQ(shaded.w, kSize);

    const int c = kSize / 2;
    const float road = Brightness(bare.At(c, c)), middle = Brightness(shaded.At(c, c));
    EXPECT_LT(middle, road * 0.6f) << "under the car: " << shot;
    EXPECT_GT(middle, 0.0f);
    // Its rim: the shadow is 2.6 m wide; 1.2 m to the side it is only partly dark, beyond 2 m not at all.
    Vector3 rim = cam->WorldToScreenPoint(spot + cp->Right() * 1.15f, kSize, kSize);
    Vector3 beyond = cam->WorldToScreenPoint(spot + cp->Right() * 2.0f, kSize, kSize);
    const float rimShade = Brightness(shaded.At(static_cast<int>(rim.x), static_cast<int>(rim.y)));
    EXPECT_GT(rimShade, middle + 0.02f) << "a soft edge";
    EXPECT_NEAR(Brightness(shaded.At(static_cast<int>(beyond.x), static_cast<int>(beyond.y))),
                Brightness(bare.At(static_cast<int>(beyond.x), static_cast<int>(beyond.y))), 0.01f);
}

}  // namespace
