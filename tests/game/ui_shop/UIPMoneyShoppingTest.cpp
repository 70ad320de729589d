// The currency shop on its shipped templates: the tabs built from the store lists, the first-purchase tags
// and the doubled first diamond pack, the coin rows' exchange that changes nothing before its confirmation,
// the header counting to a new balance, the gift rows' contents and their owned tag, and a tab without a
// store list keeping its rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/config/CurrencyGoodsCfg.h"
#include "data/config/GiftGoodsCfg.h"
#include "engine/core/Log.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/LogicFeeSystem.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/EventClickListener.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui_shop/UIPGiftProp.h"
#include "ui_shop/UIPMoneyShopping.h"

namespace {

using Tab = EMONEY_SHOP_SHOW_TYPE;

// The tests open the shop through Open, read its rows and header, and compare them with the item
// registry and the archive. Purchases go through the real handlers or straight into the fee
// system, and the wallet hook carries the result back to the open page. Expected rows come from
// the store lists in their order, so a vector comparison checks both content and sequence.
class UIPMoneyShoppingTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // Connects the wallet refresh to the real page function; the header tests depend on it to
        // see a grant.
        MetaHooks::Current().mUIPMoneyShoppingRefreshWallet = &UIPMoneyShopping::RefreshWalletOnPage;
        MetaHooks::Current().mCurrentStateName = [] { return std::string("GSMainMenu"); };
    }
    void TearDown() override {
        // Some tests write into the shared goods configs through const_cast. Initializing the item
        // registry again keeps those edits out of the next test.
        ItemSystem::instance().DoInitialize();
        MetaTest::TearDown();
    }

    UIPMoneyShopping* Open(Tab tab) {
        UIPMoneyShopping* shop = UIPMoneyShopping::ShowOnTab(tab);
        EXPECT_NE(shop, nullptr);
        // Gives the page time to finish showing before a test taps it. A null page is returned as
        // it is, and the callers assert on it.
        Run(0.3f);
        return shop;
    }
    static void Tap(engine::GameObject* go) {
        // A fatal assertion leaves only this helper, which therefore has to return void; the
        // calling test goes on with its next line.
        ASSERT_NE(go, nullptr);
        auto* listener = go->GetComponentExact<EventClickListener>();
        ASSERT_TRUE(listener && listener->onPointerClick) << go->Name();
        engine::PointerEventData data;
        listener->onPointerClick(data, go);
    }
    // Looks at the object's own active flag and not at its parents'. A null component counts as
    // not shown.
    static bool Shown(engine::Component* c) { return c && c->gameObject()->ActiveSelf(); }
    static std::vector<uint32_t> Ids(const std::vector<UIPurchaseButton*>& rows) {
        std::vector<uint32_t> ids;
        for (const UIPurchaseButton* row : rows) ids.push_back(row->pData()->pItemId());
        return ids;
    }
    // The expected ids, read from the goods configs and not from the page, in the order of the
    // store list.
    static std::vector<uint32_t> StoreIds(EItemType kind) {
        std::vector<uint32_t> ids;
        for (const ItemInfoPtr& item : ItemSystem::instance().pFeeGoodsCfgMgr().GetItemInfoListIsInStore(kind, true))
            ids.push_back(item->pItemId());
        return ids;
    }
    static std::vector<std::string> Contents(const UIGiftPurchaseButton* row) {
        std::vector<std::string> lines;
        for (const UIGiftCell* cell : row->pGiftCellList()) lines.push_back(cell->pTxtContent()->GetText());
        return lines;
    }
    static UIGiftPurchaseButton* GiftRow(UIPMoneyShopping* shop, uint32_t packId) {
        // The row is searched by pack id, so the tests do not depend on its place in the list.
        // When none matches, the failure is recorded and null returned.
        for (UIGiftPurchaseButton* row : shop->pGiftBtnList())
            if (row->pData()->pItemId() == packId) return row;
        ADD_FAILURE() << "no row for pack " << packId;
        return nullptr;
    }
    static void SetDiamonds(uint32_t count) {
        // UpdateDiamond takes a change, so the wanted total is turned into a signed difference:
        // 100 with 30 in hand passes 70.
        Archive().UpdateDiamond(static_cast<int32_t>(count) - static_cast<int32_t>(Archive().GetDiamond()), false);
    }
    // std::stoul reads the leading digits and throws if there are none, so the label has to start
    // with a plain number.
    static uint32_t Figure(const engine::Text* text) { return static_cast<uint32_t>(std::stoul(text->GetText())); }
};

