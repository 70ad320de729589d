// The currency shop's diamond tab under Xvfb, in Chinese and in English: the card centred over the dimmed
// screen, the five diamond packs in a row with their first-purchase tags and discount ribbons, legible
// prices and amounts on each card, and the wallet's figures in the header. The pictures stay in the build's
// pictures/ folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/ScreenRect.h"
#include "engine/support/Screenshot.h"
#include "MetaScreenshotTest.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPMoneyShopping.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::testing::CountNear;
using engine::testing::CountTinted;
using engine::testing::Png;

class MoneyShopScreenshotTest : public MetaScreenshotTest {
protected:
    void UseLanguage(const char* lang) {
        UISystem::instance().CloseAllPage();
        TextSystem::instance().ClearAll();
        TextSystem::instance().LoadGameTextFromConfig(lang);
        // The tables take their shown prices and discounts from the texts when they load.
        ItemSystem::instance().DoInitialize();
    }
    static Rect At(engine::GameObject* go) { return engine::testing::ScreenRectOf(go->GetComponent<engine::RectTransform>()); }
    static Rect At(engine::Component* control) { return At(control->gameObject()); }
    static bool Shown(engine::Component* control) { return control && control->gameObject()->ActiveSelf(); }
    static Rect At(UIComponent* page, const std::string& path) {
        engine::RectTransform* rt = page->GetChildCtrl(path);
        EXPECT_NE(rt, nullptr) << path;
        return rt ? engine::testing::ScreenRectOf(rt) : Rect();
    }
    static int Area(Rect r) { return static_cast<int>(r.width * r.height); }

    /// A purchase's three tips at once stack in the band along the bottom edge, clear of the shop's controls.
    void CheckThreeTips() {
        Info().pIsFirstInGame(false);
        for (const char* lang : {"CHS", "ENG"}) {
            SCOPED_TRACE(lang);
            UseLanguage(lang);
            UIPMoneyShopping* shop = UIPMoneyShopping::ShowOnTab(EMONEY_SHOP_SHOW_TYPE::Diamond);
            ASSERT_NE(shop, nullptr);
            Run(0.5f);
            for (const char* key : {"Buy.Item.Succeed.NoName", "Common.NotConnect", "Buy.Upgrade.Succeed"})
                UISystem::pFloatTips().Show_GT(key);
            Run(1.0f);
            Png png = Shot(std::string("money_shop_tips_") + lang + ".png");
            const auto& tips = UISystem::pFloatTips().pFloatTipsList();
            ASSERT_EQ(tips.size(), 3u);
            std::vector<std::pair<std::string, Rect>> controls;
            for (EventClickListener* control : shop->gameObject()->GetComponentsInChildren<EventClickListener>())
                controls.emplace_back(control->gameObject()->Name(), At(control->gameObject()));
            ASSERT_GT(controls.size(), 5u);
            for (const auto& tip : tips) {
                Rect r = At(tip->pPage()->gameObject());
                EXPECT_GE(r.y, 0.0f);
                EXPECT_LT(r.YMax(), 130.0f) << "in the bottom band";
                EXPECT_GT(CountNear(png, r, Color(1.0f, 0.93f, 0.55f), 0.15f), 15) << "its text";
                for (const auto& [name, control] : controls) EXPECT_FALSE(r.Overlaps(control)) << "a tip over " << name;
            }
            UISystem::pFloatTips().PopAllTips();
        }
    }

    static constexpr Color kGold{1.0f, 0.77f, 0.18f, 1.0f};
    static constexpr Color kOrange{0.95f, 0.62f, 0.16f, 1.0f};
    static constexpr Color kRed{0.86f, 0.24f, 0.26f, 1.0f};
    static constexpr Color kGreen{0.24f, 0.68f, 0.29f, 1.0f};
    static constexpr Color kAmount{1.0f, 0.86f, 0.36f, 1.0f};
};

