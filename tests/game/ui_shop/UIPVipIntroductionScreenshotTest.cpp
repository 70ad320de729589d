// The VIP page under Xvfb, in Chinese and in English, for a VIP 2 player with a purchase total of 900: the
// gold grade beside the badge, the purple bar filled to 9 of 15 with its figures, the tips and the privileges
// in white, both arrows and both buttons; then a new player's page with the not-activated note, an empty bar
// and no left arrow. The pictures stay in the build's pictures/ folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/support/ScreenRect.h"
#include "game/ui_shop/MetaScreenshotTest.h"
#include "meta/MetaPages.h"
#include "ui_shop/UIPVipIntroduction.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::CountTinted;
using engine::testing::Png;

class UIPVipIntroductionScreenshotTest : public MetaScreenshotTest {
protected:
    void UseLanguage(const char* lang) {
        UISystem::instance().CloseAllPage();
        Frame();
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        ItemSystem::instance().DoInitialize();
    }
    UIPVipIntroduction* Open(int32_t grade, uint32_t total) {
        Info().pVIPGrade(grade);
        Info().pPurchaseAccCnt(total);
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPVipIntroduction>(MetaPages::PAGE_FOLDER);
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        page->AnimationShow();
        Run(0.6f);
        return page;
    }
    static Rect On(engine::Component* c) {
        return engine::testing::ScreenRectOf(c->gameObject()->GetComponent<engine::RectTransform>());
    }
    static Rect On(engine::GameObject* go) { return engine::testing::ScreenRectOf(go->GetComponent<engine::RectTransform>()); }
    static int Area(Rect r) { return static_cast<int>(r.width * r.height); }

    void Member(const std::string& lang) {
        UseLanguage(lang.c_str());
        UIPVipIntroduction* page = Open(2, 900);
        ASSERT_NE(page, nullptr);
        Png png = Shot("vip_page_" + lang + ".png");
        ASSERT_EQ(png.w, 1600);
        // 9 of 15: the left half of the bar purple, its last quarter not.
        Rect bar = On(page->pSlider_Top());
        Rect filled(bar.x + 16, bar.y + bar.height / 2 - 2, bar.width * 0.5f - 16, 4);  // along the fill's face, clear of its rounded ends
        Rect empty(bar.x + bar.width * 0.72f, bar.y + 2, bar.width * 0.25f, 4);
        EXPECT_GT(CountTinted(png, filled, kPurple), Area(filled) * 9 / 10) << lang;
        EXPECT_EQ(CountNear(png, empty, kPurple, 0.06f), 0) << lang;
        EXPECT_GT(CountNear(png, On(page->pTxtSchedule()), Color::White(), 0.12f), 60) << "the figures " << lang;
        // The grade in gold, beside the badge.
        EXPECT_GT(CountNear(png, On(page->pTxtVipLevel()), kGold, 0.12f), 80) << lang;
        EXPECT_GT(CountNear(png, On(page->pImgLogo()), kPurple, 0.10f), Area(On(page->pImgLogo())) / 6) << lang;
        EXPECT_GT(CountNear(png, On(page->pTxtTips()), Color::White(), 0.12f), 150) << lang;
        EXPECT_GT(CountNear(png, On(page->pContent()), kInk, 0.12f), 400) << "the privileges " << lang;
        EXPECT_GT(CountTinted(png, On(page->pBtnBecomVip()), kGreen), Area(On(page->pBtnBecomVip())) / 2) << lang;
        EXPECT_GT(CountNear(png, On(page->pBtnBecomVip()), Color::White(), 0.12f), 60) << lang;
        EXPECT_GT(CountTinted(png, On(page->pBtnToMax()), kToMax), Area(On(page->pBtnToMax())) / 3) << lang;
        EXPECT_TRUE(page->pBtn_Left()->ActiveSelf());
        EXPECT_TRUE(page->pBtn_Right()->ActiveSelf());
        page->Hide();
    }

    static constexpr Color kPurple{0.70f, 0.43f, 1.0f, 1.0f};
    static constexpr Color kGold{1.0f, 0.86f, 0.36f, 1.0f};
    static constexpr Color kInk{0.92f, 0.95f, 1.0f, 1.0f};
    static constexpr Color kGreen{0.24f, 0.68f, 0.29f, 1.0f};
    static constexpr Color kToMax{0.55f, 0.30f, 0.86f, 1.0f};
};

// One window per process: both languages and both players in one test.
TEST_F(UIPVipIntroductionScreenshotTest, AVipTwoPageInChineseAndEnglishAndANewPlayersPage) {
    if (!Ready()) return;
    Member("CHS");
    Member("ENG");

    UIPVipIntroduction* page = Open(0, 0);
    ASSERT_NE(page, nullptr);
    Png png = Shot("vip_page_ENG_new_player.png");
    Rect bar = On(page->pSlider_Top());
    EXPECT_EQ(CountNear(png, Rect(bar.x + 4, bar.y + 2, bar.width - 8, 4), kPurple, 0.06f), 0) << "0 of 2";
    EXPECT_FALSE(page->pImgLogo()->gameObject()->ActiveSelf());
    EXPECT_GT(CountNear(png, On(page->pWeiJiHuo()), Color(0.70f, 0.74f, 0.82f, 1.0f), 0.10f), 60) << "the note";
    EXPECT_EQ(CountNear(png, On(page->pTxtVipLevel()), kGold, 0.12f), 0) << "no grade";
    EXPECT_FALSE(page->pBtn_Left()->ActiveSelf());
}

}  // namespace
