// The vehicle and driver screens over the menu scene under Xvfb, in Chinese and in English: the viewed model on
// the turntable (seen as the pixels that change when it is hidden), the row texts and the price, pixel-checked.
// The pictures stay in the build's pictures/ folder.
#include "MenuFrameTestEnv.h"

#include <cmath>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderLoaders.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenRect.h"
#include "engine/support/ScreenshotWindow.h"
#include "meta/LogicCharacterChoose.h"
#include "meta/LogicGunChoose.h"
#include "ui_menu/UICharacterButton.h"
#include "ui_menu/UIGunButton.h"
#include "ui_menu/UIPCharacterChoose.h"
#include "ui_menu/UIPGunChoose.h"

namespace menu_frame_test {
namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::Png;

// The window's size in pixels, also used to project the turntable and to check the pictures'
// width.
constexpr int W = 1600, H = 740;
const char* const GUN_ROWS[4] = {"CarState/CarAttrList/GunAttr_Speed/tAttr_Name", "CarState/CarAttrList/GunAttr_No2/tAttr_Name",
                                 "CarState/CarAttrList/GunAttr_Acc/tAttr_Name", "CarState/CarAttrList/GunAttr_Drift/tAttr_Name"};
const char* const DRIVER_ROWS[3] = {"DirverState/DirverAttrList/DirverAttr_One/Layout/Text_AttrName",
                                    "DirverState/DirverAttrList/DirverAttr_Two/Layout/Text_AttrName",
                                    "DirverState/DirverAttrList/DirverAttr_Three/Layout/Text_AttrName"};
// Differs from white by 0.4 in blue, well beyond the 0.12 tolerance used with it, so white caption
// pixels do not count as price.
const Color kPrice(1.0f, 0.93f, 0.6f);

class GearScreensScreenshotTest : public MenuFrameTest {
protected:
    void SetUp() override {
        // Made before the menu environment, so that a machine where no window can be opened skips
        // the test before anything else is set up.
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, W, H);
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        MenuFrameTest::SetUp();
        engine::RenderLoaders::Register();
        // The text checks count glyph pixels, so without a font they would fail for a reason that
        // has nothing to do with the screens.
        ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
        LogicGunChoose::instance() = LogicGunChoose();
        LogicCharacterChoose::instance() = LogicCharacterChoose();
        Info().pIsFirstInGame(true);
        Menu().DoInit();
        // The screens show models of their own: the menu's go, the camera stays.
        Menu().DoDestroy("GSGunChoose");
    }
    void TearDown() override {
        // googletest calls TearDown after a skip in SetUp too. The menu was not set up in that
        // case, so its teardown must not run.
        if (!screen || !screen->SkipReason().empty()) return;
        Menu().DoDestroy("GSRace");
        MenuFrameTest::TearDown();
    }

