/*
 * Moves wallet currencies through the player archive and turns a shortfall into a dialog or a pack
 * request. A coin shortfall is priced in diamonds and ends in the exchange dialog or, if the
 * diamonds fall short too, the diamond-pack dialog. Both dialogs answer to OnSysMsgDlg, which
 * finds what to charge or grant in the user data attached when the dialog was opened. Bought packs
 * come back from LogicFeeSystem through RechargeGrantCurrency, so the two classes call each other.
 * Save scopes group the archive changes of one operation.
 */
#include "meta/LogicCurrencySystem.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/CurrencyGoodsCfg.h"
#include "data/config/FeeCfg.h"
#include "engine/core/Log.h"
#include "foundation/ConvertHelper.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/LogicActivities.h"
#include "meta/LogicFeeSystem.h"
#include "meta/LogicSwitch.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UIPSysMsgDlg.h"

namespace {

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }

// Sorts by id alone; RechargeGrantCurrency still compares the item's own type with the result
// before it grants anything.
bool IsCoinPack(EFeePointID id) {
    switch (id) {
        case EFeePointID::CoinsGoods_1: case EFeePointID::CoinsGoods_2: case EFeePointID::CoinsGoods_3:
        case EFeePointID::CoinsGoods_4: case EFeePointID::CoinsGoods_5: return true;
        default: return false;
    }
}

bool IsDiamondPack(EFeePointID id) {
    switch (id) {
        case EFeePointID::DiamondGoods_1: case EFeePointID::DiamondGoods_2: case EFeePointID::DiamondGoods_3:
        case EFeePointID::DiamondGoods_4: case EFeePointID::DiamondGoods_5: return true;
        default: return false;
    }
}

}  // namespace

LogicCurrencySystem& LogicCurrencySystem::instance() { return Singleton<LogicCurrencySystem>::Instance(); }

bool LogicCurrencySystem::isInstanceExist() { return Singleton<LogicCurrencySystem>::IsLoadInstance(); }

// The shared path of the four spenders. The count is a signed change, so a price of 30 is passed
// as -30; zero and positive counts are refused here, which keeps a spend from ever adding
// currency.
bool LogicCurrencySystem::Consume(uint32_t itemId, int32_t count, bool refreshWallet) {
    if (count >= 0) return false;
    SimpleLSManager::SaveScope scope;
    bool done = false;
    switch (itemId) {
        case PlayerArchiveMgr::COIN_ITEM_ID: done = Archive().UpdateCoin(count, true); break;
        case PlayerArchiveMgr::DIAMOND_ITEM_ID: done = Archive().UpdateDiamond(count, true); break;
        case PlayerArchiveMgr::CRYSTAL_ITEM_ID: done = Archive().UpdateCrystal(count, true); break;
        case PlayerArchiveMgr::CHEST_ITEM_ID: done = Archive().UpdateChest(count, true); break;
        // An id outside the four currencies leaves done false, so the caller sees the same result
        // as for a refused spend.
        default: break;
    }
    // The wallet is redrawn only after a successful change; crystals and chests pass false and
    // skip it.
    if (done && refreshWallet) MetaPages::RefreshMainWallet();
    return done;
}

bool LogicCurrencySystem::ConsumeCoin(EUpdateSource, int32_t count) {
    return Consume(PlayerArchiveMgr::COIN_ITEM_ID, count, true);
}

bool LogicCurrencySystem::ConsumeDiamon(EUpdateSource, int32_t count) {
    return Consume(PlayerArchiveMgr::DIAMOND_ITEM_ID, count, true);
}

bool LogicCurrencySystem::ConsumeCrystal(EUpdateSource, int32_t count) {
    return Consume(PlayerArchiveMgr::CRYSTAL_ITEM_ID, count, false);
}

bool LogicCurrencySystem::ConsumeChest(EUpdateSource, int32_t count) {
    return Consume(PlayerArchiveMgr::CHEST_ITEM_ID, count, false);
}

