#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>


#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/ResourcePath.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/UIGuideMask.h"
#include "ui/UISystem.h"

namespace {

using engine::Color;

using engine::testing::Png;
using engine::testing::ReadPng;

bool Near(Color got, Color want) { return engine::testing::ColorNear(got, want, 0.06f); }

engine::Image* Place(const char* name, float x, float y, float w, float h, Color color) {
    auto* rt = engine::RectTransform::Create(name, UISystem::instance().pUIRootRectTransform());
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({w, h});
    rt->SetAnchoredPosition({x, y});
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->SetColor(color);
    return image;
}

// A guide mask at alpha 0.5 over a green button, with a red panel beside it, on a white screen: the
// button shows through the hole in full, everything else is dimmed to half.
TEST(UIGuideMaskScreenshotTest, DimCoversTheScreenExceptTheHoleOverTheButton) {
    engine::Runtime runtime;
    // Half the reference size, so the canvas is 1600 x 740 units at two units a pixel.
    engine::testing::ScreenshotWindow screen(runtime, 800, 370);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    engine::Renderer& renderer = screen.GetRenderer();
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);

    auto* background = engine::GameObject::Create("Background")->AddComponent<engine::Camera>();
    background->backgroundColor = Color::White();
    background->cullingMask = 0;
    UISystem::instance().DoInit();
    engine::Image* button = Place("Button", 600, 300, 200, 100, Color::Green());
    Place("Panel", 100, 100, 200, 200, Color::Red());
    ASSERT_NE(UISystem::instance().CreateUIGuideRectMask(button->rectTransform(), 0.5f), nullptr);

    runtime.Step(0.016f);
    auto shot = std::filesystem::temp_directory_path() / "kivo_guide_mask.png";
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    Png png = ReadPng(shot);
    ASSERT_EQ(png.w, 800);
    ASSERT_EQ(png.h, 370);

    // Every pixel two away from an edge: the hole (button pixels 300..400 x 150..200) is pure green,
    // the panel dimmed red, the rest dimmed white.
    auto inside = [](int x, int y, int x0, int y0, int x1, int y1, int margin) {
        return x >= x0 + margin && x < x1 - margin && y >= y0 + margin && y < y1 - margin;
    };
    auto nearEdge = [&](int x, int y, int x0, int y0, int x1, int y1) {
        return inside(x, y, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 0) && !inside(x, y, x0, y0, x1, y1, 2);
    };
    int wrong = 0, hole = 0, dim = 0;
    for (int y = 0; y < png.h; ++y)
        for (int x = 0; x < png.w; ++x) {
            if (nearEdge(x, y, 300, 150, 400, 200) || nearEdge(x, y, 50, 50, 150, 150)) continue;
            Color want = Color(0.5f, 0.5f, 0.5f);
            if (inside(x, y, 300, 150, 400, 200, 0)) want = Color::Green();
            else if (inside(x, y, 50, 50, 150, 150, 0)) want = Color(0.5f, 0.0f, 0.0f);
            if (!Near(png.At(x, y), want)) ++wrong;
            else if (want == Color::Green()) ++hole;
            else ++dim;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(hole, 90 * 40);
    EXPECT_GT(dim, 700 * 300);
}

// Over the kit's close disc the hole is the disc: its rectangle's corners are dimmed like the screen round it, its
// middle shows the disc as it is.
TEST(UIGuideMaskScreenshotTest, TheHoleOverTheCloseDiscIsRound) {
    engine::Runtime runtime;
    engine::testing::ScreenshotWindow screen(runtime, 800, 370);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    auto* background = engine::GameObject::Create("Background")->AddComponent<engine::Camera>();
    background->backgroundColor = Color::White();
    background->cullingMask = 0;
    UISystem::instance().DoInit();
    engine::Image* close = Place("Close", 700, 300, 160, 160, Color::White());
    close->SetSprite("Kit/Close");
    ASSERT_NE(UISystem::instance().CreateUIGuideRectMask(close->rectTransform(), 0.5f), nullptr);
    runtime.Step(0.016f);
    auto shot = std::filesystem::temp_directory_path() / "kivo_guide_mask_close.png";
    ASSERT_TRUE(screen.GetRenderer().SaveScreenshot(shot));
    Png png = ReadPng(shot);
    ASSERT_EQ(png.w, 800);
    // The disc's rectangle is pixels 350..430 x 150..230.
    for (auto [x, y] : {std::pair{351, 151}, {428, 151}, {351, 228}, {428, 228}})
        EXPECT_TRUE(Near(png.At(x, y), Color(0.5f, 0.5f, 0.5f))) << x << ", " << y;
    const Color middle = png.At(390, 205);
    EXPECT_GT(middle.r, 0.6f) << "the disc's red, undimmed";
    EXPECT_LT(middle.g, 0.5f);
}

}  // namespace
