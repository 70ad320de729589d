// The main menu's frame over the menu scene under Xvfb, in Chinese and in English: both bars with the
// shortcut panel expanded, then collapsed with the plus button's red point, pixel-checked for the texts,
// the lock marks and the red point. The pictures stay in the build's pictures/ folder.
#include "MenuFrameTestEnv.h"

#include <algorithm>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderLoaders.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "engine/support/ScreenRect.h"
#include "engine/resources/Instantiate.h"
#include "ui/EventClickListener.h"
#include "ui_menu/UIPMainBottom.h"
#include "ui_menu/UIPMainShortcut.h"
#include "ui_menu/UIPMainTop.h"
#include "ui_menu/UIPMissionChoose.h"
#include "ui_menu/UIPSkill.h"
#include "ui_menu/UISkillBlock.h"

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

        CheckAdWindow(lang, {top, bottom, shortcut});

        Tap(shortcut->pBtnPlus());
        Run(1.0f);
        Png closed = Shot(std::string("main_menu_collapsed_") + lang + ".png");
        EXPECT_GT(CountNear(closed, plusPoint, red, 0.12f), 150) << lang;
        EXPECT_LT(White(closed, At(shortcut, "Shortcut/Vertical/BtnSetting")), 10) << lang << " folded";
        Tap(shortcut->pBtnPlus());
        Run(0.5f);
    }

    /// Pixels that change when the menu scene's models are hidden: what of the scene shows through the pages.
    int ScenePixels(const Png& with, const std::string& name) {
        std::vector<engine::GameObject*> models;
        for (engine::GameObject* model : {Menu().pCharacterObj_noCraft(), Menu().pMainCarObj(), Menu().pPetObj()})
            if (model && model->ActiveSelf()) models.push_back(model);
        EXPECT_FALSE(models.empty()) << "the scene has models";
        for (engine::GameObject* model : models) model->SetActive(false);
        Run(0.05f);
        Png without = Shot(name);
        for (engine::GameObject* model : models) model->SetActive(true);
        Run(0.05f);
        return engine::testing::CountChanged(with, without, Rect(0, 0, 1600, 740));
    }

    /// A screen over the menu scene under the top bar: none of the scene shows through, the counters stay bright.
    void CheckOpaqueUnderTheTopBar(UIComponent* page, UIPMainTop* top, const std::string& name) {
        Png png = Shot(name + ".png");
        // A model showing through changes thousands of pixels; a ticking countdown (the online gift's) a few.
        EXPECT_LT(ScenePixels(png, name + "_no_scene.png"), 200) << name;
        EXPECT_GT(White(png, At(top, "Coin/Text")), 60) << name << ": the top bar is not dimmed";
        EXPECT_GT(White(png, At(top, "Energy/Text")), 60) << name;
        EXPECT_GT(top->pSiblingIndex(), dynamic_cast<UIPageCore*>(page)->pSiblingIndex()) << name;
    }

    /// The cross-promotion window over the menu, its name plate included, covers no control that takes taps.
    void CheckAdWindow(const char* lang, std::initializer_list<UIComponent*> pages) {
        engine::GameObject* window = engine::Instantiate("SmallWindowsAds", (*pages.begin())->gameObject()->Parent(), false);
        ASSERT_NE(window, nullptr);
        window->SetLayerRecursively(UISystem::UILayer());
        Run(0.1f);
        Png png = Shot(std::string("main_menu_ad_window_") + lang + ".png");
        Rect frame = ScreenRect(window->GetComponent<engine::RectTransform>());
        Rect plate = ScreenRect(window->transform()->Find("Image")->gameObject()->GetComponent<engine::RectTransform>());
        EXPECT_GT(CountNear(png, Rect(frame.x + 60, frame.y + 20, 200, 120), Color::White(), 0.05f), 20000) << "the video";
        for (UIComponent* page : pages)
            for (EventClickListener* control : page->gameObject()->GetComponentsInChildren<EventClickListener>()) {
                Rect r = ScreenRect(control->gameObject()->GetComponent<engine::RectTransform>());
                EXPECT_FALSE(r.Overlaps(frame) || r.Overlaps(plate)) << lang << ": the window covers " << control->gameObject()->Name();
            }
        engine::GameObject::DestroyImmediate(window);
    }

    /// The box in world space around every mesh of the model.
    static std::pair<engine::Vector3, engine::Vector3> WorldBox(engine::GameObject* model) {
        engine::Vector3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
        for (engine::MeshFilter* filter : model->GetComponentsInChildren<engine::MeshFilter>()) {
            if (!filter->mesh) continue;
            auto [a, b] = filter->mesh->Bounds();
            for (int k = 0; k < 8; ++k) {
                const engine::Vector3 corner(k & 1 ? b.x : a.x, k & 2 ? b.y : a.y, k & 4 ? b.z : a.z);
                const engine::Vector3 w = filter->gameObject()->transform()->TransformPoint(corner);
                lo = engine::Vector3(std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z));
                hi = engine::Vector3(std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z));
            }
        }
        return {lo, hi};
    }

    /// With a vehicle on the turntable the driver stands beside it, whole and in view, not through its roof.
    void CheckDriverBesideTheVehicle() {
        UISystem::instance().CloseAllPage();
        Menu().DoDestroy("GSRace");
        const uint32_t gun = ItemSystem::instance().GetItemInfoList(EItemType::Gun).front()->mItemId;
        Archive().UpdateItem(gun, 1, false);
        Info().pCurGunId(gun);
        Menu().DoInit();
        Menu().SetUIMainCameraPos(LogicMainMenu::MAIN_MENU_VIEW);
        engine::GameObject* car = Menu().pMainCarObj();
        engine::GameObject* driver = Menu().pCharacterObj_noCraft();
        ASSERT_TRUE(car && driver);
        auto* top = Open<UIPMainTop>();
        top->GetChildCtrl("BtnReturn")->gameObject()->SetActive(false);
        auto* bottom = Open<UIPMainBottom>();
        auto* shortcut = Open<UIPMainShortcut>();
        Run(1.0f);
        Png png = Shot("main_menu_with_car.png");
        const auto [carLo, carHi] = WorldBox(car);
        const auto [lo, hi] = WorldBox(driver);
        const bool apart = hi.x < carLo.x || lo.x > carHi.x || hi.z < carLo.z || lo.z > carHi.z;
        EXPECT_TRUE(apart) << "the driver stands clear of the vehicle's body";
        // Whole in view, clear of the bars and the button columns.
        engine::Camera* camera = Menu().pUIMainCamera()->GetComponent<engine::Camera>();
        Rect seen(1e9f, 1e9f, 0, 0);
        float right = -1e9f, upper = -1e9f;
        for (int k = 0; k < 8; ++k) {
            const engine::Vector3 corner(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z);
            const engine::Vector3 p = camera->WorldToScreenPoint(corner, 1600, 740);
            seen.x = std::min(seen.x, p.x), seen.y = std::min(seen.y, p.y);
            right = std::max(right, p.x), upper = std::max(upper, p.y);
        }
        seen.width = right - seen.x, seen.height = upper - seen.y;
        for (UIComponent* page : std::initializer_list<UIComponent*>{top, bottom, shortcut})
            for (EventClickListener* control : page->gameObject()->GetComponentsInChildren<EventClickListener>())
                EXPECT_FALSE(seen.Overlaps(ScreenRect(control->gameObject()->GetComponent<engine::RectTransform>())))
                    << "the driver behind " << control->gameObject()->Name();
        driver->SetActive(false);
        Run(0.05f);
        Png without = Shot("main_menu_with_car_no_driver.png");
        driver->SetActive(true);
        EXPECT_GT(engine::testing::CountChanged(png, without, seen), 3000) << "the driver is drawn";
        EXPECT_EQ(engine::testing::CountChanged(png, without, ScreenRect(bottom->GetChildCtrl("BtnGO"))), 0);
    }

    /// The skill screen and the mission map cover the menu scene and stand behind the top bar; the skill list
    /// names each skill with its level.
    void CheckSkillScreenAndMap() {
        for (auto [lang, type] : {std::pair{"CHS", ELangType::CHS}, std::pair{"ENG", ELangType::ENG}}) {
            SCOPED_TRACE(lang);
            UISystem::instance().CloseAllPage();
            TextSystem::instance().ClearAll();
            TextSystem::instance().LoadGameTextFromConfig(lang);
            Menu().mLanguageType = type;
            auto* top = Open<UIPMainTop>();
            auto* skill = Open<UIPSkill>();
            ASSERT_NE(skill, nullptr);
            Run(1.0f);
            CheckOpaqueUnderTheTopBar(skill, top, std::string("skill_screen_") + lang);
            Png png = Shot(std::string("skill_screen_") + lang + ".png");
            ASSERT_FALSE(skill->pSkillBlockList().empty());
            for (UISkillBlock* cell : skill->pSkillBlockList()) {
                const ItemInfoPtr& item = cell->pData();
                ASSERT_TRUE(item && item->pSkillCfg());
                EXPECT_EQ(cell->pTxtName()->GetText(), item->pRealName());
                EXPECT_EQ(cell->pTxtLevel()->GetText(),
                          UIPSkill::LevelText(*item->pSkillCfg(), UIPSkill::LevelOf(cell)));
            }
            // The cells in view show their names in white and their levels in blue.
            for (size_t k = 0; k < 3; ++k) {
                UISkillBlock* cell = skill->pSkillBlockList()[k];
                EXPECT_GT(White(png, ScreenRect(cell->pTxtName()->rectTransform())), 40) << k;
                EXPECT_GT(CountNear(png, ScreenRect(cell->pTxtLevel()->rectTransform()), Color(0.62f, 0.80f, 1.0f), 0.12f), 20) << k;
            }
            skill->Hide();
            Run(0.5f);
            auto* map = Open<UIPMissionChoose>();
            ASSERT_NE(map, nullptr);
            Run(3.0f);  // past the map's blocking wait after its entry
            CheckOpaqueUnderTheTopBar(map, top, std::string("mission_map_scene_") + lang);
            map->Hide();
            Run(0.5f);
        }
    }

    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
};

// One window for every picture: GPU copies of the sprites stay with the window that made them.
TEST_F(MainMenuScreenshotTest, BothBarsWithThePanelOpenAndFoldedAndTheScreensThatCoverTheScene) {
    CheckLanguage("CHS", ELangType::CHS);
    CheckLanguage("ENG", ELangType::ENG);
    CheckSkillScreenAndMap();
    CheckDriverBesideTheVehicle();
}

}  // namespace
}  // namespace menu_frame_test