TEST_F(UIPMoneyShoppingTest, ANewShopOpensOnTheDiamondTabAndEachOpeningBuildsANewPage) {
    UIPMoneyShopping* shop = Open(Tab::Diamond);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->pCurrentShowPage(), Tab::Diamond);
    EXPECT_TRUE(shop->pTogDiamond()->IsOn());
    EXPECT_FALSE(shop->pTogGold()->IsOn());
    EXPECT_FALSE(Shown(shop->pTogGift())) << "the gift tab is not offered";
    EXPECT_EQ(Ids(shop->pCurrencyBtnList()), StoreIds(EItemType::GoodsCurrencyDiamond));
    // Pins the number as well, since two empty lists would also be equal in the comparison above.
    EXPECT_EQ(shop->pCurrencyBtnList().size(), 5u);
    EXPECT_EQ(shop->pDiamondValues()->GetText(), "0");
    EXPECT_EQ(shop->pGoldValues()->GetText(), std::to_string(Archive().GetCoin()));

    // The coin toggle switches the rows in place.
    Tap(shop->pTogGold()->gameObject());
    EXPECT_EQ(shop->pCurrentShowPage(), Tab::Gold);
    EXPECT_EQ(Ids(shop->pCurrencyBtnList()), StoreIds(EItemType::GoodsCurrencyCoin));
    EXPECT_TRUE(shop->pTogGold()->IsOn());

    Tap(shop->pBtnClose());
    // The page is deleted once its hide has run, so shop must not be used after this; the second
    // half works with the new pointer.
    Run(0.5f);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPMoneyShopping>(), nullptr) << "the hide deletes the page";
    UIPMoneyShopping* again = Open(Tab::Gold);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->pCurrentShowPage(), Tab::Gold);
    EXPECT_TRUE(again->pTogGold()->IsOn());
    EXPECT_FALSE(again->pTogDiamond()->IsOn());
    EXPECT_EQ(Ids(again->pCurrencyBtnList()), StoreIds(EItemType::GoodsCurrencyCoin));
}

