/*
 * Runs purchases through the buy logic and checks the result code, the balances, and the tips,
 * prompts, log lines and wallet refreshes that go with them. One table covers the pricing and
 * refusal rules, each row starting from a new player, who has 20000 coins. The other tests take
 * one path each: a full stack, short balances, successful payments, revives, unlocking missions
 * and CanPay. In the refusals checked here the balance stays as it was, since a purchase is judged
 * before it is paid. The recharge prompt is caught by a hook, while the exchange and fragment
 * dialogs are read from the real page.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "WalletFixture.h"
#include "ui/UIPSysMsgDlg.h"

namespace {

using R = EPayResultCode;
// The archive keeps these balances as item counts, so CountOf reads money and goods alike and a
// table row can watch either.
constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;
constexpr uint32_t FRAGMENT = PlayerArchiveMgr::GUN_FRAGMENT_ITEM_ID;
constexpr uint32_t ENERGY = PlayerArchiveMgr::ENERGY_ITEM_ID;

using BuyItemTest = WalletTest;

// One purchase from a set balance: what it returns and what it moves.
struct Case {
    std::string what;
    // Runs on the new player before the balances are read, so what it sets is not part of the
    // expected changes. It may be empty.
    std::function<void()> setUp;
    uint32_t id;
    EItemType type;
    int32_t count;
    EPayType pay;
    // NOTHING_DONE stands for a purchase that was not attempted at all, unlike the refusals, which
    // have codes of their own.
    EPayResultCode result;
    // A signed change and not a balance: three props at 200 are -600.
    int64_t coins;
    int64_t diamonds;
    int64_t fragments;
    // The item whose count is watched, which need not be the one bought. The pack 10013 is
    // followed once through the 3 props 50005 it grants and once through its own record, which
    // grows by 1.
    uint32_t goods;
    // What is really added, which can be less than the count asked for: 3 props on a stack of 998
    // add 1, because 999 is the maximum, and still cost 600.
    int64_t goodsDelta;
};

// The count multiplies the price of props, 3 x 200 = 600, but not that of pets, energy or the
// diamond packs. Full stacks and owned items are refused even with the money at hand. A total too
// large for 32 bits is refused as not allowed before the balance matters: 21474836 x 200 =
// 4294967200 still fits and fails only for lack of coins.
TEST_F(BuyItemTest, PricesPaysAndAddsByKindAndPayType) {
    const std::vector<Case> cases = {
        {"a count below 1 attempts nothing", nullptr, 50005, EItemType::Prop, 0, EPayType::Coin, LogicBuySystem::NOTHING_DONE, 0, 0, 0, 50005, 0},
        {"coins are no item, whatever the id", nullptr, 99, EItemType::Coin, 1, EPayType::Coin, R::PC_NOT_ALLOW_ITEM, 0, 0, 0, COIN, 0},
        {"diamonds neither", nullptr, DIAMOND, EItemType::Diamond, 1, EPayType::Coin, R::PC_NOT_ALLOW_ITEM, 0, 0, 0, DIAMOND, 0},
        {"an id without an item", nullptr, 12345, EItemType::Prop, 1, EPayType::Coin, R::PC_ITEM_CONFIG_NULL, 0, 0, 0, 12345, 0},
        {"three props cost three prices", nullptr, 50005, EItemType::Prop, 3, EPayType::Coin, R::PC_SUCCESS, -600, 0, 0, 50005, 3},
        {"a pet costs one price whatever the count", nullptr, 40001, EItemType::Pet, 3, EPayType::Coin, R::PC_SUCCESS, -8000, 0, 0, 40001, 1},
        {"a pet takes no crystals", nullptr, 40001, EItemType::Pet, 1, EPayType::Crystal, LogicBuySystem::NOTHING_DONE, 0, 0, 0, 40001, 0},
        {"a prop takes no crystals", nullptr, 50005, EItemType::Prop, 1, EPayType::Crystal, LogicBuySystem::NOTHING_DONE, 0, 0, 0, 50005, 0},
        {"energy costs 10 diamonds whatever the count", [] { SetDiamonds(15); }, ENERGY, EItemType::Energy, 100, EPayType::Diamond, R::PC_SUCCESS, 0, -10, 0, ENERGY, 100},
        {"energy paid in coins costs nothing", nullptr, ENERGY, EItemType::Energy, 5, EPayType::Coin, R::PC_SUCCESS, 0, 0, 0, ENERGY, 5},
        {"the prop pack is 10 diamonds and grants its props", [] { SetDiamonds(10); }, 10013, EItemType::GoodsGift, 1, EPayType::Diamond, R::PC_SUCCESS, 0, -10, 0, 50005, 3},
        {"the prop pack keeps its record", [] { SetDiamonds(10); }, 10013, EItemType::GoodsGift, 4, EPayType::Diamond, R::PC_SUCCESS, 0, -10, 0, 10013, 1},
        {"the unlock-map pack is 500 diamonds", [] { SetDiamonds(600); }, 10019, EItemType::GoodsGift, 1, EPayType::Diamond, R::PC_SUCCESS, 0, -500, 0, 10019, 1},
        {"the VIP pack is 400 diamonds", [] { SetDiamonds(400); }, 10025, EItemType::GoodsGift, 1, EPayType::Diamond, R::PC_SUCCESS, 0, -400, 0, 10025, 1},
        {"the double-coin pack is 300 diamonds", [] { SetDiamonds(300); }, 10027, EItemType::GoodsGift, 1, EPayType::Diamond, R::PC_SUCCESS, 0, -300, 0, 10027, 1},
        {"another pack is not sold for diamonds", [] { SetDiamonds(9999); }, 10015, EItemType::GoodsGift, 1, EPayType::Diamond, R::PC_NOT_ALLOW_ITEM, 0, 0, 0, 10015, 0},
        {"a gun for its fragments", [] { SetFragments(70); }, 30001, EItemType::Gun, 1, EPayType::GunFragment, R::PC_SUCCESS, 0, 0, -60, 30001, 1},
        {"too few fragments", [] { SetFragments(59); }, 30001, EItemType::Gun, 1, EPayType::GunFragment, R::PC_NO_GUN_FRAGMENT, 0, 0, 0, 30001, 0},
        {"a pet for its fragments", [] { SetFragments(150); }, 40006, EItemType::Pet, 2, EPayType::GunFragment, R::PC_SUCCESS, 0, 0, -150, 40006, 1},
        {"a gun for coins", nullptr, 30001, EItemType::Gun, 1, EPayType::Coin, R::PC_SUCCESS, -15000, 0, 0, 30001, 1},
        {"a driver for diamonds", [] { SetDiamonds(300); }, 20002, EItemType::Character, 1, EPayType::Diamond, R::PC_SUCCESS, 0, -300, 0, 20002, 1},
        {"too few coins", nullptr, 30002, EItemType::Gun, 1, EPayType::Coin, R::PC_NO_COIN, 0, 0, 0, 30002, 0},
        {"too few diamonds", nullptr, 20002, EItemType::Character, 1, EPayType::Diamond, R::PC_NO_DIAMOND, 0, 0, 0, 20002, 0},
        // Nothing is paid for what cannot be had.
        {"a prop at its maximum", [] { SetCount(50005, 999); }, 50005, EItemType::Prop, 1, EPayType::Coin, R::PC_COUNT_MAX, 0, 0, 0, 50005, 0},
        {"energy at its maximum", [] { SetDiamonds(10); SetCount(ENERGY, 999); }, ENERGY, EItemType::Energy, 100, EPayType::Diamond, R::PC_COUNT_MAX, 0, 0, 0, ENERGY, 0},
        {"an owned driver", [] { SetDiamonds(600); Archive().UpdateItem(20002, 1, false); }, 20002, EItemType::Character, 1, EPayType::Diamond, R::PC_ALREADY_HAVE_ITEM, 0, 0, 0, 20002, 0},
        {"an owned gun, for fragments", [] { SetFragments(60); Archive().UpdateItem(30001, 1, false); }, 30001, EItemType::Gun, 1, EPayType::GunFragment, R::PC_ALREADY_HAVE_ITEM, 0, 0, 0, 30001, 0},
        {"a stack near its maximum is filled up and paid in full", [] { SetCount(50005, 998); }, 50005, EItemType::Prop, 3, EPayType::Coin, R::PC_SUCCESS, -600, 0, 0, 50005, 1},
        // 21474837 x 200 is 4294967400: in 32 bits it would be 104 coins.
        {"a price past 32 bits", nullptr, 50005, EItemType::Prop, 21474837, EPayType::Coin, R::PC_NOT_ALLOW_ITEM, 0, 0, 0, 50005, 0},
        {"a price just inside 32 bits is too dear", nullptr, 50005, EItemType::Prop, 21474836, EPayType::Coin, R::PC_NO_COIN, 0, 0, 0, 50005, 0},
        {"the largest count", nullptr, 50005, EItemType::Prop, INT32_MAX, EPayType::Coin, R::PC_NOT_ALLOW_ITEM, 0, 0, 0, 50005, 0},
    };
    for (const Case& c : cases) {
        // A new player for each row, or a gun bought in one would already be owned in a later one.
        NewPlayer();
        // Rows without preparation pass nullptr, which makes an empty function; calling that would
        // throw.
        if (c.setUp) c.setUp();
        uint32_t coins = CountOf(COIN), diamonds = CountOf(DIAMOND), fragments = CountOf(FRAGMENT);
        uint32_t goods = CountOf(c.goods);
        EXPECT_EQ(LogicBuySystem::instance().BuyItem(c.id, c.type, c.count, c.pay), c.result) << c.what;
        // The new balance is widened to 64 signed bits before the subtraction, so a payment comes
        // out negative: 19400 - 20000 is -600 and not a huge unsigned number.
        EXPECT_EQ(int64_t(CountOf(COIN)) - coins, c.coins) << c.what;
        EXPECT_EQ(int64_t(CountOf(DIAMOND)) - diamonds, c.diamonds) << c.what;
        EXPECT_EQ(int64_t(CountOf(FRAGMENT)) - fragments, c.fragments) << c.what;
        EXPECT_EQ(int64_t(CountOf(c.goods)) - goods, c.goodsDelta) << c.what;
        // Rows with too little money can leave a dialog open and refusals leave tips, so both are
        // cleared before the next row.
        UISystem::instance().CloseAllPage();
        ClearTips();
    }
}

// A full stack gets a tip naming the item and no prompt, since more money would not help. The
// balance stays at the new player's 20000 coins.
TEST_F(BuyItemTest, AStackAtItsMaximumIsRefusedUnpaidWithItsTip) {
    SetCount(50005, 999);
    engine::LogCapture cap;
    EXPECT_EQ(LogicBuySystem::instance().BuyItem(50005, EItemType::Prop, 1, EPayType::Coin), R::PC_COUNT_MAX);
    EXPECT_EQ(CountOf(COIN), 20000u);
    EXPECT_EQ(Tips(), std::vector<std::string>{MetaTips::Text("Buy.Item.CountMax", {Item(50005)->pRealName()})});
    EXPECT_TRUE(recorder.calls.empty()) << "no wallet refresh, no sound";
    EXPECT_EQ(UISystem::instance().GetUIPage("UIPSysMsgDlg"), nullptr) << "no prompt";
}

// Each currency has its own way of saying that it is short: diamonds go to the recharge prompt
// with a suggested pack, coins to a dialog offering to change diamonds, and fragments to a plain
// dialog with the missing number.
TEST_F(BuyItemTest, ShortBalancesLogAndOpenTheirPrompt) {
    struct Shown {
        EBuyTargetType target;
        uint32_t item, price;
        // Chosen from the size of the gap, so the balance set below decides which pack is
        // expected.
        EFeePointID fee;
    };
    std::vector<Shown> prompts;
    // Stands in for the recharge page and keeps only the four arguments compared below; the
    // callback is not called, so the prompt has no further effect.
    MetaHooks::Current().mUIPReChargePromptShow_RC = [&prompts](EBuyTargetType target, LogicCurrencySystem::Dele_ReChargeDlgHide,
                                                                 uint32_t item, EPayType, uint32_t price, EFeePointID fee,
                                                                 std::any) { prompts.push_back({target, item, price, fee}); };
    // Serves two steps: it leaves the driver at 300 short by 200, and it is still enough for the
    // 40 diamonds the coin exchange asks for later.
    SetDiamonds(100);
    engine::LogCapture cap;
    EXPECT_EQ(LogicBuySystem::instance().BuyItem(20002, EItemType::Character, 1, EPayType::Diamond), R::PC_NO_DIAMOND);
    EXPECT_TRUE(cap.Has("Lack Diamond!! Diamond=100  price=300"));
    EXPECT_EQ(LogicBuySystem::instance().BuyItem(40004, EItemType::Pet, 1, EPayType::Diamond), R::PC_NO_DIAMOND);
    // Fatal, because both entries are indexed right after it.
    ASSERT_EQ(prompts.size(), 2u);
    EXPECT_EQ(prompts[0].target, EBuyTargetType::BuyItem);
    EXPECT_EQ(prompts[0].item, 20002u);
    EXPECT_EQ(prompts[0].price, 300u);
    EXPECT_EQ(prompts[0].fee, EFeePointID::DiamondGoods_3) << "a gap of 200 takes the third pack";
    EXPECT_EQ(prompts[1].target, EBuyTargetType::Common) << "pets prompt as common";
    EXPECT_EQ(prompts[1].fee, EFeePointID::DiamondGoods_2);

    // Coins short: 40000 coins need 40 diamonds; with 100 the exchange is offered.
    EXPECT_EQ(LogicBuySystem::instance().BuyItem(30002, EItemType::Gun, 1, EPayType::Coin), R::PC_NO_COIN);
    // The price of 60000 less the 20000 held leaves 40000 coins, and at 1000 coins to a diamond
    // the dialog asks for 40.
    EXPECT_TRUE(cap.Has("Lack Coin!! coin=20000  price=60000"));
    auto* dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->pTextTitle()->GetText(), Text("UI.D2C.Exchange.Title"));
    EXPECT_EQ(dlg->pTextContain()->GetText(), MetaTips::Text("UI.D2C.Exchange.Content", {40u, 40000u}));

    // Fragments short: the plain dialog with the missing count.
    SetFragments(20);
    EXPECT_EQ(LogicBuySystem::instance().BuyItem(30001, EItemType::Gun, 1, EPayType::GunFragment), R::PC_NO_GUN_FRAGMENT);
    EXPECT_TRUE(cap.Has("Lack GunFragment!! GunFragment=20  price=60"));
    // Fetched again so that the texts read below belong to the fragment shortfall and not to the
    // coin exchange before it.
    dlg = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->pTextTitle()->GetText(), Text("Buy.Material.NotEnough.Title"));
    // The dialog names the missing part, 60 - 20 = 40, and not the full price.
    EXPECT_EQ(dlg->pTextContain()->GetText(), MetaTips::Text("Buy.GunFragment.NotEnough", {40u}));
}

// Coins refresh the wallet display and fragments do not, although both log their new balance.
// Take() empties the recorder, so each purchase is judged by its own calls.
TEST_F(BuyItemTest, PaymentsLogTheirNewBalanceAndRefreshTheWalletButFragmentsDoNot) {
    engine::LogCapture cap;
    EXPECT_EQ(LogicBuySystem::instance().BuyItem(50005, EItemType::Prop, 2, EPayType::Coin), R::PC_SUCCESS);
    // Two props at 200 cost 400, which leaves 19600 of the 20000 coins.
    EXPECT_TRUE(cap.Has("Buy Success!! Coin=19600"));
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"LogicMainMenu::RefreshCoinDiamond_Num",
                                                         "LogicMainMenu::RefreshCoinDiamond_Num"}))
        << "the spend and the purchase each";
    // Exactly the gun's price, so this also shows that a balance equal to the price is enough and
    // goes down to 0.
    SetFragments(60);
    EXPECT_EQ(LogicBuySystem::instance().BuyItem(30001, EItemType::Gun, 1, EPayType::GunFragment), R::PC_SUCCESS);
    EXPECT_TRUE(cap.Has("Buy Success!! gunFragment=0"));
    EXPECT_TRUE(recorder.Take().empty());

    SetDiamonds(10);
    EXPECT_EQ(LogicBuySystem::instance().BuyItem(10013, EItemType::GoodsGift, 1, EPayType::Diamond), R::PC_SUCCESS);
    std::vector<std::string> calls = recorder.Take();
    // Searched for and not compared as a whole list, because a pack paid in diamonds records other
    // calls besides the sound.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Sound::PlaySound"), calls.end()) << "the reward sound";
}

// A revive costs a base price times one more than the revives already used: 20, 40 and 60
// diamonds, or 10000 and 20000 coins. Too few diamonds open the recharge prompt with the smallest
// pack and pay nothing.
TEST_F(BuyItemTest, RevivesCostMoreEachTimeAndAShortfallOffersTheSmallestPack) {
    struct Case {
        EPayType pay;
        uint32_t used;
        uint32_t price;
    };
    for (const Case& c : {Case{EPayType::Diamond, 0, 20}, Case{EPayType::Diamond, 1, 40}, Case{EPayType::Diamond, 2, 60},
                          Case{EPayType::Coin, 0, 10000}, Case{EPayType::Coin, 1, 20000}}) {
        NewPlayer();
        // Enough for the dearest row of either currency, so the first loop meets no shortfall.
        SetDiamonds(100);
        SetCoins(30000);
        // Only the balance being paid with is followed, picked in the same way before and after.
        uint32_t before = c.pay == EPayType::Coin ? CountOf(COIN) : CountOf(DIAMOND);
        EXPECT_EQ(LogicBuySystem::instance().BuyReLive(c.pay, c.used, nullptr), R::PC_SUCCESS);
        uint32_t after = c.pay == EPayType::Coin ? CountOf(COIN) : CountOf(DIAMOND);
        EXPECT_EQ(before - after, c.price) << c.used;
    }
    std::vector<uint32_t> prices;
    std::vector<EFeePointID> fees;
    bool told = false;
    // Answers the prompt at once with a cancel, the way a player closing it would, and keeps what
    // the caller's callback returns. This shows that the callback is passed through and not
    // replaced.
    MetaHooks::Current().mUIPReChargePromptShow_RC = [&](EBuyTargetType target, LogicCurrencySystem::Dele_ReChargeDlgHide callback,
                                                         uint32_t, EPayType, uint32_t price, EFeePointID fee, std::any) {
        EXPECT_EQ(target, EBuyTargetType::Common);
        prices.push_back(price);
        fees.push_back(fee);
        if (callback) told = callback(EFeeResultCode::FeeCancel, {});
    };
    // The third revive costs 60, so 59 is the largest balance that still falls short.
    SetDiamonds(59);
    EXPECT_EQ(LogicBuySystem::instance().BuyReLive(EPayType::Diamond, 2, [](EFeeResultCode, const std::any&) { return true; }),
              R::PC_NO_DIAMOND);
    EXPECT_EQ(CountOf(DIAMOND), 59u);
    // The prompt is given a price of 0, not the 60 the revive costs.
    EXPECT_EQ(prices, std::vector<uint32_t>{0});
    EXPECT_EQ(fees, std::vector<EFeePointID>{EFeePointID::DiamondGoods_1});
    EXPECT_TRUE(told) << "the caller's callback reaches the prompt";
    EXPECT_EQ(LogicBuySystem::instance().BuyReLive(EPayType::Crystal, 0, nullptr), LogicBuySystem::NOTHING_DONE);
    EXPECT_EQ(LogicBuySystem::instance().UpgradeItem(30001, EItemType::Gun, 1, EPayType::Coin), LogicBuySystem::NOTHING_DONE);
}

// Only diamonds are taken here, and paying in coins attempts nothing. Success means that the
// balance went from 300 to 50; mission 2 is still locked afterwards, so callers must not read the
// result as an unlock.
TEST_F(BuyItemTest, UnlockingAllMissionsTakes250DiamondsAndGrantsNothing) {
    EXPECT_EQ(LogicBuySystem::instance().BuyUnlockAllMission(EPayType::Coin), LogicBuySystem::NOTHING_DONE);
    EXPECT_EQ(LogicBuySystem::instance().BuyUnlockAllMission(EPayType::Diamond), R::PC_NO_DIAMOND);
    SetDiamonds(300);
    EXPECT_EQ(LogicBuySystem::instance().BuyUnlockAllMission(EPayType::Diamond), R::PC_SUCCESS);
    EXPECT_EQ(CountOf(DIAMOND), 50u);
    EXPECT_TRUE(Archive().GetMissionArchive(2)->mIsLock);
}

// The comparison includes equality: 20000 coins pay a price of 20000 but not 20001, and 5
// fragments pay 5. A price of 0 passes for diamonds even with none held, while Gift fails even at
// 0 because it is no way to pay.
TEST_F(BuyItemTest, CanPayComparesEachBalanceAndNothingIsPaidInGift) {
    SetFragments(5);
    EXPECT_TRUE(LogicBuySystem::instance().CanPay(EPayType::Coin, 20000));
    EXPECT_FALSE(LogicBuySystem::instance().CanPay(EPayType::Coin, 20001));
    EXPECT_TRUE(LogicBuySystem::instance().CanPay(EPayType::Diamond, 0));
    EXPECT_TRUE(LogicBuySystem::instance().CanPay(EPayType::GunFragment, 5));
    EXPECT_FALSE(LogicBuySystem::instance().CanPay(EPayType::Crystal, 1));
    EXPECT_FALSE(LogicBuySystem::instance().CanPay(EPayType::Gift, 0));
}

}  // namespace