bool LogicCurrencySystem::InnerGrant(EUpdateSource, EItemType moneyType, int32_t count, bool flush) {
    // Checked before the scope opens, because the choice below treats everything that is not Coin
    // as Diamond.
    if (moneyType != EItemType::Coin && moneyType != EItemType::Diamond) return false;
    SimpleLSManager::SaveScope scope;
    bool done = moneyType == EItemType::Coin ? Archive().UpdateCoin(count, flush) : Archive().UpdateDiamond(count, flush);
    if (done) MetaPages::RefreshMainWallet();
    return true;
}

void LogicCurrencySystem::ShowReChargePrompt(EBuyTargetType target, uint32_t itemID, EPayType payType, int32_t price,
                                             Dele_ReChargeDlgHide callback) {
    // A negative price would otherwise become a huge number in the unsigned cast passed to the
    // prompt.
    if (price < 0) return;
    if (payType == EPayType::Diamond) {
        int64_t diamonds = Archive().GetDiamond();
        // The balance is held in 64 bits so the subtraction stays signed, and a balance above the
        // price gives 0 instead of wrapping. With a price of 100 and 30 diamonds the gap is 70,
        // for which GetNearFee picks DiamondGoods_2.
        uint32_t gap = price >= diamonds ? static_cast<uint32_t>(price - diamonds) : 0;
        EFeePointID pack = GetNearFee(EPayType::Diamond, gap);
        MetaHooks& hooks = MetaHooks::Current();
        // With the switch off, the prompt takes over the callback and this method is finished.
        // With it on, the pack is requested at once and the callback is told here whether the
        // request was accepted.
        if (!LogicSwitch::instance().pCoinDiamonPayConfirmDlgHide()) {
            hooks.mUIPReChargePromptShow_RC(target, std::move(callback), itemID, EPayType::Diamond,
                                            static_cast<uint32_t>(price), pack, std::any());
            return;
        }
        bool accepted = LogicFeeSystem::instance().RequestFee(pack);
        if (callback) callback(accepted ? EFeeResultCode::FeeSucc : EFeeResultCode::FeeFail, std::any());
    } else if (payType == EPayType::Coin) {
        int64_t coins = Archive().GetCoin();
        // Only the gap is exchanged, not the whole price: 8000 coins wanted with 2500 owned asks
        // for 5500.
        ShowCoinsExChargePrompt(price >= coins ? static_cast<uint32_t>(price - coins) : 0, price);
    }
}

void LogicCurrencySystem::ShowCoinsExChargePrompt(uint32_t coinGapNum, int32_t) {
    // A gap of 5500 coins costs 5 diamonds. With 5 or more owned the exchange is offered; with 3
    // owned the diamond-pack dialog opens for the missing 2. The comparison comes first, so the
    // unsigned subtraction cannot wrap.
    uint32_t need = CalculateDiamondToCoin(coinGapNum);
    uint32_t balance = Archive().GetDiamond();
    if (need <= balance) ShowExchangeDialog(need, coinGapNum);
    else ShowBuyDiamondDialog(need - balance);
}

// Works in doubles and drops the fraction at the end, so 1500 coins cost 1 diamond and 5500 cost
// 5. The fixed price of 1 up to 1000 coins keeps small amounts from being cut to 0. In the rebate
// band 200000 coins give a factor of 0.92125, thus 184.25, charged as 184. At 420000 the result is
// 334, while 420001 falls in the last band and gives 322.
uint32_t LogicCurrencySystem::CalculateDiamondToCoin(uint32_t coinNum) {
    double coins = coinNum;
    double diamonds = 0.0;
    if (coinNum == 0) diamonds = 0.0;
    else if (coinNum <= 1000) diamonds = 1.0;
    else if (coinNum <= 60000) diamonds = coins * 0.001;
    // A rebate that grows with the amount; the next band starts lower, as it always has.
    else if (coinNum <= 420000) diamonds = coins * ((coins * -5.625e-7 + 0.03375) + 1.0) * 0.001;
    else diamonds = coins * 0.000769;
    return static_cast<uint32_t>(diamonds);
}

