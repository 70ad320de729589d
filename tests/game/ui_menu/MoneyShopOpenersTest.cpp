// The currency shop from the main menu: the top bar's coin plus opens it on the coin tab, the shortcut
// column's shop button on the diamond tab, each time on a new page.
#include "MenuFrameTestEnv.h"

#include "ui_menu/UIPMainShortcut.h"
#include "ui_menu/UIPMainTop.h"
#include "ui_shop/UIPMoneyShopping.h"

namespace menu_frame_test {
namespace {

class MoneyShopOpenersTest : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        // The openers of the game itself.
        services->openPages = true;
    }
};

TEST_F(MoneyShopOpenersTest, TheCoinPlusOpensTheCoinTabAndTheShopButtonTheDiamondTabEachOnANewPage) {
    UIPMainTop* bar = Open<UIPMainTop>();
    UIPMainShortcut* shortcut = Open<UIPMainShortcut>();
    ASSERT_TRUE(bar && shortcut);

    Tap(bar->pBtnPlusCoin());
    auto* shop = UISystem::instance().GetUIPage<UIPMoneyShopping>();
    ASSERT_TRUE(shop && shop->pVisible());
    EXPECT_EQ(shop->pCurrentShowPage(), EMONEY_SHOP_SHOW_TYPE::Gold);
    EXPECT_TRUE(shop->pTogGold()->IsOn());
    EXPECT_FALSE(shop->pTogDiamond()->IsOn());
    ASSERT_FALSE(shop->pCurrencyBtnList().empty());
    EXPECT_EQ(shop->pCurrencyBtnList().front()->pData()->pType(), EItemType::GoodsCurrencyCoin);
    Run(0.3f);
    Tap(shop->pBtnClose());
    Run(0.5f);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPMoneyShopping>(), nullptr);

    Tap(shortcut, "Shortcut/Vertical/BtnShop");
    shop = UISystem::instance().GetUIPage<UIPMoneyShopping>();
    ASSERT_TRUE(shop && shop->pVisible());
    EXPECT_EQ(shop->pCurrentShowPage(), EMONEY_SHOP_SHOW_TYPE::Diamond);
    EXPECT_TRUE(shop->pTogDiamond()->IsOn());
    EXPECT_FALSE(shop->pTogGold()->IsOn());
    ASSERT_FALSE(shop->pCurrencyBtnList().empty());
    EXPECT_EQ(shop->pCurrencyBtnList().front()->pData()->pType(), EItemType::GoodsCurrencyDiamond);
    shop->Hide();

    // The diamond plus of the bar opens the diamond tab as well.
    Tap(bar, "Diamond");
    shop = UISystem::instance().GetUIPage<UIPMoneyShopping>();
    ASSERT_TRUE(shop && shop->pVisible());
    EXPECT_EQ(shop->pCurrentShowPage(), EMONEY_SHOP_SHOW_TYPE::Diamond);
    EXPECT_EQ(services->opened, (std::vector<std::string>{"UIPMoneyShopping 1", "UIPMoneyShopping 2", "UIPMoneyShopping 2"}));
}

}  // namespace
}  // namespace menu_frame_test