TEST_F(UIPMoneyShoppingTest, EveryRealMoneyRowIsTaggedUntilTheFirstPurchaseWhichIsDoubledAndClearsEveryTag) {
    UIPMoneyShopping* shop = Open(Tab::Diamond);
    ASSERT_NE(shop, nullptr);
    for (UIPurchaseButton* row : shop->pCurrencyBtnList()) {
        SCOPED_TRACE(row->pData()->pItemId());
        const CurrencyGoodsCfg& goods = *row->pData()->pCurrencyGoodsCfg();
        EXPECT_TRUE(Shown(row->pImgExtendTag()));
        EXPECT_FALSE(Shown(row->pImgDiamonds())) << "real money shows its own sign";
        EXPECT_EQ(row->pBuyLabel()->GetText(), Text("UI.MoneyShop.Buy"));
        EXPECT_EQ(row->pTxtCount()->GetText(), std::to_string(goods.mCurrencyCount));
        EXPECT_EQ(row->pTxtPrice()->GetText(), goods.feeCfg->mPriceForShow);
        // The discount's picture and text follow one condition, whether the config has a discount
        // text. The text itself is compared only when there is one.
        EXPECT_EQ(Shown(row->pImgDiscount()), !goods.feeCfg->mDiscount.empty());
        EXPECT_EQ(Shown(row->pTxtDiscount()), !goods.feeCfg->mDiscount.empty());
        if (!goods.feeCfg->mDiscount.empty()) {
            EXPECT_EQ(row->pTxtDiscount()->GetText(), goods.feeCfg->mDiscount);
        }
    }

    UIPurchaseButton* pack = shop->pCurrencyBtnList()[3];
    // Makes sure the fourth row is the pack of 690 diamonds on which the sums below rest.
    ASSERT_EQ(pack->pData()->pItemId(), 10009u);
    Tap(pack->pBtnBuy());
    // No frame runs between the tap and this check, so the grant has to be complete when the
    // handler returns: 1380 diamonds.
    EXPECT_EQ(Archive().GetDiamond(), 2 * 690u) << "granted at once, doubled";
    EXPECT_FALSE(Info().pIsNonePay());
    // The rows are fetched from the shop again instead of using pointers from before the purchase,
    // which may have rebuilt them.
    for (UIPurchaseButton* row : shop->pCurrencyBtnList()) EXPECT_FALSE(Shown(row->pImgExtendTag())) << row->pData()->pItemId();

    // The second purchase is not doubled, and a new shop shows no tags.
    Tap(shop->pCurrencyBtnList()[0]->gameObject());
    // 1380 + 60: with the first purchase made, the pack gives its plain count.
    EXPECT_EQ(Archive().GetDiamond(), 2 * 690u + 60u);
    shop->Hide();
    shop = Open(Tab::Diamond);
    for (UIPurchaseButton* row : shop->pCurrencyBtnList()) EXPECT_FALSE(Shown(row->pImgExtendTag()));
}

TEST_F(UIPMoneyShoppingTest, ACoinRowCostsDiamondsAndChangesNothingUntilItsExchangeIsConfirmed) {
    // Enough for one exchange at 60, with 40 left over to show that exactly the price was taken.
    SetDiamonds(100);
    // The coin balance is remembered, and later checks are relative to it, so the test does not
    // depend on a new player's starting coins.
    const uint32_t coins = Archive().GetCoin();
    UIPMoneyShopping* shop = Open(Tab::Gold);
    ASSERT_NE(shop, nullptr);
    for (UIPurchaseButton* row : shop->pCurrencyBtnList()) {
        EXPECT_TRUE(Shown(row->pImgDiamonds())) << row->pData()->pItemId();
        EXPECT_FALSE(Shown(row->pImgExtendTag()));
        EXPECT_EQ(row->pBuyLabel()->GetText(), Text("UI.MoneyShop.Exchange"));
    }
    UIPurchaseButton* row = shop->pCurrencyBtnList()[0];
    ASSERT_EQ(row->pData()->pItemId(), 10003u);

    // Tapped and closed: nothing moves.
    Tap(row->pBtnBuy());
    auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_TRUE(dlg && dlg->pVisible());
    EXPECT_EQ(dlg->pMsgID(), LogicCurrencySystem::MsgID::DiamondExChangeCoin);
    // With the dialog open neither balance may have moved: the tap only asks, and the exchange
    // belongs to the dialog's button.
    EXPECT_EQ(Archive().GetDiamond(), 100u);
    EXPECT_EQ(Archive().GetCoin(), coins);
    Run(0.3f);
    engine::PointerEventData data;
    // The click goes to the dialog's own handler together with the button's object, which tells
    // the dialog which button was pressed.
    dlg->UIPointerClick(data, dlg->ButtonOf(ESysMsgDlgBtn::CLOSE)->gameObject());
    Run(0.5f);
    EXPECT_EQ(Archive().GetDiamond(), 100u);
    EXPECT_EQ(Archive().GetCoin(), coins);

    // Tapped and confirmed: 60 diamonds for 60000 coins, counted into the header.
    Tap(row->gameObject());
    // The dialog is looked up again, because the first one has been closed and its pointer may no
    // longer be valid.
    dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_TRUE(dlg && dlg->pVisible());
    Run(0.3f);
    dlg->UIPointerClick(data, dlg->ButtonOf(ESysMsgDlgBtn::BUY)->gameObject());
    // The archive changes at once, 100 - 60, while the header's figures are still counting; that
    // is why they are read only after the run below.
    EXPECT_EQ(Archive().GetDiamond(), 40u);
    EXPECT_EQ(Archive().GetCoin(), coins + 60000u);
    // Slightly over the second that the count may take, so the last step is surely done.
    Run(1.05f);
    EXPECT_EQ(shop->pDiamondValues()->GetText(), "40");
    EXPECT_EQ(shop->pGoldValues()->GetText(), std::to_string(coins + 60000u));
}