// Each limit belongs to the smaller pack: a diamond gap of 60 gives DiamondGoods_1 and 61 gives
// DiamondGoods_2. The tests rely on ascending order, and the last pack takes everything above the
// final limit.
EFeePointID LogicCurrencySystem::GetNearFee(EPayType paytype, uint32_t gapPrice) {
    if (paytype == EPayType::Diamond) {
        if (gapPrice <= 60) return EFeePointID::DiamondGoods_1;
        if (gapPrice <= 190) return EFeePointID::DiamondGoods_2;
        if (gapPrice <= 330) return EFeePointID::DiamondGoods_3;
        if (gapPrice <= 690) return EFeePointID::DiamondGoods_4;
        return EFeePointID::DiamondGoods_5;
    }
    if (paytype == EPayType::Coin) {
        // Below 60001 means up to and including 60000, since the gap is a whole number.
        if (gapPrice < 60001) return EFeePointID::CoinsGoods_1;
        if (gapPrice < 104001) return EFeePointID::CoinsGoods_2;
        if (gapPrice < 220001) return EFeePointID::CoinsGoods_3;
        if (gapPrice <= 360000) return EFeePointID::CoinsGoods_4;
        return EFeePointID::CoinsGoods_5;
    }
    return EFeePointID::UnKnow;
}

void LogicCurrencySystem::ExChangeCoin(EUpdateSource, EFeePointID feePointID) {
    ItemInfoPtr pack = ItemSystem::instance().GetItemInfo(static_cast<uint32_t>(feePointID));
    // A missing item and an item without pack data both end as null, so one test covers them
    // together with a missing fee row.
    const CurrencyGoodsCfg* goods = pack ? pack->currencyGoodsCfg.get() : nullptr;
    if (!goods || !goods->feeCfg) {
        engine::Log::Error("ExChangeCoin: no coin pack " + std::to_string(static_cast<uint32_t>(feePointID)));
        return;
    }
    // The fee row's price is counted in diamonds here, as it is compared with the diamond balance.
    // A price of 60 with 45 owned leads to the diamond-pack dialog for 15.
    uint32_t price = goods->feeCfg->mPriceForFee;
    uint32_t balance = Archive().GetDiamond();
    if (price <= balance) ShowExchangeDialog(price, goods->mCurrencyCount);
    else ShowBuyDiamondDialog(price - balance);
}

bool LogicCurrencySystem::ReChargeCoin(EUpdateSource src, EFeePointID feePointID) {
    ExChangeCoin(src, feePointID);
    return true;
}

bool LogicCurrencySystem::ReChargDiamond(EUpdateSource, EFeePointID feePointID) {
    // RequestFee answers before it returns, so an accepted pack has already been through
    // ResponseFee when this method returns.
    LogicFeeSystem::instance().RequestFee(feePointID);
    return true;
}

void LogicCurrencySystem::ShowExchangeDialog(uint32_t diamonds, uint32_t coins) {
    // The numbers shown are also the ones packed into ExChangeParam, so BUY charges what the
    // player read and nothing is recalculated. The balance may have changed by then; OnSysMsgDlg
    // relies on the spend itself to refuse a shortfall.
    UIPSysMsgDlg::ShowBuy(this, MetaTips::Text("UI.D2C.Exchange.Title"),
                          MetaTips::Text("UI.D2C.Exchange.Content", {diamonds, coins}), EPayType::Diamond, diamonds,
                          MetaTips::Text("UI.D2C.Exchange.Button"), MsgID::DiamondExChangeCoin,
                          ExChangeParam(static_cast<int32_t>(diamonds), static_cast<int32_t>(coins)));
}

