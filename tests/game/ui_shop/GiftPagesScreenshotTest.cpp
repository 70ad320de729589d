// The starter pack and the recharge prompt under Xvfb, in Chinese and in English: each card centred over the
// dimmed screen, its title on the banner, the pack's lines in their tiles, and the prices on the buy button
// and on the prompt's offer. The pictures stay in the build's pictures/ folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/support/ScreenRect.h"
#include "engine/support/Screenshot.h"
#include "MetaScreenshotTest.h"
#include "meta/LogicGiftSystem.h"
#include "ui_shop/UIPGiftNewPlayer.h"
#include "ui_shop/UIPReChargePrompt.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::CountTinted;
using engine::testing::Png;

class GiftPagesScreenshotTest : public MetaScreenshotTest {
protected:
    void SetUp() override {
        MetaScreenshotTest::SetUp();
        if (!Ready()) return;
        MetaHooks::Current().mCurrentStateName = [] { return std::string("GSMainMenu"); };
    }

    void UseLanguage(const char* lang) {
        UISystem::instance().CloseAllPage();
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
    }
    static Rect At(UIComponent* page, const std::string& path) {
        engine::RectTransform* rt = page->GetChildCtrl(path);
        EXPECT_NE(rt, nullptr) << path;
        return rt ? engine::testing::ScreenRectOf(rt) : Rect();
    }
    static int Area(Rect r) { return static_cast<int>(r.width * r.height); }

    /// The card centred, the screen round it dimmed to 40 % of its grey, the gold frame on its left edge.
    static void CheckCard(const Png& png, Rect card) {
        EXPECT_NEAR(card.x + card.width / 2, 800.0f, 1.0f);
        const Color dimmed(0.32f, 0.32f, 0.32f);
        for (auto [x, y] : {std::pair{40, 40}, {1560, 700}, {static_cast<int>(card.x) - 20, 370},
                            {static_cast<int>(card.x + card.width) + 20, 370}})
            EXPECT_TRUE(engine::testing::ColorNear(png.At(x, y), dimmed, 0.05f)) << x;
        EXPECT_GT(CountTinted(png, Rect(card.x + 11, card.y + 20, 4, card.height - 40), kGold), static_cast<int>(card.height) - 60);
    }

    static constexpr Color kGold{1.0f, 0.77f, 0.18f, 1.0f};
    static constexpr Color kOrange{0.95f, 0.62f, 0.16f, 1.0f};
    static constexpr Color kGreen{0.24f, 0.68f, 0.29f, 1.0f};
    static constexpr Color kBlue{0.20f, 0.50f, 0.86f, 1.0f};
    static constexpr Color kPriceGold{1.0f, 0.93f, 0.55f, 1.0f};
    static constexpr Color kFeeGold{1.0f, 0.85f, 0.30f, 1.0f};

};

// One window for both pages: GPU copies of the sprites stay with the window that made them.
TEST_F(GiftPagesScreenshotTest, TheStarterPackAndTheRechargePromptInChineseAndEnglish) {
    for (const char* lang : {"CHS", "ENG"}) {
        SCOPED_TRACE(lang);
        UseLanguage(lang);
        ASSERT_EQ(LogicGiftSystem::instance().ShowGiftPage(EGiftID::NewPlayer, EGiftID::None), EGiftID::NewPlayer);
        auto* pack = UISystem::instance().GetUIPage<UIPGiftNewPlayer>();
        ASSERT_NE(pack, nullptr);
        Run(1.0f);
        Png png = Shot(std::string("gift_new_player_") + lang + ".png");
        ASSERT_EQ(png.w, 1600);
        CheckCard(png, At(pack, "Image_Bg"));
        Rect title = At(pack, "Image_Bg/Image_Title");
        EXPECT_GT(CountTinted(png, title, kOrange), Area(title) / 3);
        EXPECT_GT(CountNear(png, title, Color::White(), 0.1f), 300) << "the pack's name";
        // The coin and diamond icons in the first two tiles, and a line of white text in each of the four.
        EXPECT_GT(CountNear(png, At(pack, "gifts/Gift_1/Icon"), Color::FromBytes(255, 196, 46, 255), 0.12f), 400);
        EXPECT_GT(CountNear(png, At(pack, "gifts/Gift_2/Icon"), Color::FromBytes(72, 178, 255, 255), 0.15f), 300);
        for (int n = 1; n <= 4; ++n) {
            Rect line = At(pack, "gifts/Gift_" + std::to_string(n) + "/Img_Num/Txt_Num");
            EXPECT_GT(CountNear(png, line, Color::White(), 0.1f), 120) << n;
        }
        // The buy button: its label and the price under it on the green.
        Rect buy = At(pack, "Btn_Buy");
        EXPECT_GT(CountTinted(png, buy, kGreen), Area(buy) / 3);
        EXPECT_GT(CountNear(png, At(pack, "Btn_Buy/Text"), Color::White(), 0.1f), 150);
        EXPECT_GT(CountNear(png, At(pack, "Btn_Buy/Price"), kPriceGold, 0.1f), 60) << "the price";
        EXPECT_FALSE(pack->GetChildCtrl("Txt_FeeTips")->gameObject()->ActiveSelf());
        pack->Hide();

        UIPReChargePrompt* prompt = UIPReChargePrompt::Show_RC(EBuyTargetType::Common, nullptr, 0, EPayType::Diamond, 20,
                                                               EFeePointID::DiamondGoods_1, {});
        ASSERT_NE(prompt, nullptr);
        Run(1.0f);
        Png shot = Shot(std::string("recharge_prompt_") + lang + ".png");
        CheckCard(shot, At(prompt, "Bg"));
        Rect banner = At(prompt, "Bg/TitleBar");
        EXPECT_GT(CountTinted(shot, banner, kOrange), Area(banner) / 3);
        EXPECT_GT(CountNear(shot, banner, Color::White(), 0.1f), 200);
        EXPECT_GT(CountNear(shot, At(prompt, "ScrollView_Contain/Layout/Text_Desc"), Color::White(), 0.1f), 300)
            << "what was short";
        EXPECT_GT(CountNear(shot, At(prompt, "Text_Fee"), kFeeGold, 0.1f), 300) << "the pack and its price";
        Rect ok = At(prompt, "Button_OK"), ad = At(prompt, "BtnAd");
        EXPECT_GT(CountTinted(shot, ok, kGreen), Area(ok) / 3);
        EXPECT_GT(CountNear(shot, ok, Color::White(), 0.1f), 100);
        EXPECT_GT(CountTinted(shot, ad, kBlue), Area(ad) / 3) << "a revive shortfall offers the video";
        EXPECT_GT(CountNear(shot, ad, Color::White(), 0.1f), 150);
        prompt->Hide();
    }
}

}  // namespace
