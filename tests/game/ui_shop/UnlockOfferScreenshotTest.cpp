// The two unlock dialogs under Xvfb, in Chinese and in English: the title on its blue band, the free way and
// the paid way in their rows, the green buy button with its white label and the gold price beside the diamond.
// The pictures stay in the build's pictures/ folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/support/ScreenRect.h"
#include "game/ui_shop/MetaScreenshotTest.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "ui_shop/UnlockOfferPage.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::CountTinted;
using engine::testing::Png;

class UnlockOfferScreenshotTest : public MetaScreenshotTest {
protected:
    void UseLanguage(const char* lang) {
        UISystem::instance().CloseAllPage();
        Frame();
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        ItemSystem::instance().DoInitialize();
    }
    static Rect On(engine::Component* c) {
        return engine::testing::ScreenRectOf(c->gameObject()->GetComponent<engine::RectTransform>());
    }
    static Rect On(engine::GameObject* go) { return engine::testing::ScreenRectOf(go->GetComponent<engine::RectTransform>()); }
    static int Area(Rect r) { return static_cast<int>(r.width * r.height); }

    void Check(UnlockOfferPage* page, const std::string& name) {
        page->AnimationShow();
        Run(0.6f);
        Png png = Shot(name);
        ASSERT_EQ(png.w, 1600);
        EXPECT_GT(CountNear(png, On(page->pTxtTitle()), Color::White(), 0.12f), 150) << name;
        EXPECT_GT(CountNear(png, On(page->pTextContainFree()), kInk, 0.12f), 150) << name;
        EXPECT_GT(CountNear(png, On(page->pTextContainPay()), kGold, 0.12f), 150) << name;
        Rect buy = On(page->pBtnBuy());
        EXPECT_GT(CountTinted(png, buy, kGreen), Area(buy) / 2) << name;
        EXPECT_GT(CountNear(png, On(page->pTxtBtnTxt()), Color::White(), 0.12f), 80) << name;
        EXPECT_GT(CountNear(png, On(page->pTxtPrice()), kPrice, 0.12f), 40) << "the price " << name;
        page->Hide();
    }

    static constexpr Color kInk{0.92f, 0.95f, 1.0f, 1.0f};
    static constexpr Color kGold{1.0f, 0.86f, 0.36f, 1.0f};
    static constexpr Color kPrice{1.0f, 0.93f, 0.55f, 1.0f};
    static constexpr Color kGreen{0.24f, 0.68f, 0.29f, 1.0f};
};

// One window per process: both dialogs in both languages in one test.
TEST_F(UnlockOfferScreenshotTest, BothDialogsInChineseAndEnglish) {
    if (!Ready()) return;
    for (const std::string lang : {"CHS", "ENG"}) {
        UseLanguage(lang.c_str());
        auto* mission = UISystem::instance().CreateAndGetUIPage<UIPUnlockAllMissionBuy>(MetaPages::PAGE_FOLDER);
        ASSERT_NE(mission, nullptr);
        mission->SetData(MetaTips::Text("UnlockAllMission.Buy.Title", {"1-5"}),
                         MetaTips::Text("UnlockAllMission.Buy.FreeDesc") + MetaTips::Text("Mission.UnlockTip1"),
                         MetaTips::Text("UnlockAllMission.Buy.PayDesc"), 500, MetaTips::Text("UnlockAllMission.Buy.BuyBtnTxt"));
        Check(mission, "unlock_mission_offer_" + lang + ".png");
        auto* tips = UISystem::instance().CreateAndGetUIPage<UIPUnlockTipsBuy>(MetaPages::PAGE_FOLDER);
        ASSERT_NE(tips, nullptr);
        tips->SetTipsText(MetaTips::Text("SkillTip.Skill1UnlockCondition"));
        Check(tips, "unlock_tip_offer_" + lang + ".png");
    }
}

}  // namespace