void LogicCurrencySystem::ShowBuyDiamondDialog(uint32_t missingDiamonds) {
    // The pack is chosen by the missing diamonds, not by the full price of what the player wanted.
    EFeePointID fee = GetNearFee(EPayType::Diamond, missingDiamonds);
    ItemInfoPtr pack = ItemSystem::instance().GetItemInfo(static_cast<uint32_t>(fee));
    const CurrencyGoodsCfg* goods = pack ? pack->currencyGoodsCfg.get() : nullptr;
    if (!goods || !goods->feeCfg) {
        engine::Log::Error("ShowCoinsExChargePrompt: no diamond pack " + std::to_string(static_cast<uint32_t>(fee)));
        return;
    }
    // The last argument must stay an EFeePointID, because OnSysMsgDlg reads it back by exactly
    // that type.
    UIPSysMsgDlg::ShowBuy(this, MetaTips::Text("UI.D2C.BuyDiamon.Title"),
                          MetaTips::Text("UI.D2C.BuyDiamon.Content", {goods->feeCfg->mPriceForShow, pack->pRealName()}),
                          EPayType::Diamond, goods->mCurrencyCount, MetaTips::Text("UI.D2C.BuyDiamon.Button"),
                          MsgID::BuyDiamond, fee);
}

bool LogicCurrencySystem::OnSysMsgDlg(UIPageCore*, int32_t msgID, int32_t btnID, const std::any& userData) {
    if (btnID != ESysMsgDlgBtn::BUY) return true;
    if (msgID == MsgID::DiamondExChangeCoin) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // mismatched answer is ignored.
        const auto* param = std::any_cast<ExChangeParam>(&userData);
        if (!param) return true;
        // Opened around both halves, so the diamonds paid and the coins received belong to one
        // save.
        SimpleLSManager::SaveScope scope;
        // Payment comes first, and a refusal ends the exchange before any coins are granted. An
        // exchange of 0 diamonds also stops here, because Consume refuses a count of 0.
        if (!ConsumeDiamon(EUpdateSource::DiamondExChangeCoin, -param->diamondNum)) return true;
        InnerGrant(EUpdateSource::DiamondExChangeCoin, EItemType::Coin, param->coinNum, true);
        MetaTips::Show("UI.D2C.ExChange.Succ", {param->coinNum});
        MetaPages::RefreshShopWallet();
    } else if (msgID == MsgID::BuyDiamond) {
        if (const auto* fee = std::any_cast<EFeePointID>(&userData))
            LogicFeeSystem::instance().ResponseFee(*fee, EFeeResultCode::FeeSucc, "");
    }
    return true;
}

void LogicCurrencySystem::RechargeGrantCurrency(EFeePointID feePointID) {
    SimpleLSManager::SaveScope scope;
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    if (!info) return;
    bool first = false;
    // The flag is cleared on the first call, so later purchases are not doubled. The first-pay
    // activity is finished inside the same save scope.
    if (info->pIsNonePay()) {
        info->pIsNonePay(false);
        Archive().SaveIsNonePay(true);
        LogicActivities::instance().CheckAndFinishActivity(EActivityType::FirstPay, 1, true);
        first = true;
    }
    ItemInfoPtr pack = ItemSystem::instance().GetItemInfo(static_cast<uint32_t>(feePointID));
    if (IsCoinPack(feePointID) || IsDiamondPack(feePointID)) {
        bool coins = IsCoinPack(feePointID);
        EItemType kind = coins ? EItemType::GoodsCurrencyCoin : EItemType::GoodsCurrencyDiamond;
        // The pack's id and its configured type must agree, or nothing is credited.
        if (!pack || pack->mType != kind || !pack->currencyGoodsCfg) return;
        int64_t count = pack->currencyGoodsCfg->mCurrencyCount;
        if (first) {
            MetaTips::Show(coins ? "Recharge.First.Coin" : "Recharge.First.Diamond");
            // Doubled in 64 bits and then limited to INT32_MAX, since the archive calls are given
            // a 32-bit amount: 1500000000 doubles to 3000000000 and is granted as 2147483647.
            count *= 2;
        }
        auto grant = static_cast<int32_t>(std::min<int64_t>(count, INT32_MAX));
        if (coins) Archive().UpdateCoin(grant, true);
        else Archive().UpdateDiamond(grant, true);
    }
    MetaPages::RefreshMainWallet();
    MetaPages::RefreshShopWallet();
}
