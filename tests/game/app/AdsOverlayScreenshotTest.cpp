/*
 * Renders the rewarded test ad over the buy dialog in a real window and judges the picture by its
 * pixels. The test sets up the UI, the texts, a recording service and the ad networks, lets frames
 * pass so that an ad can load, and then taps the dialog's ad button. The first ad is photographed
 * and watched to its end, the second is closed early. What the dialog reported and granted is read
 * from the recording service. The test skips itself where no window can be opened.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RecordingSysMsgDlgServices.h"
#include "ads/AdsMgr.h"
#include "engine/ads/AdStandIn.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourcePath.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/RandomHelper.h"
#include "foundation/TextSystem.h"
#include "ui/EventClickListener.h"
#include "ui/UIFloatTips.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UISystem.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::Png;

// The default tolerance allows for small rendering differences; checks that must separate two
// similar colours pass a smaller one.
bool Near(Color got, Color want, float tol = 0.06f) { return engine::testing::ColorNear(got, want, tol); }

// The buy dialog's ad button in a window: the test ad covers the dialog with its dark backdrop, the amber
// header, the countdown and its bar; watched to its end it earns the five diamonds, closed early it is a
// Skip with the no-ad tip.
TEST(AdsOverlayScreenshotTest, ARewardedRequestShowsTheTestAdOverTheDialog) {
    engine::Runtime runtime;
    engine::testing::ScreenshotWindow screen(runtime, 1600, 740);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
    KivoUtility::RandomHelper::Seed(7);

    const Color grey(0.8f, 0.8f, 0.8f);
    auto* background = engine::GameObject::Create("Background")->AddComponent<engine::Camera>();
    background->backgroundColor = grey;
    // With an empty mask the camera draws no objects, only its grey, which gives the corner checks
    // a known colour to start from.
    background->cullingMask = 0;
    UISystem::instance().DoInit();
    UISystem::InstallServiceTickSteps();
    TextSystem::instance().DoInit(ELangType::CHS);
    auto installed = std::make_unique<RecordingSysMsgDlgServices>();
    // The pointer is taken before ownership moves into Install. It may be used only until
    // Install(nullptr) at the end replaces the service.
    RecordingSysMsgDlgServices* services = installed.get();
    SysMsgDlgServices::Install(std::move(installed));
    AdsMgr::Init();
    AdsMgr::instance()->InitSDK();
    auto frames = [&](float seconds) {
        // The small margin absorbs float rounding in the sum of 0.05 steps, which could otherwise
        // add a frame and shift the countdown.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            runtime.Step(0.05f);
            UISystem::Update(0.05f);
        }
    };
    auto tapAd = [](UIPSysMsgDlg* dlg) {
        engine::PointerEventData data;
        dlg->GetChildCtrl("BtnAd")->gameObject()->GetComponent<EventClickListener>()->OnPointerClick(data);
    };
    frames(1.2f);

    UIPSysMsgDlg* dlg = UIPSysMsgDlg::ShowBuy(nullptr, "钻石不足", "看一段广告可得 5 钻石", EPayType::Diamond, 50, "购买", 1);
    ASSERT_NE(dlg, nullptr);
    frames(1.0f);
    tapAd(dlg);
    // The test ad runs for 5 s. Two seconds after the tap the countdown shows 3 s and the bar is
    // two fifths full, which the pixel checks below rely on.
    frames(2.0f);
    engine::AdStandIn& standIn = engine::AdStandIn::Current();
    ASSERT_TRUE(standIn.Overlay().IsAdVisible());
    EXPECT_EQ(standIn.Overlay().CountdownText(), "Ends in 3 s");

    // The process id keeps test processes that run side by side from overwriting each other's
    // picture.
    const auto shot = std::filesystem::temp_directory_path() / ("kivo_ads_overlay_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(screen.GetRenderer().SaveScreenshot(shot));
    Png png = engine::testing::ReadPng(shot);
    if (!std::getenv("KIVO_KEEP_PICTURES")) std::filesystem::remove(shot);
    ASSERT_EQ(png.w, 1600);
    ASSERT_EQ(png.h, 740);
    const Color amber(0.98f, 0.74f, 0.16f);
    const Color card(0.13f, 0.15f, 0.20f);
    const Color orange(0.95f, 0.62f, 0.16f);  // the dialog's title bar
    // The corners: the grey screen under the dialog's backdrop and the ad's, darker than either alone.
    EXPECT_LT(png.At(100, 100).r, 0.12f);
    EXPECT_LT(png.At(1500, 650).r, 0.12f);
    EXPECT_TRUE(Near(png.At(360, 130), card));
    // Half of 900 x 120 is 54000 pixels: the header's text may cover part of the amber, but the
    // larger part must show.
    EXPECT_GT(CountNear(png, Rect(350, 500, 900, 120), amber), 900 * 120 / 2);
    // Nothing of the dialog's bright title bar shows through.
    EXPECT_LT(CountNear(png, Rect(420, 510, 760, 80), orange, 0.04f), 200);
    EXPECT_TRUE(Near(png.At(440, 200), amber));  // the bar, two fifths along
    EXPECT_FALSE(Near(png.At(1160, 200), amber));

    // Three seconds were left on the countdown, so half a second more lets the ad end and its
    // answer reach the dialog.
    frames(3.5f);
    EXPECT_FALSE(standIn.Overlay().IsAdVisible());
    EXPECT_EQ(services->answers, std::vector<EAdRes>{EAdRes::Success});
    EXPECT_EQ(services->granted, std::vector<uint32_t>{5});
    EXPECT_TRUE(dlg->pIsGetAdRewards());

    UISystem::instance().CloseAllPage();
    frames(1.2f);  // the network loads its next ad
    UIPSysMsgDlg* again = UIPSysMsgDlg::ShowBuy(nullptr, "钻石不足", "看一段广告可得 5 钻石", EPayType::Diamond, 50, "购买", 1);
    ASSERT_NE(again, nullptr);
    frames(1.0f);
    tapAd(again);
    frames(1.0f);
    ASSERT_TRUE(standIn.Overlay().IsAdVisible());
    standIn.Overlay().CloseButton()->GetComponent<engine::Button>()->onClick.Invoke();
    frames(0.2f);
    EXPECT_FALSE(standIn.Overlay().IsAdVisible());
    EXPECT_EQ(services->answers, (std::vector<EAdRes>{EAdRes::Success, EAdRes::Skip}));
    // Still the single grant from the first ad: the early close adds an answer and a tip, but no
    // diamonds.
    EXPECT_EQ(services->granted, std::vector<uint32_t>{5});
    EXPECT_EQ(UISystem::pFloatTips().pFloatTipsList().size(), 1u);

    UISystem::pFloatTips().PopAllTips();
    UISystem::instance().CloseAllPage();
    SysMsgDlgServices::Install(nullptr);
    UISystem::SetAssetSource(nullptr);
}

}  // namespace
