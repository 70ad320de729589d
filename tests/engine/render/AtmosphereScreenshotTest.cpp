// The sky, the fog and the hemisphere light of a scene's atmosphere, drawn under Xvfb.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"

namespace engine {
namespace {

using testing::Png;

constexpr int kWidth = 320, kHeight = 240;

GameObject* AddBox(const char* name, Vector3 at, Vector3 size, Color color, const char* shader) {
    auto* box = GameObject::Create(name);
    box->transform()->SetPosition(at);
    box->AddComponent<MeshFilter>()->mesh = MeshBuilder::Box(size, Color::White());
    auto material = box->AddComponent<MeshRenderer>()->GetMaterial();
    material->SetShader(shader);
    material->color = color;
    return box;
}

Png Shoot(Renderer& renderer, Runtime& runtime, const std::string& name) {
    runtime.Step(0.016f);
    auto shot = std::filesystem::temp_directory_path() / ("kivo_atmosphere_" + name + ".png");
    EXPECT_TRUE(renderer.SaveScreenshot(shot));
    return testing::ReadPng(shot);
}

float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(AtmosphereScreenshotTest, SkyFogAndHemisphereLightFollowTheAtmosphere) {
    Runtime runtime;
    testing::ScreenshotWindow screen(runtime, kWidth, kHeight);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    Renderer& renderer = screen.GetRenderer();

    // The eye looks level along +z: the picture's middle row is the horizon, its top row 30 degrees up
    // (rows count from the bottom).
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->clearFlags = Camera::ClearFlags::Skybox;
    cam->backgroundColor = Color::Black();
    cam->fieldOfView = 60.0f;
    cam->farClipPlane = 2000.0f;
    // A near red box low left, a far one low right beyond the fog's end, and a lit white slab seen from
    // above and below the eye at the middle.
    AddBox("Near", {-3.0f, -1.5f, 10.0f}, {2, 2, 2}, Color::Red(), "Unlit/Color");
    AddBox("Far", {150.0f, -50.0f, 600.0f}, {80, 80, 80}, Color::Red(), "Unlit/Color");
    AddBox("Upper", {0.0f, -2.0f, 12.0f}, {1.2f, 0.2f, 1.2f}, Color::White(), "Diffuse");

    // No atmosphere: the camera keeps its clear colour.
    Png bare = Shoot(renderer, runtime, "bare");
    EXPECT_TRUE(testing::ColorNear(bare.At(kWidth / 2, kHeight - 2), Color::Black(), 0.02f));

    auto* air = GameObject::Create("Air")->AddComponent<Atmosphere>();
    air->zenith = Color(0.1f, 0.3f, 0.9f);
    air->horizon = Color(0.9f, 0.95f, 1.0f);
    air->clouds = 0.0f;
    air->fogColor = Color(0.0f, 1.0f, 0.0f, 1.0f);
    air->fogStart = 50.0f;
    air->fogEnd = 300.0f;
    air->skyLight = Color(2.0f, 2.0f, 2.0f);
    air->groundLight = Color(0.0f, 0.0f, 0.0f);
    Png day = Shoot(renderer, runtime, "day");
    Color top = day.At(kWidth / 2, kHeight - 2), middle = day.At(kWidth / 2, kHeight / 2 + 2);
    // A gradient: the zenith's blue above, the pale horizon at eye level.
    EXPECT_LT(Distance(middle, air->horizon), 0.25f) << middle.r << " " << middle.g << " " << middle.b;
    EXPECT_LT(Distance(top, air->zenith), Distance(middle, air->zenith));
    EXPECT_GT(top.b - top.r, middle.b - middle.r + 0.2f);
    // Near things keep their colour; beyond the fog's end they take the fog's.
    Vector3 near = cam->WorldToScreenPoint({-3.0f, -1.5f, 10.0f}, kWidth, kHeight);
    Vector3 far = cam->WorldToScreenPoint({150.0f, -50.0f, 600.0f}, kWidth, kHeight);
    EXPECT_TRUE(testing::ColorNear(day.At(static_cast<int>(near.x), static_cast<int>(near.y)), Color::Red(), 0.05f));
    EXPECT_TRUE(testing::ColorNear(day.At(static_cast<int>(far.x), static_cast<int>(far.y)), Color(0.0f, 1.0f, 0.0f), 0.05f));

    // Another sky gives other sky pixels.
    air->zenith = Color(0.15f, 0.15f, 0.4f);
    air->horizon = Color(0.95f, 0.55f, 0.35f);
    Png dusk = Shoot(renderer, runtime, "dusk");
    EXPECT_GT(Distance(dusk.At(kWidth / 2, kHeight - 2), top), 0.3f);
    EXPECT_GT(Distance(dusk.At(kWidth / 2, kHeight / 2 + 2), middle), 0.3f);

    // Hemisphere light: the slab's top (turned to the sky) is lit brighter than under a ground-tinted one.
    Vector3 slab = cam->WorldToScreenPoint({0.0f, -1.9f, 12.0f}, kWidth, kHeight);
    Color skyLit = dusk.At(static_cast<int>(slab.x), static_cast<int>(slab.y));
    air->skyLight = Color(0.0f, 0.0f, 0.0f);
    air->groundLight = Color(2.0f, 2.0f, 2.0f);
    Png flipped = Shoot(renderer, runtime, "flipped");
    Color groundLit = flipped.At(static_cast<int>(slab.x), static_cast<int>(slab.y));
    EXPECT_GT(skyLit.r + skyLit.g + skyLit.b, groundLit.r + groundLit.g + groundLit.b + 0.3f);
}

}  // namespace
}  // namespace engine
