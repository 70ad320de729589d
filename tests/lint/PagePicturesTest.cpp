// The screens a player meets most, filled as the layout check fills them, drawn in a window under Xvfb in
// English and Simplified Chinese (a few in Traditional Chinese too) and kept in the build's pictures/ folder
// for a look. With KIVO_ALL_PAGE_PICTURES=1 in the environment every filling of every page is drawn too.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "PageLayoutWorld.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderLoaders.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"

namespace {

struct Screen {
    const char* page;
    const char* fill;
    const char* picture;
    /// Drawn in Traditional Chinese too.
    bool traditional = false;
};
const Screen kScreens[] = {
    {"UIPGunChoose", "vehicle screen after the first race", "screen_vehicle", true},
    {"UIPCharacterChoose", "driver screen", "screen_driver"},
    {"UIPPet", "pet screen", "screen_pet"},
    {"UIPPet", "pet list", "screen_pet_list", true},
    {"UIPFinishMission", "won", "screen_result_won", true},
    {"UIPFinishMission", "lost", "screen_result_lost"},
    {"UIPSysMsgDlg", "coin exchange", "screen_exchange"},
    {"UIPSysMsgDlg", "buy energy", "screen_energy"},
    {"UIPMoneyShopping", "coins", "screen_shop"},
    {"UIPMissionInfo", "mission 1", "screen_mission_info", true},
};

class PagePicturesTest : public PageLayoutWorld {
protected:
    void SetUp() override {
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, 1600, 740);
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        PageLayoutWorld::SetUp();
        engine::RenderLoaders::Register();
        ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
    }
    void TearDown() override {
        if (!screen || !screen->SkipReason().empty()) return;
        PageLayoutWorld::TearDown();
    }
    /// Open the filling on the save and draw it.
    void Picture(const PageFill& fill, Save save, const std::string& name) {
        UseSave(save);
        Open(fill);
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        const auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / (name + ".png");
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file)) << name;
        engine::testing::Png png = engine::testing::ReadPng(file);
        EXPECT_EQ(png.w, 1600) << name;
        Close();
    }

    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
};

// One window for every picture: GPU copies of the sprites stay with the window that made them.
TEST_F(PagePicturesTest, TheMainScreensInEnglishAndChinese) {
    for (const std::string lang : {"ENG", "CHS", "ZHT"}) {
        UseLanguage(lang);
        for (const Screen& s : kScreens)
            for (const PageFill& fill : FillsOf(s.page))
                if (fill.name == s.fill && (lang != "ZHT" || s.traditional))
                    Picture(fill, Save::Fresh, std::string(s.picture) + "_" + lang);
        if (lang == "ZHT" || !std::getenv("KIVO_ALL_PAGE_PICTURES")) continue;
        for (const std::string& page : ShippedPages())
            for (const PageFill& fill : FillsOf(page))
                for (Save save : {Save::Fresh, Save::EverythingOwned}) {
                    std::string name = "page_" + page + "_" + fill.name + (save == Save::Fresh ? "_fresh_" : "_owned_") + lang;
                    std::replace(name.begin(), name.end(), ' ', '_');
                    Picture(fill, save, name);
                }
    }
}

}  // namespace
