// The pet list with the selected pet's model on its stand and the summon result with its rendered model,
// under Xvfb in Chinese and in English, pixel-checked for the model and the texts. The pictures stay in the
// build's pictures/ folder.
#include <filesystem>

#include "PetScreenFixture.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderLoaders.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "engine/support/ScreenRect.h"

namespace menu_frame_test {
namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::Png;

// The bee's yellow body (pet 40001).
const Color kBee = Color::FromBytes(0xF2, 0xC3, 0x18, 0xFF);

// Runs the pet fixture in a real window and judges the pictures by counting pixels near an
// expected colour.
class PetScreenshotTest : public PetScreenTest {
protected:
    void SetUp() override {
        withMainObj = false;
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, 1600, 740);
        // GTEST_SKIP returns from here before the base SetUp has run, and GoogleTest still calls
        // TearDown afterwards. That is why TearDown makes the same check and leaves the base
        // alone.
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        PetScreenTest::SetUp();
        engine::RenderLoaders::Register();
        ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
        Menu().DoInit();
        Menu().DoDestroy("GSPet");
        Menu().SetUIMainCameraPos(LogicMainMenu::CHARA_VIEW);
    }
    void TearDown() override {
        if (!screen || !screen->SkipReason().empty()) return;
        Menu().DoDestroy("GSRace");
        PetScreenTest::TearDown();
    }
    // The picture is read back from the saved file, so the pixels counted are those of the picture
    // that stays in the folder.
    Png Shot(const std::string& name) {
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file));
        return engine::testing::ReadPng(file);
    }
    // The area comes from the control's own place on the screen, so the text checks follow the
    // layout when it moves.
    static Rect At(UIComponent* page, const std::string& path) { return engine::testing::ScreenRectOf(page->GetChildCtrl(path)); }
    static int Near(const Png& png, Rect r, Color c, float tolerance = 0.15f) { return CountNear(png, r, c, tolerance); }

    void CheckLanguage(const char* lang, ELangType type) {
        // Pages are closed before the texts are exchanged, so the ones opened below are built with
        // the new language. The counts, the bee's level and the free time are then set anew,
        // because both languages share one test and the first run spends and changes them.
        UISystem::instance().CloseAllPage();
        UISystem::pFloatTips().PopAllTips();
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        ItemSystem::instance().DoInitialize();
        Menu().mLanguageType = type;
        SetCount(PlayerArchiveMgr::COIN_ITEM_ID, 30000);
        SetCount(PlayerArchiveMgr::MONSTERSOUL_ITEM_ID, 120);
        Own(40001, 3);
        Info().pCurPetId(40001);
        // A wait of 5000 seconds keeps the summon from being free while the list is photographed.
        Info().pFreePetNextTime(Now() + 5000);
        auto* top = Open<UIPMainTop>();
        top->GetChildCtrl("BtnReturn")->gameObject()->SetActive(false);
        UIPPet* page = OpenPets();
        page->GoToPetUI();
        Run(1.0f);
        Png list = Shot(std::string("pet_list_") + lang + ".png");
        ASSERT_EQ(list.w, 1600);
        // The model stands between the list and the panel.
        const Rect stage(360, 150, 560, 420);
        // The model gets a wider tolerance than the texts, 0.2 against 0.15, since its yellow
        // varies with the shading.
        EXPECT_GT(Near(list, stage, kBee, 0.2f), 800) << lang << " the bee on its stand";
        const Color gold(1.0f, 0.86f, 0.40f);
        // These counts are lower limits: they show that something is drawn in the text's colour at
        // its place, not which words it says. That lets one number serve both languages.
        EXPECT_GT(Near(list, At(page, "PetState/CarNameBg/CarName"), gold), 80) << lang;
        EXPECT_GT(Near(list, At(page, "PetState/CarRankBg/Power"), Color(0.80f, 0.86f, 1.0f)), 60) << lang;
        EXPECT_GT(Near(list, At(page, "PetState/CarAttrList/PetAttr_Damage/tAttr_Param"), Color(0.45f, 0.92f, 0.50f)), 60) << lang;
        EXPECT_GT(Near(list, At(page, "Bottom_Bar/Btn_Equiped/Text"), Color::White()), 60) << lang;
        EXPECT_GT(Near(list, At(page->pPetBtnList().front(), "Power/CC_Text"), Color::White()), 40) << lang;

        // A free summon of the bee (now at level 4) and its result.
        Info().pFreePetNextTime(Now());
        page->Hide();
        page->Show();
        Tap(page, "ImgGetPet/Btn");
        Tap(page, "ImgCommonHatch/Btn");
        FinishWait();
        UIPGetPet* result = Result();
        // A failed ASSERT leaves just this helper, so the test goes on with the next language.
        ASSERT_NE(result, nullptr);
        Run(1.0f);
        Png shot = Shot(std::string("pet_result_") + lang + ".png");
        EXPECT_GT(Near(shot, At(result, "ImgPlayerBG/PlayerRawImage"), kBee, 0.2f), 1500) << lang << " the rendered bee";
        EXPECT_GT(Near(shot, At(result, "ImgPlayerBG/ImgInfo/PetName"), gold), 80) << lang;
        EXPECT_GT(Near(shot, At(result, "Tips_nengli/Tip1"), gold), 60) << lang;
        EXPECT_GT(Near(shot, At(result, "Tips_nengli/Tip2"), Color(0.80f, 0.86f, 1.0f)), 60) << lang;
        EXPECT_GT(Near(shot, At(result, "Tips_zuhe/Text_name"), Color::White()), 60) << lang;
        EXPECT_GT(Near(shot, At(result, "AgainBtn/Text"), Color::White()), 60) << lang;
        EXPECT_GT(Near(shot, At(result, "UpBtn/Text"), Color::White()), 40) << lang;
        Tap(result, "BtnClose");
        Run(0.5f);
    }

    // Stays null until SetUp makes the window, so TearDown tests the pointer before asking for the
    // skip reason.
    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
};

TEST_F(PetScreenshotTest, ThePetListWithItsModelAndTheSummonResultInChineseAndEnglish) {
    CheckLanguage("CHS", ELangType::CHS);
    CheckLanguage("ENG", ELangType::ENG);
}

}  // namespace
}  // namespace menu_frame_test
