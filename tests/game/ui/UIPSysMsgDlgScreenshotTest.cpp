#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>


#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/math/Rect.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "engine/resources/ResourcePath.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "engine/ui/Canvas.h"
#include "foundation/TextSystem.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UISystem.h"

namespace {

using engine::Color;
using engine::Rect;

using engine::testing::CountNear;
using engine::testing::CountTinted;
using engine::testing::Png;
using engine::testing::ReadPng;

bool Near(Color got, Color want, float tol = 0.06f) { return engine::testing::ColorNear(got, want, tol); }

// Screen rect of a box of the dialog template, given by its centre offset and size on a 1600 x 740 screen.
Rect Box(float cx, float cy, float w, float h) { return Rect(800 + cx - w / 2, 370 + cy - h / 2, w, h); }

// The OK/Cancel dialog with Chinese texts over a grey screen: dimmed backdrop, orange title bar with
// its white title, the panel with the white text, the green OK button on the right and the red
// Cancel button on the left, each with its white caption. Bars, panel and buttons are kit pictures
// tinted with their colour, so their faces shade from the colour down towards their lips.
TEST(UIPSysMsgDlgScreenshotTest, OkCancelDialogDrawsTitleTextAndBothButtonsWhereTheTemplatePutsThem) {
    engine::Runtime runtime;
    engine::testing::ScreenshotWindow screen(runtime, 1600, 740);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    engine::Renderer& renderer = screen.GetRenderer();
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());

    const Color grey(0.8f, 0.8f, 0.8f);
    auto* background = engine::GameObject::Create("Background")->AddComponent<engine::Camera>();
    background->backgroundColor = grey;
    background->cullingMask = 0;
    UISystem::instance().DoInit();
    TextSystem::instance().DoInit(ELangType::CHS);
    UIPSysMsgDlg* dlg = UIPSysMsgDlg::Show(nullptr, "退出游戏", "确定要退出游戏吗？\n本局的进度不会保存。", 1,
                                           ESysMsgDlg::OKCANCEL);
    ASSERT_NE(dlg, nullptr);
    for (int i = 0; i < 30; ++i) {
        runtime.Step(0.05f);
        UISystem::Update(0.05f);
    }
    auto shot = std::filesystem::temp_directory_path() / "kivo_sys_msg_dlg.png";
    ASSERT_TRUE(renderer.SaveScreenshot(shot));
    Png png = ReadPng(shot);
    ASSERT_EQ(png.w, 1600);
    ASSERT_EQ(png.h, 740);

    const Color white = Color::White();
    const Color dimmed(0.32f, 0.32f, 0.32f);  // grey under the backdrop's 0.6 black
    const Color panel(0.16f, 0.21f, 0.32f);
    const Color orange(0.95f, 0.62f, 0.16f);
    const Color green(0.24f, 0.68f, 0.29f);
    const Color red(0.80f, 0.31f, 0.29f);

    EXPECT_TRUE(Near(png.At(100, 100), dimmed));
    EXPECT_TRUE(Near(png.At(1500, 650), dimmed));
    EXPECT_TRUE(Near(png.At(800 - 350, 370), panel));  // panel near its edge, beside the text

    const Rect title = Box(0, 180, 760, 80);
    EXPECT_GT(CountTinted(png, title, orange), 760 * 80 / 2);
    EXPECT_GT(CountNear(png, title, white), 400);
    EXPECT_GT(CountTinted(png, Box(-340, 180, 20, 40), orange), 20 * 40 * 9 / 10);  // left end of the bar, no text there

    const Rect text = Box(0, 20, 680, 200);
    EXPECT_GT(CountNear(png, text, panel), 680 * 200 / 2);
    EXPECT_GT(CountNear(png, text, white), 1500);

    const Rect ok = Box(170, -150, 240, 72);
    const Rect cancel = Box(-170, -150, 240, 72);
    EXPECT_GT(CountTinted(png, ok, green), 240 * 72 / 2);
    EXPECT_GT(CountNear(png, ok, white), 200);
    EXPECT_GT(CountTinted(png, cancel, red), 240 * 72 / 2);
    EXPECT_GT(CountNear(png, cancel, white), 200);
    EXPECT_EQ(CountTinted(png, ok, red), 0);
    EXPECT_EQ(CountTinted(png, cancel, green), 0);
    // Between the buttons: panel only.
    EXPECT_TRUE(Near(png.At(800, 220), panel));
}

}  // namespace