TEST_F(UIPMoneyShoppingTest, AfterAGrantTheHeaderCountsFromItsShownValueToTheNewBalanceWithinASecond) {
    UIPMoneyShopping* shop = Open(Tab::Diamond);
    ASSERT_NE(shop, nullptr);
    // Has to exist before the fee response, because the message checked at the end is logged
    // during the grant.
    engine::LogCapture log;
    LogicFeeSystem::instance().ResponseFee(EFeePointID::DiamondGoods_5, EFeeResultCode::FeeSucc, "");
    const uint32_t target = Archive().GetDiamond();
    // This is the player's first purchase, so the pack of 1380 is doubled to 2760, the figure
    // expected in the log as well.
    ASSERT_EQ(target, 2 * 1380u);
    EXPECT_EQ(shop->pDiamondValues()->GetText(), "0") << "counting starts from the shown value";
    Run(0.5f);
    const uint32_t halfway = Figure(shop->pDiamondValues());
    // Only strictly between the two ends: the test fixes the start, the end and the duration, not
    // the pace in between.
    EXPECT_GT(halfway, 0u);
    EXPECT_LT(halfway, target);
    Run(0.55f);
    EXPECT_EQ(Figure(shop->pDiamondValues()), target);
    EXPECT_TRUE(log.Contains("the wallet counts to 2760 diamonds"));

    // A hidden shop is left alone.
    shop->Hide();
    // The wallet hook now runs with no shop on the screen. It must neither fail nor bring the page
    // back.
    LogicFeeSystem::instance().ResponseFee(EFeePointID::DiamondGoods_1, EFeeResultCode::FeeSucc, "");
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPMoneyShopping>(), nullptr);
}