TEST_F(MoneyShopScreenshotTest, TheDiamondTabWithItsTagsAndTheWalletInChineseAndEnglish) {
    if (!Ready()) return;
    Archive().UpdateDiamond(1234, false);
    Archive().UpdateCoin(56789 - static_cast<int32_t>(Archive().GetCoin()), false);
    for (const char* lang : {"CHS", "ENG"}) {
        SCOPED_TRACE(lang);
        UseLanguage(lang);
        UIPMoneyShopping* shop = UIPMoneyShopping::ShowOnTab(EMONEY_SHOP_SHOW_TYPE::Diamond);
        ASSERT_NE(shop, nullptr);
        Run(1.0f);
        Png png = Shot(std::string("money_shop_diamonds_") + lang + ".png");
        ASSERT_EQ(png.w, 1600);

        // The card centred on the dimmed screen, its gold rim on the left edge.
        Rect card = At(shop, "Rim");
        EXPECT_NEAR(card.x + card.width / 2, 800.0f, 1.0f);
        EXPECT_TRUE(engine::testing::ColorNear(png.At(30, 30), Color(0.32f, 0.32f, 0.32f), 0.05f));
        EXPECT_GT(CountTinted(png, Rect(card.x + 11, card.y + 20, 4, card.height - 40), kGold), static_cast<int>(card.height) - 60);

        // The wallet: the figures white on their dark counters, the diamond tab lit.
        EXPECT_EQ(shop->pDiamondValues()->GetText(), "1234");
        EXPECT_EQ(shop->pGoldValues()->GetText(), "56789");
        for (const char* figure : {"PlayerWallet/Image_Diamond/Diamonds", "PlayerWallet/Image_Gold/Golds"})
            EXPECT_GT(CountNear(png, At(shop, figure), Color::White(), 0.1f), 250) << figure;
        Rect diamondTab = At(shop, "TabView_ShoppingList/Toggle_Diamond");
        EXPECT_GT(CountTinted(png, diamondTab, kOrange), Area(diamondTab) / 3);
        EXPECT_GT(CountNear(png, diamondTab, Color::White(), 0.1f), 150) << "its label";
        EXPECT_LT(CountNear(png, At(shop, "TabView_ShoppingList/Toggle_Gold"), kOrange), 50);
        EXPECT_GT(CountNear(png, At(shop, "TxtTip"), kAmount, 0.1f), 300) << "the first-purchase line";

        // Five cards side by side inside the list, each tagged, priced and with its amount.
        ASSERT_EQ(shop->pCurrencyBtnList().size(), 5u);
        Rect list = At(shop, "CurrencyScrollList");
        float lastRight = list.x;
        for (UIPurchaseButton* row : shop->pCurrencyBtnList()) {
            SCOPED_TRACE(row->pData()->pItemId());
            Rect cell = At(row);
            EXPECT_GE(cell.x, lastRight);
            EXPECT_LE(cell.x + cell.width, list.x + list.width + 0.5f);
            EXPECT_NEAR(cell.y + cell.height / 2, list.y + list.height / 2, 1.0f) << "aligned in one row";
            lastRight = cell.x + cell.width;
            Rect tag = At(row->pImgExtendTag());
            EXPECT_GT(CountTinted(png, tag, kOrange), Area(tag) / 3) << "the first-purchase tag";
            EXPECT_GT(CountNear(png, tag, Color::White(), 0.1f), 60) << "its text";
            EXPECT_GT(CountNear(png, At(row->pTxtPrice()), Color::White(), 0.1f), 80) << "the price";
            EXPECT_GT(CountNear(png, At(row->pTxtCount()), kAmount, 0.1f), 120) << "the amount";
            Rect buy = At(row->pBtnBuy());
            EXPECT_GT(CountTinted(png, buy, kGreen), Area(buy) / 3);
            EXPECT_GT(CountNear(png, buy, Color::White(), 0.1f), 80) << "its label";
            if (Shown(row->pImgDiscount())) {
                Rect ribbon = At(row->pImgDiscount());
                EXPECT_GT(CountTinted(png, ribbon, kRed), Area(ribbon) / 3);
                EXPECT_GT(CountNear(png, ribbon, Color::White(), 0.1f), 60) << "the discount";
            }
        }
        shop->Hide();
    }
    CheckThreeTips();
}

}  // namespace
