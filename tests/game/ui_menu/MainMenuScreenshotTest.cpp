// The main menu's frame over the menu scene under Xvfb, in Chinese and in English: both bars with the
// shortcut panel expanded, then collapsed with the plus button's red point, pixel-checked for the texts,
// the lock marks and the red point. The pictures stay in the build's pictures/ folder.
#include "MenuFrameTestEnv.h"

#include <filesystem>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderLoaders.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "engine/support/ScreenRect.h"
#include "ui_menu/UIPMainBottom.h"
#include "ui_menu/UIPMainShortcut.h"
#include "ui_menu/UIPMainTop.h"

namespace menu_frame_test {
namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::Png;

class MainMenuScreenshotTest : public MenuFrameTest {
protected:
    void SetUp() override {
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, 1600, 740);
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        MenuFrameTest::SetUp();
        engine::RenderLoaders::Register();
        ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
        services->switches[UIOnlineGift::SHOW_ONLINE_REDBAG] = true;
        Menu().DoInit();
        Menu().SetUIMainCameraPos(LogicMainMenu::MAIN_MENU_VIEW);
    }
    void TearDown() override {
        if (!screen || !screen->SkipReason().empty()) return;
        Menu().DoDestroy("GSRace");
        MenuFrameTest::TearDown();
    }

    Png Shot(const std::string& name) {
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file));
        return engine::testing::ReadPng(file);
    }
    static Rect ScreenRect(engine::RectTransform* rt) { return engine::testing::ScreenRectOf(rt); }
    static Rect At(UIComponent* page, const std::string& path) { return ScreenRect(page->GetChildCtrl(path)); }
    static int White(const Png& png, Rect r) { return CountNear(png, r, Color::White(), 0.15f); }

    void CheckLanguage(const char* lang, ELangType type) {
        UISystem::instance().CloseAllPage();
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        Menu().mLanguageType = type;
        Archive().UpdateItem(PlayerArchiveMgr::COIN_ITEM_ID, 12800, false);
        Archive().UpdateItem(PlayerArchiveMgr::DIAMOND_ITEM_ID, 36, false);
        services->dailyTasks = 2;
        auto* top = Open<UIPMainTop>();
        top->GetChildCtrl("BtnReturn")->gameObject()->SetActive(false);
        auto* bottom = Open<UIPMainBottom>();
        auto* shortcut = Open<UIPMainShortcut>();
        Run(1.0f);
        Png open = Shot(std::string("main_menu_") + lang + ".png");
        ASSERT_EQ(open.w, 1600);

        // Texts: the counters, the tile names and GO, the panel's labels.
        EXPECT_GT(White(open, At(top, "Coin/Text")), 60) << lang;
        EXPECT_GT(White(open, At(top, "Energy/Text")), 60) << lang;
        for (const char* label : {"BtnWeapon/Text", "BtnHero/Text"})
            EXPECT_GT(White(open, At(bottom, label)), 25) << lang << " " << label;
        // The names of locked tiles show dimmed under the lock's shade.
        for (const char* label : {"BtnSkill/Text", "BtnChallenge/Text"})
            EXPECT_GT(CountNear(open, At(bottom, label), Color(0.46f, 0.47f, 0.49f), 0.08f), 25) << lang << " " << label;
        EXPECT_GT(White(open, At(bottom, "BtnGO/Text")), 200) << lang;
        EXPECT_GT(CountNear(open, At(shortcut, "Shortcut/Vertical/BtnSetting/Text"), Color::White(), 0.25f), 8) << lang;
        EXPECT_GT(CountNear(open, At(shortcut, "Gift/BtnAd/TxtTime"), Color(1.0f, 0.9f, 0.6f), 0.15f), 15) << lang;
        // Locked skills and endless carry the gold padlock; vehicles do not.
        const Color gold(1.0f, 0.77f, 0.18f);
        EXPECT_GT(CountNear(open, At(bottom, "BtnSkill/Img_Lock/Pad"), gold, 0.15f), 300) << lang;
        EXPECT_GT(CountNear(open, At(bottom, "BtnChallenge/Img_Lock/Pad"), gold, 0.15f), 300) << lang;
        EXPECT_LT(CountNear(open, At(bottom, "BtnWeapon"), gold, 0.08f), 100) << lang;
        // The task badge is lit inside the open panel; the plus has no red point.
        const Color red(0.94f, 0.30f, 0.27f);
        EXPECT_GT(CountNear(open, At(shortcut, "Shortcut/Horizontal/BtnTask/RedPoint"), red, 0.12f), 150) << lang;
        Rect plusPoint = At(shortcut, "Shortcut/BtnPlus_RedPoint");
        EXPECT_LT(CountNear(open, plusPoint, red, 0.12f), 20) << lang;

        Tap(shortcut->pBtnPlus());
        Run(1.0f);
        Png closed = Shot(std::string("main_menu_collapsed_") + lang + ".png");
        EXPECT_GT(CountNear(closed, plusPoint, red, 0.12f), 150) << lang;
        EXPECT_LT(White(closed, At(shortcut, "Shortcut/Vertical/BtnSetting")), 10) << lang << " folded";
        Tap(shortcut->pBtnPlus());
        Run(0.5f);
    }

    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
};

TEST_F(MainMenuScreenshotTest, BothBarsWithThePanelOpenAndFoldedInChineseAndEnglish) {
    CheckLanguage("CHS", ELangType::CHS);
    CheckLanguage("ENG", ELangType::ENG);
}

}  // namespace
}  // namespace menu_frame_test
