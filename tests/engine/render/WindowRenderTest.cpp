#include <gtest/gtest.h>

#include <filesystem>

#include <stb_image.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/support/XvfbSession.h"

namespace engine {
namespace {

struct Png {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    // Pixel from the bottom left, like the screen.
    Color At(int x, int y) const {
        const uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
        return Color::FromBytes(p[0], p[1], p[2], p[3]);
    }
};

Png ReadPng(const std::filesystem::path& file) {
    Png png;
    int n = 0;
    stbi_set_flip_vertically_on_load(0);
    uint8_t* data = stbi_load(file.string().c_str(), &png.w, &png.h, &n, 4);
    if (data) {
        png.px.assign(data, data + static_cast<size_t>(png.w) * png.h * 4);
        stbi_image_free(data);
    }
    return png;
}

::testing::AssertionResult Near(Color got, Color want, float tol = 0.08f) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

TEST(WindowRenderTest, BoxAndUiPageUnderXvfb) {
    testing::XvfbSession xvfb(1600, 740);
    if (!xvfb.Ok()) GTEST_SKIP() << "no Xvfb: " << xvfb.Error();
    Runtime runtime;
    Application app(runtime);
    auto window = Window::Open({.width = 800, .height = 400}, &app);
    if (!window) GTEST_SKIP() << "Xvfb started but no OpenGL 3.3 window could be opened";
    Renderer renderer(window->Device());
    renderer.SetScreenSize(window->DrawableWidth(), window->DrawableHeight());
    renderer.Attach(runtime);

    auto* camObj = GameObject::Create("Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->backgroundColor = Color(0.0f, 0.0f, 1.0f);
    camObj->transform()->SetPosition({0, 0, -5});
    auto* box = GameObject::Create("Box");
    box->AddComponent<MeshFilter>()->mesh = MeshBuilder::Box({2, 2, 2}, Color::White());
    auto material = box->AddComponent<MeshRenderer>()->GetMaterial();
    material->SetShader("Unlit/Color");
    material->color = Color::Red();

    runtime.Step(0.016f);
    auto shot = std::filesystem::temp_directory_path() / "kivo_render_test.png";
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    Png png = ReadPng(shot);
    ASSERT_EQ(png.w, window->DrawableWidth());
    EXPECT_TRUE(Near(png.At(png.w / 2, png.h / 2), Color::Red()));
    EXPECT_TRUE(Near(png.At(10, 10), Color::Blue()));
}

}  // namespace
}  // namespace engine
