/*
 * Runs purchases, an exchange, a revive and two packs under Watch, which looks at the disk during
 * the operation and demands exactly one more save at its end. Crash then follows, and the checks
 * after it read the state that survived, so they prove what was stored and not what was in memory.
 * Steps within a test build on the balances left by the step before, so their order matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SaveWatch.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UIPSysMsgDlg.h"

// Every purchase, exchange and pack grant reaches the disk in one save: a process that dies at any step
// of one leaves the save as it was before, or with all of it.
namespace {

constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;

using OneSavePerPurchaseTest = SaveWatchTest;

TEST_F(OneSavePerPurchaseTest, APurchaseAndWhatItBuysAreOneSave) {
    Watch("props for coins", [] { LogicBuySystem::instance().BuyItem(50005, EItemType::Prop, 2, EPayType::Coin); });
    Crash();
    // The player starts with 20000 coins and 10 of the prop; two at 200 coins leave 19600 and 12.
    EXPECT_EQ(CountOf(COIN), 19600u);
    EXPECT_EQ(CountOf(50005), 12u);

    SetDiamonds(10);
    Watch("the prop pack for diamonds",
          [] { LogicBuySystem::instance().BuyItem(10013, EItemType::GoodsGift, 1, EPayType::Diamond); });
    Crash();
    EXPECT_EQ(CountOf(DIAMOND), 0u);
    EXPECT_EQ(CountOf(50008), 13u);
    EXPECT_TRUE(LogicGiftSystem::instance().IsEverBuy(EGiftID::Prop));

    SetDiamonds(100);
    LogicCurrencySystem::instance().ShowCoinsExChargePrompt(40000, 0);
    auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_NE(dlg, nullptr);
    // The dialog's data is copied before the answer, and OnSysMsgDlg gets the copy, so nothing
    // done to the dialog during the exchange can change it.
    std::any param = dlg->pData;
    Watch("an exchange", [&] {
        LogicCurrencySystem::instance().OnSysMsgDlg(dlg, LogicCurrencySystem::MsgID::DiamondExChangeCoin,
                                                    ESysMsgDlgBtn::BUY, param);
    });
    Crash();
    EXPECT_EQ(CountOf(DIAMOND), 60u);
    // The exchange takes 40 diamonds (100 to 60) and adds 40000 to the 19600 coins left by the
    // first purchase.
    EXPECT_EQ(CountOf(COIN), 59600u);

    Watch("a revive", [] { LogicBuySystem::instance().BuyReLive(EPayType::Diamond, 1, nullptr); });
    Crash();
    // A revive costs 40 of the 60 diamonds left.
    EXPECT_EQ(CountOf(DIAMOND), 20u);
}

TEST_F(OneSavePerPurchaseTest, APacksGoodsItsRecordAndItsPriceAreOneSave) {
    Watch("the gun pack", [] { LogicGiftSystem::instance().RequestBuyInvincible(); });
    Crash();
    EXPECT_TRUE(Archive().IsOwnItem(30007));
    EXPECT_EQ(CountOf(COIN), 100000u);
    EXPECT_EQ(Info().pPurchaseAccCnt(), 300u) << "the total travels with the goods";
    EXPECT_TRUE(LogicGiftSystem::instance().IsEverBuy(EGiftID::Invincible)) << "the record stops a second grant";
    EXPECT_FALSE(LogicGiftSystem::instance().RequestBuyInvincible());

    Watch("the first coin pack", [] { LogicFeeSystem::instance().RequestFee(EFeePointID::CoinsGoods_1); });
    Crash();
    EXPECT_FALSE(Info().pIsNonePay());
    // A first payment doubles the pack, hence twice the configured count on top of the gun pack's
    // 100000.
    EXPECT_EQ(CountOf(COIN), 100000u + 2 * Item(10003)->currencyGoodsCfg->mCurrencyCount);
}

TEST_F(OneSavePerPurchaseTest, ADropBeforeTheScopeEndsLeavesNothing) {
    SimpleLSManager::instance().Save();
    {
        // While held lives, the purchase's own save waits for it. Crash sits inside the braces
        // because at the closing one the scope ends, and the purchase could then be stored.
        SimpleLSManager::SaveScope held;
        LogicBuySystem::instance().BuyItem(50005, EItemType::Prop, 2, EPayType::Coin);
        Crash();
    }
    EXPECT_EQ(CountOf(COIN), 20000u);
    EXPECT_EQ(CountOf(50005), 10u);
}

}  // namespace
