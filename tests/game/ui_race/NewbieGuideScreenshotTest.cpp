// The vehicle guide under Xvfb, walked to its purchase step over the real main-menu bar and vehicle page: the
// arrow beside the buy button, the screen dark round it and the button itself in the clear, in its own rounded
// shape. The pictures stay in the build's pictures/ folder.
#include "game/ui_menu/MenuFrameTestEnv.h"

#include <cmath>
#include <filesystem>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderLoaders.h"
#include "engine/support/ScreenRect.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "meta/LogicGunChoose.h"
#include "ui/UIGuideMask.h"
#include "ui_menu/UIGunButton.h"
#include "ui_menu/UIPGunChoose.h"
#include "ui_menu/UIPMainBottom.h"
#include "ui_race/UIPGuideNPC.h"
#include "ui_shop/UIBuyButton.h"

namespace menu_frame_test {
namespace {

using engine::Color;
using engine::Rect;
using engine::testing::Png;

constexpr int W = 1600, H = 740;

class NewbieGuideScreenshotTest : public MenuFrameTest {
protected:
    void SetUp() override {
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, W, H);
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        MenuFrameTest::SetUp();
        engine::RenderLoaders::Register();
        ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
        LogicGunChoose::instance() = LogicGunChoose();
        NewbieGuideMgr::DoDestroy();
        Menu().DoInit();
        Menu().DoDestroy("GSGunChoose");
    }
    void TearDown() override {
        if (!screen || !screen->SkipReason().empty()) return;
        NewbieGuideMgr::DoDestroy();
        UISystem::instance().ClearUIGuideMask();
        Menu().DoDestroy("GSRace");
        MenuFrameTest::TearDown();
    }
    Png Shot(const std::string& name) {
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file));
        return engine::testing::ReadPng(file);
    }
    /// The talk read, then the dark mask tapped.
    void TapMask() {
        Run(0.6f);
        UIGuideMask* mask = UISystem::instance().pUIMask();
        ASSERT_NE(mask, nullptr);
        Tap(mask->gameObject());
        Run(0.1f);
    }
    static float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }
    /// The mean brightness of a region.
    static float Mean(const Png& png, Rect r) {
        double sum = 0.0;
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(png.h, static_cast<int>(r.y + r.height)); ++y)
            for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(png.w, static_cast<int>(r.x + r.width)); ++x, ++n)
                sum += Brightness(png.At(x, y));
        return n ? static_cast<float>(sum / n) : 0.0f;
    }
    /// Pixels of a region in the guide arrow's gold (bright red and green, little blue).
    static int Golden(const Png& png, Rect r) {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(png.h, static_cast<int>(r.y + r.height)); ++y)
            for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(png.w, static_cast<int>(r.x + r.width)); ++x) {
                Color c = png.At(x, y);
                if (c.r > 0.6f && c.g > 0.4f && c.b < c.g - 0.2f) ++n;
            }
        return n;
    }
    static Rect Inset(Rect r, float by) { return Rect(r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by); }

    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
};

TEST_F(NewbieGuideScreenshotTest, TheVehicleGuidesArrowPointsAtTheBuyButtonWithTheScreenDarkAroundIt) {
    Menu().SetUIMainCameraPos(LogicMainMenu::CAR_VIEW);
    Open<UIPMainBottom>();
    ASSERT_TRUE(NewbieGuideMgr::BeginGuide(EGuideStep::WEAPON));
    TapMask();
    // The vehicles button pressed: the menu jumps to the vehicle page.
    NewbieGuideMgr::NewbieGuideClickConfirm = true;
    Run(0.1f);
    UISystem::instance().DeleteUIPage(UISystem::instance().GetUIPage<UIPMainBottom>());
    auto* page = Open<UIPGunChoose>();
    ASSERT_NE(page, nullptr);
    TapMask();
    Run(0.5f);
    ASSERT_FALSE(page->pGunBtnList().empty());
    ASSERT_EQ(UISystem::instance().pUIMask()->GetTarget(), page->pGunBtnList().front()->pRectTransform());
    Tap(page->pGunBtnList().front()->gameObject());
    Run(1.0f);
    ASSERT_TRUE(NewbieGuideMgr::IsNewbieGuiding());
    UIGuideMask* mask = UISystem::instance().pUIMask();
    ASSERT_NE(mask, nullptr);
    engine::RectTransform* buy = page->pBuy()->pRectTransform();
    ASSERT_EQ(mask->GetTarget(), buy);
    auto* guide = UISystem::instance().GetUIPage<UIPGuideNPC>();
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(guide->pArrow()->gameObject()->ActiveSelf());

    Png guided = Shot("newbie_guide_buy.png");
    ASSERT_EQ(guided.w, W);
    // The same frame without the overlay, for what the mask darkens.
    guide->pArrow()->gameObject()->SetActive(false);
    guide->pArrowTextBg()->gameObject()->SetActive(false);
    mask->gameObject()->SetActive(false);
    Run(0.05f);
    Png bare = Shot("newbie_guide_buy_bare.png");

    const Rect button = engine::testing::ScreenRectOf(buy);
    // The arrow is turned, so its place is its centre.
    const Rect turned = engine::testing::ScreenRectOf(guide->pArrow());
    const float ax = turned.x + turned.width / 2, ay = turned.y + turned.height / 2;
    const Rect arrow(ax - 20, ay - 20, 40, 40);
    // The arrow stands up and to the left of the button, and is drawn there.
    EXPECT_LT(ax, button.x + button.width / 2);
    EXPECT_GT(ay, button.y + button.height / 2);
    // The arrow's gold, whatever the stage behind it shows.
    EXPECT_GT(Golden(guided, arrow), Golden(bare, arrow) + 150) << "the arrow is drawn";
    // The button shows as it is; the screen round it (the vehicle's name bar, the list, a form button) darker.
    EXPECT_NEAR(Mean(guided, Inset(button, 4)), Mean(bare, Inset(button, 4)), 0.02f);
    // The clear hole has the button's rounded shape: its rectangle's right-hand corners (the arrow is on the left),
    // off the face, are dark too.
    for (float y : {button.y + 1, button.y + button.height - 4}) {
        const Rect corner(button.x + button.width - 4, y, 3, 3);
        EXPECT_GT(Mean(bare, corner), 0.05f) << y;
        EXPECT_LT(Mean(guided, corner), Mean(bare, corner) * 0.8f) << "a square hole round the button, at " << y;
    }
    for (Rect around : {Rect(1080, 655, 300, 40), Rect(470, 180, 80, 40), Rect(40, 560, 180, 60)}) {
        const float before = Mean(bare, around), after = Mean(guided, around);
        EXPECT_GT(before, 0.1f) << around.x << "," << around.y;
        EXPECT_LT(after, before * 0.8f) << around.x << "," << around.y;
        EXPECT_GT(after, before * 0.3f) << around.x << "," << around.y;
    }
}

}  // namespace
}  // namespace menu_frame_test
