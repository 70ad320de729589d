// The mission map on chapter 1 and the mission dialog under Xvfb, in Chinese and in English, over the menu
// scene: lit stars on a three-star mission and grey ones on unplayed missions, the padlocks, the chapter's
// banner and picture with legible texts, and the dialog's red power text when the vehicle is too weak. The
// pictures stay in the build's pictures/ folder.
#include "MissionPagesTestEnv.h"

#include <filesystem>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderLoaders.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"

namespace menu_frame_test {
namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::CountTinted;
using engine::testing::Png;

/// Where the control is drawn on the screen, from the bottom left as the pictures count.
Rect ScreenRectOf(engine::RectTransform* rt) {
    auto corners = rt->GetWorldCorners();
    engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(rt, corners[0]);
    engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(rt, corners[2]);
    return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

class MissionPagesScreenshotTest : public MissionPagesTest {
protected:
    void SetUp() override {
        screen = std::make_unique<engine::testing::ScreenshotWindow>(runtime, 1600, 740);
        if (!screen->SkipReason().empty()) GTEST_SKIP() << screen->SkipReason();
        MissionPagesTest::SetUp();
        engine::RenderLoaders::Register();
        ASSERT_TRUE(engine::GlyphAtlas::Instance().HasFont());
    }
    void TearDown() override {
        if (!screen || !screen->SkipReason().empty()) return;
        MissionPagesTest::TearDown();
    }
    void Language(const char* lang) {
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
    }
    Png Shot(const std::string& name) {
        std::filesystem::create_directories(KIVO_TEST_PICTURE_DIR);
        auto file = std::filesystem::path(KIVO_TEST_PICTURE_DIR) / name;
        EXPECT_TRUE(screen->GetRenderer().SaveScreenshot(file));
        return engine::testing::ReadPng(file);
    }
    /// Pixels of a neutral grey (no colour cast), as the grey material draws a star.
    static int CountGrey(const Png& png, Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                Color c = png.At(x, y);
                const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
                n += hi - lo < 0.06f && hi > 0.3f;
            }
        return n;
    }
    static engine::RectTransform* StarOf(UIPMissionChoose* map, uint32_t missionId, size_t star) {
        UIChapterBtns* cell = map->pChapterBtnsList()[0];
        return cell->pImgStar(missionId - 1, star)->gameObject()->GetComponent<engine::RectTransform>();
    }

    void CheckMap(const char* lang) {
        Language(lang);
        UIPMissionChoose* map = ShowMap();
        ASSERT_NE(map, nullptr);
        Run(1.2f);
        Png png = Shot(std::string("mission_map_") + lang + ".png");
        ASSERT_EQ(png.w, 1600);
        ASSERT_EQ(map->pCurChapterId(), 1u);

        // Mission 1 has three stars: all lit; mission 3 none: all grey; the gold of a lit one is nowhere there.
        for (size_t s = 0; s < 3; ++s) {
            Rect lit = ScreenRectOf(StarOf(map, 1, s));
            EXPECT_GT(CountNear(png, lit, kStarGold, 0.1f), 250) << "lit star " << s;
            Rect grey = ScreenRectOf(StarOf(map, 3, s));
            EXPECT_EQ(CountNear(png, grey, kStarGold, 0.1f), 0) << "grey star " << s;
            EXPECT_GT(CountGrey(png, grey), 250) << "grey star " << s;
        }
        // Mission 2 has one star: the first lit, the other two grey.
        EXPECT_GT(CountNear(png, ScreenRectOf(StarOf(map, 2, 0)), kStarGold, 0.1f), 250);
        EXPECT_EQ(CountNear(png, ScreenRectOf(StarOf(map, 2, 2)), kStarGold, 0.1f), 0);

        // Ten buttons in view, the locked ones under their padlock, every one with its number.
        UIChapterBtns* cell = map->pChapterBtnsList()[0];
        Rect view = ScreenRectOf(map->GetChildCtrl("ScrollViewHorizotal_/ScrollRect"));
        for (size_t i = 0; i < UIChapterBtns::SLOT_COUNT; ++i) {
            Rect button = ScreenRectOf(cell->pBtnMission(i)->GetComponent<engine::RectTransform>());
            EXPECT_TRUE(view.Contains(engine::Vector2(button.x, button.y)) &&
                        view.Contains(engine::Vector2(button.x + button.width - 1, button.y + button.height - 1)))
                << "mission " << i + 1 << " in view";
            if (i >= 4) continue;  // under the padlock
            Rect number = ScreenRectOf(cell->pImgNum(i)->gameObject()->GetComponent<engine::RectTransform>());
            EXPECT_GT(CountNear(png, number, Color::White(), 0.1f), 60) << "number " << i + 1;
        }
        Rect lock = ScreenRectOf(cell->pLockIcon(6)->GetComponent<engine::RectTransform>());
        EXPECT_GT(CountNear(png, lock, kLockGold, 0.12f), 150);

        // The chapter's name in white on its banner, its picture, the star total in gold.
        Rect title = ScreenRectOf(map->GetChildCtrl("ChapterInfo/ChapterTitle/Text"));
        EXPECT_GT(CountNear(png, title, Color::White(), 0.12f), 150) << lang;
        Rect total = ScreenRectOf(map->GetChildCtrl("Title/HuodeTxt/CntTxt"));
        EXPECT_GT(CountNear(png, total, kCountGold, 0.12f), 30);
        EXPECT_FALSE(Shown(map, "ScrollViewHorizotal_/ArrowL"));
        Rect right = ScreenRectOf(map->GetChildCtrl("ScrollViewHorizotal_/ArrowR"));
        EXPECT_GT(CountNear(png, right, Color::White(), 0.1f), 300) << "the right arrow's chevron";

        // Three tips at once stack along the bottom edge, clear of the mission buttons.
        Info().pIsFirstInGame(false);
        for (const char* key : {"Buy.Item.Succeed.NoName", "Common.NotConnect", "Buy.Upgrade.Succeed"})
            UISystem::pFloatTips().Show_GT(key);
        Run(1.0f);
        Png tipped = Shot(std::string("mission_map_tips_") + lang + ".png");
        ASSERT_EQ(UISystem::pFloatTips().pFloatTipsList().size(), 3u);
        for (const auto& tip : UISystem::pFloatTips().pFloatTipsList()) {
            Rect r = ScreenRectOf(tip->pPage()->pRectTransform());
            EXPECT_GT(CountNear(tipped, r, Color(1.0f, 0.93f, 0.55f), 0.15f), 15) << "its text";
            for (size_t i = 0; i < UIChapterBtns::SLOT_COUNT; ++i)
                EXPECT_FALSE(r.Overlaps(ScreenRectOf(cell->pBtnMission(i)->GetComponent<engine::RectTransform>())))
                    << "a tip over mission " << i + 1;
        }
        UISystem::pFloatTips().PopAllTips();
    }

    void CheckDialog(const char* lang) {
        Language(lang);
        UIPMissionInfo* page = OpenInfo(3);
        ASSERT_NE(page, nullptr);
        Run(0.5f);
        Png png = Shot(std::string("mission_info_") + lang + ".png");
        Rect card = ScreenRectOf(page->pRectTransform());
        EXPECT_NEAR(card.x + card.width / 2, 800.0f, 1.0f);
        EXPECT_NEAR(card.y + card.height / 2, 370.0f, 1.0f);
        Rect power = ScreenRectOf(page->GetChildCtrl("ImgMission/Txt_dps_cur"));
        EXPECT_GT(CountNear(png, power, Color(1, 0, 0, 1), 0.15f), 60) << "the red power text";
        Rect start = ScreenRectOf(page->GetChildCtrl("BtnStart"));
        EXPECT_GT(CountTinted(png, start, kGreen), static_cast<int>(start.width * start.height / 3));
        EXPECT_GT(CountNear(png, ScreenRectOf(page->GetChildCtrl("BtnStart/Label")), Color::White(), 0.12f), 100);
        for (const char* text : {"ImgMission/TxtTitle", "ImgMission/ImgPingxing1/TxtPingxingTitle", "Image_Bg/Gift_1/Gift_Desc"})
            EXPECT_GT(CountNear(png, ScreenRectOf(page->GetChildCtrl(text)), Color::White(), 0.2f), 40) << text;
        page->Hide();
    }

    static constexpr Color kStarGold{1.0f, 0.77f, 0.18f, 1.0f};
    static constexpr Color kLockGold{1.0f, 0.77f, 0.18f, 1.0f};
    static constexpr Color kCountGold{1.0f, 0.83f, 0.30f, 1.0f};
    static constexpr Color kGreen{0.24f, 0.68f, 0.29f, 1.0f};

    std::unique_ptr<engine::testing::ScreenshotWindow> screen;
};

TEST_F(MissionPagesScreenshotTest, TheMapOnChapterOneAndTheDialogInChineseAndEnglish) {
    Progress(4, {3, 1, 0, 0});
    OwnVehicle();
    Item(3)->pMissionCfg()->pBetterDPS(Archive().GetGunDps(Info().pCurGunId()) + 1);
    for (const char* lang : {"CHS", "ENG"}) {
        SCOPED_TRACE(lang);
        CheckMap(lang);
        CheckDialog(lang);
    }
}

}  // namespace
}  // namespace menu_frame_test
