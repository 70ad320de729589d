// The UI kit drawn for real under Xvfb: a tinted panel nine-sliced to a large rect keeps clear corners and casts
// its shadow inside its margins, darker than what lies behind; a button sinks onto its lip while pressed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/resources/ResourcePath.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using testing::Png;

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

TEST(KitScreenshotTest, APanelHasClearCornersAShadowBelowAndAButtonSinksWhenPressed) {
    Runtime runtime;
    testing::ScreenshotWindow screen(runtime, 800, 400);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    SpriteGenerator::Clear();
    SpriteAtlas::Instance().Clear();

    RectTransform* root = RectTransform::Create("UIRoot");
    root->gameObject()->AddComponent<Canvas>();
    auto place = [&](const char* name, float x, float y, float w, float h, const char* sprite, Color tint) {
        RectTransform* rt = RectTransform::Create(name, root->gameObject());
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({w, h});
        rt->SetAnchoredPosition({x, y});
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->SetSprite(sprite);
        image->SetColor(tint);
        if (*sprite && std::string(sprite) != "Builtin/White") image->SetType(Image::Type::Sliced);
        return image;
    };
    const Color back(0.55f, 0.75f, 0.95f), navy(0.16f, 0.21f, 0.31f), green(0.24f, 0.68f, 0.29f);
    place("Backdrop", 0, 0, 800, 400, "Builtin/White", back);
    place("Panel", 40, 40, 460, 320, "Kit/Panel", navy);
    place("Button", 560, 220, 200, 88, "Kit/Button", green);
    place("Pressed", 560, 80, 200, 88, "Kit/ButtonPressed", green);
    runtime.Step(0.016f);
    const auto file = std::filesystem::temp_directory_path() / ("kit_panel_and_buttons_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(screen.GetRenderer().SaveScreenshot(file));
    Png png = testing::ReadPng(file);
    std::filesystem::remove(file);
    ASSERT_EQ(png.w, 800);

    // The rect's corners show what is behind: the picture is clear there.
    for (auto [x, y] : {std::pair{41, 41}, std::pair{498, 41}, std::pair{41, 358}, std::pair{498, 358}})
        EXPECT_TRUE(testing::ColorNear(png.At(x, y), back, 0.04f)) << x << "," << y;
    // Its middle is the panel's own colour.
    EXPECT_TRUE(testing::ColorNear(png.At(270, 200), navy, 0.05f));
    // Below the face, inside the bottom margin, the shadow darkens the backdrop; above the face there is none.
    const float shadowLuma = Luma(png.At(270, 51)), backLuma = Luma(back);
    EXPECT_LT(shadowLuma, backLuma - 0.08f) << "shadow below the face";
    EXPECT_GT(shadowLuma, Luma(navy)) << "soft, not the face";
    EXPECT_TRUE(testing::ColorNear(png.At(270, 359), back, 0.06f)) << "no shadow above";
    // The rim is darker than the face next to it, and the face lighter at its top than at its foot (the bevel).
    EXPECT_GT(Luma(png.At(270, 340)), Luma(png.At(270, 70)));

    // Pressed, the button's face stands lower and darker at its top than the raised one's.
    const float raisedTop = Luma(png.At(660, 220 + 70)), pressedTop = Luma(png.At(660, 80 + 70));
    EXPECT_LT(pressedTop, raisedTop - 0.05f);
    EXPECT_TRUE(testing::ColorNear(png.At(660, 80 + 80), back, 0.06f)) << "the pressed face starts lower";
    SpriteAtlas::Instance().Clear();
    SpriteGenerator::Clear();
}

}  // namespace
}  // namespace engine