TEST_F(UIPMoneyShoppingTest, GiftRowsListItemsThenCoinsThenDiamondsAndOnlyOwnedPacksOtherThanThePropPackAreTagged) {
    // Edits the shared config in place, before the shop opens, because the rows take their
    // contents from it when they are built.
    auto& pack = const_cast<GiftGoodsCfg&>(*Item(10010)->pGiftGoodsCfg());
    // An item the registry lacks is skipped; no coins, so no coin cell.
    pack.mItemReward = {RewardUnit{99999, 3}, RewardUnit{50001, 5}};
    pack.mCoinsReward = 0;
    pack.mDiamondReward = 60;
    // A pack counts as owned when the archive holds its own item id. Both packs are owned here, so
    // the different tags below come from the kind of pack.
    Archive().UpdateItem(10011, 1, false);
    Archive().UpdateItem(10013, 1, false);

    UIPMoneyShopping* shop = Open(Tab::Gift);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Shown(shop->pCurrencyList()));
    EXPECT_TRUE(Shown(shop->pGiftList()));
    std::vector<uint32_t> ids;
    for (const UIGiftPurchaseButton* row : shop->pGiftBtnList()) ids.push_back(row->pData()->pItemId());
    EXPECT_EQ(ids, StoreIds(EItemType::GoodsGift));

    UIGiftPurchaseButton* starter = GiftRow(shop, 10010);
    ASSERT_NE(starter, nullptr);
    // Two lines from four possible rewards: the unknown item and the zero coins leave no cell, and
    // the diamonds follow the item.
    EXPECT_EQ(Contents(starter), (std::vector<std::string>{Item(50001)->pRealName() + " ×5", Item(10002)->pRealName() + " ×60"}));
    EXPECT_EQ(starter->pTxtGiftName()->GetText(), Item(10010)->pRealName());
    EXPECT_EQ(starter->pTxtPrice()->GetText(), pack.feeCfg->mPriceForShow);
    EXPECT_FALSE(Shown(starter->pImgExtendTag()));
    const GiftGoodsCfg& killer = *Item(10011)->pGiftGoodsCfg();
    std::vector<std::string> expected;
    // This pack keeps its shipped contents, so the expected lines are built from its config in the
    // order items, coins, diamonds, leaving out zero amounts.
    for (const RewardUnit& unit : killer.mItemReward)
        expected.push_back(Item(unit.itemId)->pRealName() + " ×" + std::to_string(unit.itemNum));
    if (killer.mCoinsReward) expected.push_back(Item(10001)->pRealName() + " ×" + std::to_string(killer.mCoinsReward));
    if (killer.mDiamondReward) expected.push_back(Item(10002)->pRealName() + " ×" + std::to_string(killer.mDiamondReward));
    EXPECT_EQ(Contents(GiftRow(shop, 10011)), expected);
    EXPECT_TRUE(Shown(GiftRow(shop, 10011)->pImgExtendTag())) << "owned";
    EXPECT_FALSE(Shown(GiftRow(shop, 10013)->pImgExtendTag())) << "the prop pack is never tagged";

    // An owned pack says so; the prop pack opens its page however often it was bought.
    engine::LogCapture log;
    Tap(GiftRow(shop, 10011)->pBtnBuy());
    // The tip is checked through the log, with the pack's name filled into the text.
    EXPECT_TRUE(log.Has("float tip: " + MetaTips::Text("Buy.Gift.Exist", {Item(10011)->pRealName()}))) << log.Count();
    Tap(GiftRow(shop, 10013)->gameObject());
    auto* prop = UISystem::instance().GetUIPage<UIPGiftProp>();
    EXPECT_TRUE(prop && prop->pVisible());
}

TEST_F(UIPMoneyShoppingTest, ATabWithoutAStoreListKeepsItsRowsAndItsToggle) {
    UIPMoneyShopping* shop = Open(Tab::Diamond);
    ASSERT_NE(shop, nullptr);
    // A copy, not a reference: a reference would change along with the shop, and the comparison
    // after the shift would prove nothing.
    const std::vector<UIPurchaseButton*> rows = shop->pCurrencyBtnList();
    // Takes every coin pack out of the store, which leaves the coin tab with an empty list.
    for (const ItemInfoPtr& coin : ItemSystem::instance().GetItemInfoList(EItemType::GoodsCurrencyCoin))
        const_cast<FeeCfg&>(*coin->pCurrencyGoodsCfg()->feeCfg).mIsInStore = false;
    shop->ShiftToTab(Tab::Gold);
    // Compares pointers, so the very same row objects must still be there, not equal ones built
    // again.
    EXPECT_EQ(shop->pCurrencyBtnList(), rows);
    EXPECT_TRUE(shop->pTogDiamond()->IsOn());
    EXPECT_FALSE(shop->pTogGold()->IsOn());
    // The wallet's rebuild flag goes back to the diamond rows, built anew.
    shop->ShiftToTab(Tab::Diamond);
    // The old pointers are only compared here and not followed, since their rows may be gone by
    // now.
    EXPECT_NE(shop->pCurrencyBtnList(), rows);
    EXPECT_EQ(shop->pCurrencyBtnList().size(), 5u);
}

}  // namespace
