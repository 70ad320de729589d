/*
 * Checks how the currency logic converts, spends, grants and sells coins and diamonds, and which
 * icon each payment type gets. The conversion and pack tables are pure functions tested without a
 * fixture. The other currency tests change balances, open a prompt and then call OnSysMsgDlg by
 * hand with a button and the dialog's own data, because the exchange or purchase happens in that
 * handler. The recorder notes wallet refreshes and is emptied by each Take(), so leftovers must be
 * drained before a check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WalletFixture.h"
#include "meta/CostUI.h"
#include "meta/PayUI.h"
#include "engine/ui/Image.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UIPSysMsgDlg.h"

namespace {

constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;

using CurrencyTest = WalletTest;
LogicCurrencySystem& Currency() { return LogicCurrencySystem::instance(); }

// The result does not rise steadily: one coin more than 420000 lowers the price from 334 to 322
// diamonds, so no caller may assume that more coins cost more. Any gap from 1 coin up costs at
// least 1 diamond, and the largest 32-bit count must convert without overflow.
TEST(DiamondToCoin, TheWorkedValuesWithTheDropAt420001) {
    const std::vector<std::pair<uint32_t, uint32_t>> values = {
        {0, 0},          {1, 1},          {1000, 1},       {1001, 1},       {5000, 5},       {60000, 60},
        {60001, 60},     {100000, 97},    {200000, 184},   {300000, 259},   {420000, 334},   {420001, 322},
        {1000000, 769},  {4294967295u, 3302829},
    };
    for (auto [coins, diamonds] : values) EXPECT_EQ(LogicCurrencySystem::CalculateDiamondToCoin(coins), diamonds) << coins;
}

// Each pair of rows sits on both sides of a limit, and the limit itself belongs to the smaller
// pack: a gap of 60 diamonds takes the first pack, 61 the second. A gap of 0 still names the first
// pack, and a currency without packs gives UnKnow.
TEST(NearFee, EachGapTakesThePackThatCoversIt) {
    using F = EFeePointID;
    const std::vector<std::tuple<EPayType, uint32_t, F>> rows = {
        {EPayType::Diamond, 0, F::DiamondGoods_1},    {EPayType::Diamond, 60, F::DiamondGoods_1},
        {EPayType::Diamond, 61, F::DiamondGoods_2},   {EPayType::Diamond, 190, F::DiamondGoods_2},
        {EPayType::Diamond, 191, F::DiamondGoods_3},  {EPayType::Diamond, 330, F::DiamondGoods_3},
        {EPayType::Diamond, 331, F::DiamondGoods_4},  {EPayType::Diamond, 690, F::DiamondGoods_4},
        {EPayType::Diamond, 691, F::DiamondGoods_5},  {EPayType::Coin, 0, F::CoinsGoods_1},
        {EPayType::Coin, 60000, F::CoinsGoods_1},     {EPayType::Coin, 60001, F::CoinsGoods_2},
        {EPayType::Coin, 104000, F::CoinsGoods_2},    {EPayType::Coin, 104001, F::CoinsGoods_3},
        {EPayType::Coin, 220000, F::CoinsGoods_3},    {EPayType::Coin, 220001, F::CoinsGoods_4},
        {EPayType::Coin, 360000, F::CoinsGoods_4},    {EPayType::Coin, 360001, F::CoinsGoods_5},
        {EPayType::Crystal, 5, F::UnKnow},
    };
    for (auto [pay, gap, pack] : rows) EXPECT_EQ(LogicCurrencySystem::GetNearFee(pay, gap), pack) << gap;
}

TEST_F(CurrencyTest, SpendsTakeNegativeCountsOnlyAndNeverGoBelowZero) {
    // The count is a signed change, so a spend must be negative; 0 and 5 are refused. -20001 is
    // one more than the 20000 coins held and must change nothing and refresh nothing.
    EXPECT_FALSE(Currency().ConsumeCoin(EUpdateSource::BuyItem, 0));
    EXPECT_FALSE(Currency().ConsumeCoin(EUpdateSource::BuyItem, 5));
    EXPECT_FALSE(Currency().ConsumeCoin(EUpdateSource::BuyItem, -20001));
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_TRUE(Currency().ConsumeCoin(EUpdateSource::BuyItem, -20000));
    EXPECT_EQ(CountOf(COIN), 0u);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"LogicMainMenu::RefreshCoinDiamond_Num"});
    SetDiamonds(3);
    EXPECT_TRUE(Currency().ConsumeDiamon(EUpdateSource::BuyItem, -3));
    Archive().UpdateCrystal(4, false);
    Archive().UpdateChest(2, false);
    // Drains the refreshes caused by the diamond calls above, so the later emptiness check speaks
    // for crystals and chests alone.
    recorder.Take();
    EXPECT_TRUE(Currency().ConsumeCrystal(EUpdateSource::UpSkillLevel, -4));
    // Three from a stock of two is refused whole rather than cut to two, which is why the
    // following spend of exactly two still succeeds.
    EXPECT_FALSE(Currency().ConsumeChest(EUpdateSource::LuckyChest, -3));
    EXPECT_TRUE(Currency().ConsumeChest(EUpdateSource::LuckyChest, -2));
    EXPECT_TRUE(recorder.Take().empty()) << "crystals and chests refresh no wallet";
    EXPECT_EQ(Archive().GetCrystalCnt() + Archive().GetChestCnt(), 0u);
}

TEST_F(CurrencyTest, GrantsOfCoinsAndDiamondsAnswerTrueEvenWhenRefused) {
    EXPECT_TRUE(Currency().InnerGrant(EUpdateSource::Gift, EItemType::Coin, 5, true));
    EXPECT_EQ(CountOf(COIN), 20005u);
    EXPECT_TRUE(Currency().InnerGrant(EUpdateSource::Gift, EItemType::Diamond, 7, false));
    EXPECT_EQ(CountOf(DIAMOND), 7u);
    // Two entries for two grants: the wallet is refreshed whether the last argument is true or
    // false.
    EXPECT_EQ(recorder.Take().size(), 2u);
    // A refused change: the archive takes no negative grant below zero, and the answer stays true.
    EXPECT_TRUE(Currency().InnerGrant(EUpdateSource::Gift, EItemType::Coin, -30000, true));
    // Since the answer is true either way, only the balance and the missing refresh reveal the
    // refusal.
    EXPECT_EQ(CountOf(COIN), 20005u);
    EXPECT_TRUE(recorder.Take().empty());
    // Energy is not handled by this grant, so it answers false and the 100 energy stay as they
    // were.
    EXPECT_FALSE(Currency().InnerGrant(EUpdateSource::Gift, EItemType::Energy, 5, true));
    EXPECT_EQ(Archive().GetEnergy(), 100u);
}

TEST_F(CurrencyTest, TheExchangeDialogPaysDiamondsForCoinsOnBuyOnly) {
    SetDiamonds(100);
    Currency().ShowCoinsExChargePrompt(40000, 0);
    auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->pMsgID(), LogicCurrencySystem::MsgID::DiamondExChangeCoin);
    // Kept as a copy so the same offer can be replayed with different buttons and balances.
    std::any param = dlg->pData;
    // True only says that the message was handled: CLOSE answers true as well, yet takes no
    // diamonds.
    EXPECT_TRUE(Currency().OnSysMsgDlg(dlg, LogicCurrencySystem::MsgID::DiamondExChangeCoin, ESysMsgDlgBtn::CLOSE, param));
    EXPECT_EQ(CountOf(DIAMOND), 100u);
    EXPECT_TRUE(Currency().OnSysMsgDlg(dlg, LogicCurrencySystem::MsgID::DiamondExChangeCoin, ESysMsgDlgBtn::BUY, param));
    // 40000 coins cost 40 diamonds at this size, so 100 falls to 60 while the coins rise from
    // 20000 to 60000.
    EXPECT_EQ(CountOf(DIAMOND), 60u);
    EXPECT_EQ(CountOf(COIN), 60000u);
    EXPECT_EQ(Tips(), std::vector<std::string>{MetaTips::Text("UI.D2C.ExChange.Succ", {40000})});
    // The balance changed while the dialog was open: BUY does nothing.
    SetDiamonds(10);
    // 10 diamonds no longer cover the 40 of the replayed offer. The price is checked again at the
    // press, not only when the dialog opens.
    EXPECT_TRUE(Currency().OnSysMsgDlg(dlg, LogicCurrencySystem::MsgID::DiamondExChangeCoin, ESysMsgDlgBtn::BUY, param));
    EXPECT_EQ(CountOf(COIN), 60000u);
    // A gap of 0 is an exchange of 0 for 0 whose BUY does nothing.
    Currency().ShowCoinsExChargePrompt(0, 0);
    dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    EXPECT_TRUE(Currency().OnSysMsgDlg(dlg, LogicCurrencySystem::MsgID::DiamondExChangeCoin, ESysMsgDlgBtn::BUY, dlg->pData));
    EXPECT_EQ(CountOf(DIAMOND), 10u);
}

TEST_F(CurrencyTest, WithTooFewDiamondsForTheExchangeTheDiamondPackIsOfferedAndBoughtOnBuy) {
    SetDiamonds(5);
    // 100000 coins need 97 diamonds: 92 are missing, which the second pack covers.
    Currency().ShowCoinsExChargePrompt(100000, 0);
    auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->pMsgID(), LogicCurrencySystem::MsgID::BuyDiamond);
    ItemInfoPtr pack = Item(10007);
    EXPECT_EQ(dlg->pTextContain()->GetText(),
              MetaTips::Text("UI.D2C.BuyDiamon.Content", {pack->currencyGoodsCfg->feeCfg->mPriceForShow, pack->pRealName()}));
    // The dialog's data carries the pack to buy, so the handler needs nothing else to complete the
    // purchase.
    EXPECT_EQ(std::any_cast<EFeePointID>(dlg->pData), EFeePointID::DiamondGoods_2);
    Currency().OnSysMsgDlg(dlg, LogicCurrencySystem::MsgID::BuyDiamond, ESysMsgDlgBtn::BUY, dlg->pData);
    // The first currency pack is doubled.
    EXPECT_EQ(CountOf(DIAMOND), 5u + 2 * pack->currencyGoodsCfg->mCurrencyCount);
}

TEST_F(CurrencyTest, TheMoneyShopsCoinPackIsExchangedForItsDiamondPrice) {
    ItemInfoPtr pack = Item(10004);
    uint32_t price = pack->currencyGoodsCfg->feeCfg->mPriceForFee;
    // Exactly the price, so the exchange passes with nothing to spare and must end at 0 diamonds.
    SetDiamonds(price);
    EXPECT_TRUE(Currency().ReChargeCoin(EUpdateSource::MoneyShop, EFeePointID::CoinsGoods_2));
    auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_NE(dlg, nullptr);
    Currency().OnSysMsgDlg(dlg, dlg->pMsgID(), ESysMsgDlgBtn::BUY, dlg->pData);
    EXPECT_EQ(CountOf(DIAMOND), 0u);
    // The coin pack is credited once, unlike the doubled first diamond pack.
    EXPECT_EQ(CountOf(COIN), 20000u + pack->currencyGoodsCfg->mCurrencyCount);
    // Diamonds arrive with the call itself, with no dialog to confirm. The unknown pack below
    // returns true too, so the answer cannot serve as proof of a purchase.
    EXPECT_TRUE(Currency().ReChargDiamond(EUpdateSource::MoneyShop, EFeePointID::DiamondGoods_1));
    EXPECT_GT(CountOf(DIAMOND), 0u);
    EXPECT_TRUE(Currency().ReChargDiamond(EUpdateSource::MoneyShop, EFeePointID::UnKnow)) << "true whatever it gave";
}

TEST_F(CurrencyTest, TheRechargePromptNamesThePackForTheGapOrTheSwitchBuysItAtOnce) {
    std::vector<std::pair<uint32_t, EFeePointID>> shown;
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mUIPReChargePromptShow_RC = [&shown](EBuyTargetType, LogicCurrencySystem::Dele_ReChargeDlgHide, uint32_t,
                                               EPayType, uint32_t price, EFeePointID fee, std::any) {
        shown.push_back({price, fee});
    };
    SetDiamonds(100);
    // The pack is chosen by the gap, while the page is given the full price: 300 - 100 = 200 falls
    // in the third pack's range of 191 to 330. A price of 50 is already covered and falls back to
    // the first pack. The negative price and the crystal request open no page, so only two entries
    // are recorded.
    Currency().ShowReChargePrompt(EBuyTargetType::BuyItem, 20002, EPayType::Diamond, 300, nullptr);
    Currency().ShowReChargePrompt(EBuyTargetType::BuyItem, 20002, EPayType::Diamond, 50, nullptr);
    Currency().ShowReChargePrompt(EBuyTargetType::BuyItem, 20002, EPayType::Diamond, -1, nullptr);
    Currency().ShowReChargePrompt(EBuyTargetType::BuyItem, 20002, EPayType::Crystal, 10, nullptr);
    EXPECT_EQ(shown, (std::vector<std::pair<uint32_t, EFeePointID>>{{300, EFeePointID::DiamondGoods_3},
                                                                    {50, EFeePointID::DiamondGoods_1}}));
    // With the switch on, the same gap of 200 buys the third pack directly, and the callback hears
    // FeeSucc exactly once.
    LogicSwitch::instance().mCoinDiamonPayConfirmDlgHide = 1;
    std::vector<EFeeResultCode> told;
    Currency().ShowReChargePrompt(EBuyTargetType::Common, 0, EPayType::Diamond, 300,
                                  [&told](EFeeResultCode code, const std::any&) {
                                      told.push_back(code);
                                      return true;
                                  });
    EXPECT_EQ(shown.size(), 2u) << "no page";
    EXPECT_EQ(told, std::vector<EFeeResultCode>{EFeeResultCode::FeeSucc});
    EXPECT_EQ(CountOf(DIAMOND), 100u + 2 * Item(10008)->currencyGoodsCfg->mCurrencyCount);
}

TEST(PayIcons, EachCurrencyHasItsSpriteAndGiftItsLabel) {
    EXPECT_EQ(PayUI::GetPayIconPath(EPayType::Coin), "Icon_Coin");
    EXPECT_EQ(PayUI::GetPayIconPath(EPayType::Diamond), "Icon_Diamond");
    EXPECT_EQ(PayUI::GetPayIconPath(EPayType::GunFragment), "Icon_suipian");
    // A gift has no currency sprite, so its entry is display text and not a sprite name; crystals
    // yield an empty path.
    EXPECT_EQ(PayUI::GetPayIconPath(EPayType::Gift), "在线可领取");
    EXPECT_EQ(PayUI::GetPayIconPath(EPayType::Crystal), "");
    // This test has no fixture, so the engine runtime is created here, ahead of the first game
    // object, and lives until the test ends.
    engine::Runtime runtime;
    auto* image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    PayUI::SetPayIcon(image, EPayType::Diamond);
    EXPECT_EQ(image->Sprite(), "Icon_Diamond");
    CostUI::SetCostIcon(image, ECostType::Coin, 0);
    EXPECT_EQ(image->Sprite(), "Icon_Coin");
    // The coin sprite set just before must survive, because an item cost leaves the image
    // untouched.
    CostUI::SetCostIcon(image, ECostType::Item, 9002);
    EXPECT_EQ(image->Sprite(), "Icon_Coin") << "an item cost keeps the sprite";
    // A null image must be tolerated by both helpers; reaching the end of the test is the check.
    PayUI::SetPayIcon(nullptr, EPayType::Coin);
    CostUI::SetCostIcon(nullptr, ECostType::Diamond, 0);
}

}  // namespace