    // Saves the current frame and reads it back from disk, so the checks see the same picture that
    // stays in the folder. A second call with the same name would replace the first, which is why
    // names carry the screen and language.
    Png Shot(const std::string& name) {
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file));
        return engine::testing::ReadPng(file);
    }
    static Rect At(UIComponent* page, const std::string& path) { return engine::testing::ScreenRectOf(page->GetChildCtrl(path)); }
    static void Language(const char* lang, ELangType type) {
        // Pages are closed first, so the one opened next takes its texts from the new table and
        // none stays up in the old language.
        UISystem::instance().CloseAllPage();
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        Menu().mLanguageType = type;
    }
    /// The turntable's place on the screen: a box around the projected base, reaching up over the model.
    static Rect Turntable() {
        engine::GameObject* camera = Menu().pUIMainCamera();
        engine::Transform* base = Menu().pRotaBase();
        // With no camera or base there is nothing to project; the empty box holds no model pixels,
        // and the checks that use it fail.
        if (!camera || !base) return Rect(0, 0, 0, 0);
        const engine::Vector3 p = camera->GetComponent<engine::Camera>()->WorldToScreenPoint(base->Position(), W, H);
        // For a base projected to (800, 300) this covers x from 620 to 980 and y from 240 to 520:
        // 60 pixels below the base and 220 above it.
        return Rect(p.x - 180.0f, p.y - 60.0f, 360.0f, 280.0f);
    }
    /// The model's pixels: the picture with it against the same frame with it hidden.
    int ModelPixels(engine::GameObject* model, const Png& with, const std::string& name, Rect area) {
        if (!model) return 0;
        model->SetActive(false);
        // A short run is needed for a frame to be drawn without the model. The same follows after
        // it is shown again, so later pictures have it.
        Run(0.05f);
        Png without = Shot(name);
        model->SetActive(true);
        Run(0.05f);
        return engine::testing::CountChanged(with, without, area);
    }
    // Shared edges count as inside.
    static bool Inside(Rect inner, Rect outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
               inner.y + inner.height <= outer.y + outer.height;
    }

    void CheckGun(const char* lang, ELangType type) {
        Language(lang, type);
        // Set before the page opens, so the turntable is projected from the view this screen uses.
        Menu().SetUIMainCameraPos(LogicMainMenu::CAR_VIEW);
        auto* page = Open<UIPGunChoose>();
        ASSERT_NE(page, nullptr);
        for (UIGunButton* cell : page->pGunBtnList())
            if (cell->pData && cell->pData->mItemId == 30001) Tap(cell->gameObject());
        ASSERT_NE(page->pGunObj(), nullptr);
        // Gives the page and the model time to settle, so the two pictures compared later differ
        // just by the model.
        Run(1.5f);
        const std::string name = std::string("gun_choose_") + lang;
        Png png = Shot(name + ".png");
        ASSERT_EQ(png.w, W);
        // The model turns on the turntable, clear of the list and the panel.
        const Rect table = Turntable();
        // The outer box runs from the list's right edge to the panel's left edge over the full
        // height. With a list from 0 to 300 and a panel at 1100 it would be 800 wide.
        EXPECT_TRUE(Inside(table, Rect(At(page, "ScrollList").x + At(page, "ScrollList").width, 0,
                                       At(page, "CarState").x - At(page, "ScrollList").x - At(page, "ScrollList").width, H)))
            << lang << " the turntable between the list and the panel";
        // 4000 is about 4% of the box's 360 * 280 = 100800 pixels, enough to tell a model from
        // stray changes.
        EXPECT_GT(ModelPixels(page->pGunObj(), png, name + "_empty.png", table), 4000) << lang;
        // The four parameter lines, the four step prices and the buy price.
        for (const char* row : GUN_ROWS) EXPECT_GT(CountNear(png, At(page, row), Color::White(), 0.15f), 60) << lang << " " << row;
        EXPECT_GT(CountNear(png, At(page, "CarState/CarAttrList/GunAttr_Speed/Btn_Upgrade/Cost/Text_Cost"), Color::White(), 0.15f), 20)
            << lang;
        EXPECT_GT(CountNear(png, At(page, "Bottom_Bar/Btn_Buy/Price/Text"), kPrice, 0.12f), 40) << lang;
        EXPECT_GT(CountNear(png, At(page, "Bottom_Bar/Btn_Buy/Text"), Color::White(), 0.15f), 40) << lang << " the buy caption";
        EXPECT_GT(CountNear(png, At(page, "CarState/CarNameBg/CarName"), Color::White(), 0.15f), 40) << lang;
        page->Hide();
    }

    /// A player with no vehicle yet, as the newbie guide brings them here first: the first one is on show.
    void CheckFirstVisit(const char* lang, ELangType type) {
        Language(lang, type);
        Menu().SetUIMainCameraPos(LogicMainMenu::CAR_VIEW);
        // No vehicle is equipped. This has to come before the page opens, since the page picks the
        // vehicle to show at that point.
        Info().pCurGunId(0);
        auto* page = Open<UIPGunChoose>();
        ASSERT_NE(page, nullptr);
        // No cell is tapped here, unlike in CheckGun: the page has to make the choice on its own.
        // The assertion also guards the pointer used on the next line.
        ASSERT_NE(page->pCurSelectGun(), nullptr) << lang << " a vehicle is viewed";
        EXPECT_EQ(page->pCurSelectGun()->pData->mItemId, 30001u);
        Run(1.5f);
        const std::string name = std::string("gun_choose_first_visit_") + lang;
        Png png = Shot(name + ".png");
        EXPECT_GT(ModelPixels(page->pGunObj(), png, name + "_empty.png", Turntable()), 4000) << lang << " on the turntable";
        EXPECT_GT(CountNear(png, At(page, "CarState/CarNameBg/CarName"), Color::White(), 0.15f), 40) << lang;
        EXPECT_GT(CountNear(png, At(page, "Bottom_Bar/Btn_Buy/Price/Text"), kPrice, 0.12f), 40) << lang << " its price";
        // Hidden at the end so that the next check opens its page afresh.
        page->Hide();
    }

    void CheckDriver(const char* lang, ELangType type) {
        Language(lang, type);
        // The driver screen has its own camera position, so the turntable lands elsewhere in the
        // picture than it may for vehicles.
        Menu().SetUIMainCameraPos(LogicMainMenu::CHARA_VIEW);
        auto* page = Open<UIPCharacterChoose>();
        ASSERT_NE(page, nullptr);
        for (UICharacterButton* cell : page->pCharacterBtnList())
            if (cell->pData && cell->pData->mItemId == 20002) Tap(cell->gameObject());
        ASSERT_NE(page->pCharaObj(), nullptr);
        Run(1.5f);
        const std::string name = std::string("character_choose_") + lang;
        Png png = Shot(name + ".png");
        ASSERT_EQ(png.w, W);
        const Rect table = Turntable();
        // The same rule as for vehicles, with the driver list on the left and the driver panel on
        // the right.
        EXPECT_TRUE(Inside(table, Rect(At(page, "DirverList").x + At(page, "DirverList").width, 0,
                                       At(page, "DirverState").x - At(page, "DirverList").x - At(page, "DirverList").width, H)))
            << lang << " the turntable between the list and the panel";
        EXPECT_GT(ModelPixels(page->pCharaObj(), png, name + "_empty.png", table), 4000) << lang;
        // The threshold is lower than the 60 used for the vehicle rows.
        for (const char* row : DRIVER_ROWS) EXPECT_GT(CountNear(png, At(page, row), Color::White(), 0.15f), 40) << lang << " " << row;
        EXPECT_GT(CountNear(png, At(page, "BottomBar/Btn_Buy/Price/Text"), kPrice, 0.12f), 40) << lang;
        EXPECT_GT(CountNear(png, At(page, "BottomBar/Btn_Buy/Text"), Color::White(), 0.15f), 40) << lang << " the buy caption";
        EXPECT_GT(CountNear(png, At(page, "DirverState/CharacterNameBg/CharacterName"), Color::White(), 0.15f), 40) << lang;
        page->Hide();
    }

    // Filled in SetUp and not in a constructor, because the skip is raised there. TearDown
    // therefore checks it for null.
    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
};

// One window for every picture: GPU copies of the sprites stay with the window that made them.
TEST_F(GearScreensScreenshotTest, BothScreensWithTheirModelsInChineseAndEnglish) {
    // A failed ASSERT inside a check leaves just that check, so the ones after it still run and
    // still save their pictures. Each sets its own language and camera, and so does not rely on
    // the one before.
    CheckGun("CHS", ELangType::CHS);
    CheckGun("ENG", ELangType::ENG);
    CheckFirstVisit("CHS", ELangType::CHS);
    CheckFirstVisit("ENG", ELangType::ENG);
    CheckDriver("CHS", ELangType::CHS);
    CheckDriver("ENG", ELangType::ENG);
}

}  // namespace
}  // namespace menu_frame_test
