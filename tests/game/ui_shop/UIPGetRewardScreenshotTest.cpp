// The reward popup with two rewards under Xvfb, in Chinese and in English: the card centred over the dimmed
// screen, the title with its effect, both item icons in their slots and the names and counts under them.
// The pictures stay in the build's pictures/ folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/support/Screenshot.h"
#include "engine/ui/Image.h"
#include "engine/support/ScreenRect.h"
#include "MetaScreenshotTest.h"
#include "ui_shop/UIPGetReward.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::CountTinted;
using engine::testing::Png;

class UIPGetRewardScreenshotTest : public MetaScreenshotTest {
protected:
    void SetUp() override {
        MetaScreenshotTest::SetUp();
        if (!Ready()) return;
        MetaHooks::Current().mUIPGetRewardShowWithData = &UIPGetReward::ShowOnPage;
    }

    /// The popup with 2000 coins and 5 diamonds in the language, a second after it opened.
    UIPGetReward* OpenInLanguage(const char* lang) {
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        Reward00::instance().Show(Text("Online.Reward.Title"), Text("Online.Reward.Contain"),
                                  {Reward00::Item(Item(PlayerArchiveMgr::COIN_ITEM_ID), 2000),
                                   Reward00::Item(Item(PlayerArchiveMgr::DIAMOND_ITEM_ID), 5)},
                                  nullptr, false, Reward00::EShowTime::None);
        auto* popup = UISystem::instance().GetUIPage<UIPGetReward>();
        EXPECT_NE(popup, nullptr);
        Run(1.0f);
        return popup;
    }


    static Rect ScreenRect(engine::RectTransform* rt) { return engine::testing::ScreenRectOf(rt); }
    static Rect Inset(Rect r, float by) { return Rect(r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by); }

    /// Pixels of the region that differ between two pictures.
    static int Changed(const Png& a, const Png& b, Rect region) {
        int n = 0;
        for (int y = static_cast<int>(region.y); y < static_cast<int>(region.y + region.height); ++y)
            for (int x = static_cast<int>(region.x); x < static_cast<int>(region.x + region.width); ++x)
                if (!engine::testing::ColorNear(a.At(x, y), b.At(x, y), 0.08f)) ++n;
        return n;
    }

    void CheckPicture(const char* lang) {
        UIPGetReward* popup = OpenInLanguage(lang);
        ASSERT_NE(popup, nullptr);
        Png png = Shot(std::string("reward_popup_") + lang + ".png");
        ASSERT_EQ(png.w, 1600);

        // The card is centred and the screen round it dimmed.
        Rect card = ScreenRect(popup->pRectTransform());
        EXPECT_NEAR(card.x + card.width / 2, 800.0f, 1.0f);
        EXPECT_NEAR(card.y + card.height / 2, 370.0f, 1.0f);
        const Color dimmed(0.32f, 0.32f, 0.32f);  // the grey under the backdrop's 0.6 black
        for (auto [x, y] : {std::pair{40, 40}, {1560, 700}, {static_cast<int>(card.x) - 20, 370},
                            {static_cast<int>(card.x + card.width) + 20, 370}})
            EXPECT_TRUE(engine::testing::ColorNear(png.At(x, y), dimmed, 0.05f)) << x;
        EXPECT_TRUE(engine::testing::ColorNear(png.At(static_cast<int>(card.x) + 12, 200), kPanel));
        EXPECT_TRUE(engine::testing::ColorNear(png.At(static_cast<int>(card.x + card.width) - 12, 200), kPanel));
        EXPECT_GT(CountTinted(png, Rect(card.x - 1, card.y + 20, 4, card.height - 40), kGold), static_cast<int>(card.height));

        // Title: white text on the orange banner.
        Rect title = ScreenRect(popup->GetChildCtrl("Text_Title"));
        EXPECT_GT(CountTinted(png, title, kOrange), static_cast<int>(title.width * title.height / 4));
        EXPECT_GT(CountNear(png, title, Color::White(), 0.12f), 150);
        // The button's caption.
        Rect button = ScreenRect(popup->GetChildCtrl("BtnClose"));
        EXPECT_GT(CountTinted(png, button, kGreen), static_cast<int>(button.width * button.height / 2));
        EXPECT_GT(CountNear(png, button, Color::White(), 0.12f), 60);

        // Both cells: an icon in each slot (the slot alone looks different), a name and a gold count.
        ASSERT_EQ(popup->pRewardItemList().size(), 2u);
        Rect left = ScreenRect(popup->pRewardItemList()[0]->pIconNode());
        Rect right = ScreenRect(popup->pRewardItemList()[1]->pIconNode());
        EXPECT_NEAR((left.x + right.x + right.width) / 2, card.x + card.width / 2 - 14, 2.0f) << "the pair is centred";
        for (UIRewardItem* cell : popup->pRewardItemList()) {
            Rect name = ScreenRect(cell->pTxtItemName()->gameObject()->GetComponent<engine::RectTransform>());
            EXPECT_GT(CountNear(png, name, Color::White(), 0.12f), 40) << cell->pTxtItemName()->GetText();
            Rect count = ScreenRect(cell->pTxtItemCount()->gameObject()->GetComponent<engine::RectTransform>());
            EXPECT_GT(CountNear(png, count, kCountGold, 0.12f), 30) << cell->pTxtItemCount()->GetText();
        }
        for (UIRewardItem* cell : popup->pRewardItemList()) cell->pImgItemIcon()->SetEnabled(false);
        Frame();
        Png slots = Shot(std::string("reward_popup_") + lang + "_slots.png");
        for (UIRewardItem* cell : popup->pRewardItemList()) {
            Rect icon = ScreenRect(cell->pImgItemIcon()->gameObject()->GetComponent<engine::RectTransform>());
            EXPECT_GT(Changed(png, slots, icon), static_cast<int>(icon.width * icon.height / 4)) << lang;
        }
        popup->Hide();
    }

    static constexpr Color kPanel{0.10f, 0.14f, 0.24f, 1.0f};
    static constexpr Color kGold{1.0f, 0.77f, 0.18f, 1.0f};
    static constexpr Color kOrange{0.95f, 0.62f, 0.16f, 1.0f};
    static constexpr Color kGreen{0.24f, 0.68f, 0.29f, 1.0f};
    static constexpr Color kCountGold{1.0f, 0.83f, 0.30f, 1.0f};

};

TEST_F(UIPGetRewardScreenshotTest, TwoRewardsInChineseAndEnglish) {
    CheckPicture("CHS");
    CheckPicture("ENG");
}

}  // namespace
