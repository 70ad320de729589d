/*
 * Prices an item, takes the payment and adds what was bought, or returns the reason it did not.
 * BuyItem works in a fixed order: find the item, fill in a Prices, pick the amount due for the pay
 * type, refuse prices past 32 bits and full stacks, then pay and add. Payment comes before the
 * item, so a refused item means giving the same amount back. Balances are read from the player
 * archive; coins and diamonds are taken through LogicCurrencySystem, gun fragments straight from
 * the archive. BuyReLive and BuyUnlockAllMission only take the payment and grant nothing
 * themselves.
 */
#include "meta/LogicBuySystem.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/CharacterCfg.h"
#include "data/config/GunCfg.h"
#include "data/config/PetCfg.h"
#include "data/config/PropCfg.h"
#include "engine/core/Log.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "ui/UIPSysMsgDlg.h"

namespace {

using R = EPayResultCode;

// The largest price that fits the uint32_t CanPay takes; a higher one is refused before a cast
// could cut it.
constexpr uint64_t MAX_PRICE = std::numeric_limits<uint32_t>::max();
/// What energy costs, whatever the count bought.
constexpr uint64_t ENERGY_DIAMOND_PRICE = 10;
constexpr uint32_t REVIVE_DIAMONDS = 20;
constexpr uint32_t REVIVE_COINS = 10000;
constexpr uint32_t UNLOCK_ALL_MISSION_DIAMONDS = 250;

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }

/// The three prices of a purchase and whether a fragment payment adds one item whatever the count.
struct Prices {
    uint64_t coin = 0;
    uint64_t diamond = 0;
    uint64_t fragment = 0;
};

// The price of a pack bought with diamonds; 0 for a pack that is not sold that way.
uint64_t PackDiamondPrice(uint32_t id) {
    // The 0 doubles as a refusal: BuyItem turns it into PC_NOT_ALLOW_ITEM, so a pack can be bought
    // only once it has a case here.
    switch (static_cast<EGiftID>(id)) {
        case EGiftID::Prop: return LogicBuySystem::GIFT_PROP_DIAMOND_PRICE;
        case EGiftID::UnlockMap: return 500;
        case EGiftID::LvToMax_Vip: return 400;
        case EGiftID::BuyDoubleCoin: return 300;
        default: return 0;
    }
}

// Turns an amount into the signed change the archive and currency calls take. The cap keeps the
// sign right: 3000000000 cast directly would come out negative, and negating that would add to the
// balance instead of taking from it.
int32_t AsChange(uint64_t amount) { return static_cast<int32_t>(std::min<uint64_t>(amount, INT32_MAX)); }

std::string N(uint64_t value) { return std::to_string(value); }

// Each pack priced in PackDiamondPrice needs a case here too. BuyItem has already taken the
// diamonds and gets no result back, so a pack that fell to the default would be paid for and grant
// nothing.
void GrantPack(uint32_t id) {
    LogicGiftSystem& gifts = LogicGiftSystem::instance();
    switch (static_cast<EGiftID>(id)) {
        case EGiftID::Prop: gifts.GrantGift(EGiftID::Prop); break;
        case EGiftID::UnlockMap: gifts.GrantUnlockMap(); break;
        case EGiftID::LvToMax_Vip: gifts.GrantLvToMax_Vip(); break;
        case EGiftID::BuyDoubleCoin: gifts.GrantBuyDoubleCoin(); break;
        default: break;
    }
}

// A stack already at its maximum is refused before anything is paid: buying it would pay for nothing.
EPayResultCode RefusedAtMaximum(const ItemInfo& item, EItemType type) {
    // NOTHING_DONE means "not refused" here, and the caller goes on. Pets and packs pass without a
    // maximum check.
    if (type != EItemType::Character && type != EItemType::Gun && type != EItemType::Prop && type != EItemType::Energy)
        return LogicBuySystem::NOTHING_DONE;
    std::shared_ptr<ItemArchiveInfo> record = Archive().GetItemArchiveInfo(item.mItemId);
    // With a maximum of 99, a record at 98 passes and one at 99 is refused. No record counts as
    // room.
    if (!record || record->mCount < item.mMaxCount) return LogicBuySystem::NOTHING_DONE;
    MetaTips::Show("Buy.Item.CountMax", {item.pRealName()});
    return type == EItemType::Character || type == EItemType::Gun ? R::PC_ALREADY_HAVE_ITEM : R::PC_COUNT_MAX;
}

}  // namespace

LogicBuySystem& LogicBuySystem::instance() { return Singleton<LogicBuySystem>::Instance(); }

bool LogicBuySystem::isInstanceExist() { return Singleton<LogicBuySystem>::IsLoadInstance(); }

// A balance equal to the price is enough.
bool LogicBuySystem::CanPay(EPayType type, uint32_t payCount) const {
    switch (type) {
        case EPayType::Coin: return Archive().GetCoin() >= payCount;
        case EPayType::Diamond: return Archive().GetDiamond() >= payCount;
        case EPayType::GunFragment: return Archive().GetGunFragmentCnt() >= payCount;
        case EPayType::Crystal: return Archive().GetCrystalCnt() >= payCount;
        case EPayType::Chest: return Archive().GetChestCnt() >= payCount;
        case EPayType::MonsterSoul: return Archive().GetMonsterSoul() >= payCount;
        default: return false;
    }
}

EPayResultCode LogicBuySystem::BuyItem(uint32_t itemID, EItemType itemType, int32_t count, EPayType payType) {
    // Tested before the cast to uint64_t below, which would turn a negative count into a huge one.
    if (count < 1) return NOTHING_DONE;
    if (itemType == EItemType::Coin || itemType == EItemType::Diamond) return R::PC_NOT_ALLOW_ITEM;
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(itemID);
    if (!item) return R::PC_ITEM_CONFIG_NULL;

    // Prices in 64 bits: a product past 32 bits is refused below instead of wrapping to a small price.
    const uint64_t n = static_cast<uint64_t>(count);
    Prices price;
    // What a coin or diamond payment adds to the archive; the fragment branch adds 1 instead.
    int32_t added = count;
    switch (itemType) {
        case EItemType::Character:
            if (!item->characterCfg) return R::PC_ITEM_CONFIG_NULL;
            price.coin = n * item->characterCfg->mCost_Coin;
            price.diamond = n * item->characterCfg->mCost_Diamond;
            break;
        case EItemType::Gun:
            if (!item->gunCfg) return R::PC_ITEM_CONFIG_NULL;
            price.coin = n * item->gunCfg->mCost_Coin;
            price.diamond = n * item->gunCfg->mCost_Diamond;
            price.fragment = n * item->gunCfg->mNeedFragment;
            break;
        case EItemType::Prop:
            if (!item->propCfg) return R::PC_ITEM_CONFIG_NULL;
            price.coin = n * item->propCfg->mCost_Coin;
            price.diamond = n * item->propCfg->mCost_Diamond;
            break;
        case EItemType::Pet:
            // One price whatever the count.
            if (!item->petCfg) return R::PC_ITEM_CONFIG_NULL;
            if (payType == EPayType::GunFragment) price.fragment = item->petCfg->mNeedFragment;
            else if (payType == EPayType::Diamond) price.diamond = item->petCfg->mCost_Diamond;
            else if (payType == EPayType::Coin) price.coin = item->petCfg->mCost_Coin;
            else return NOTHING_DONE;
            break;
        case EItemType::Energy: price.diamond = ENERGY_DIAMOND_PRICE; break;
        case EItemType::GoodsGift:
            price.diamond = PackDiamondPrice(itemID);
            if (price.diamond == 0) return R::PC_NOT_ALLOW_ITEM;
            added = 1;
            break;
        default: return R::PC_NOT_ALLOW_ITEM;
    }
    // Crystal, Chest and MonsterSoul can be tested with CanPay but buy nothing here, so they end
    // in NOTHING_DONE.
    uint64_t due = 0;
    switch (payType) {
        case EPayType::GunFragment: due = price.fragment; break;
        case EPayType::Diamond: due = price.diamond; break;
        case EPayType::Coin: due = price.coin; break;
        default: return NOTHING_DONE;
    }
    // 100000 pieces at 50000 coins come to 5000000000, above the limit of 4294967295, and stop
    // here; cut to 32 bits they would have cost 705032704.
    if (due > MAX_PRICE) {
        engine::Log::Debug("Price too high!! item=" + N(itemID) + " count=" + N(n) + " price=" + N(due));
        return R::PC_NOT_ALLOW_ITEM;
    }
    // Comes before the balance check, so a player who has a full stack and too little money is
    // told about the stack and gets no recharge prompt.
    if (EPayResultCode refused = RefusedAtMaximum(*item, itemType); refused != NOTHING_DONE) return refused;

    // Lives until the function returns, so the payment, the item and a possible refund share it.
    // Opened after the payment, it would no longer cover both halves.
    SimpleLSManager::SaveScope scope;
    LogicCurrencySystem& currency = LogicCurrencySystem::instance();
    const auto payCount = static_cast<uint32_t>(due);
    EBuyTargetType target = itemType == EItemType::Pet ? EBuyTargetType::Common : EBuyTargetType::BuyItem;
    if (payType == EPayType::GunFragment) {
        uint32_t balance = Archive().GetGunFragmentCnt();
        if (!CanPay(EPayType::GunFragment, payCount)) {
            engine::Log::Debug("Lack GunFragment!! GunFragment=" + N(balance) + "  price=" + N(due));
            // The dialog names the missing amount: with 30 due and 12 held it shows 18. The
            // subtraction cannot go below zero, because CanPay has just failed.
            UIPSysMsgDlg::Show(MetaTips::Text("Buy.Material.NotEnough.Title"),
                               MetaTips::Text("Buy.GunFragment.NotEnough", {static_cast<uint32_t>(due - balance)}));
            return R::PC_NO_GUN_FRAGMENT;
        }
        if (Archive().GetGunFragmentCnt() < payCount) return NOTHING_DONE;
        // If UpdateItem refuses the item, the same AsChange(due) is added back below. Both calls
        // must use the same amount or the balance would drift.
        Archive().UpdateGunFragment(-AsChange(due), true);
        if (Archive().UpdateItem(itemID, 1, true)) {
            engine::Log::Debug("Buy Success!! gunFragment=" + N(Archive().GetGunFragmentCnt()));
            return R::PC_SUCCESS;
        }
        Archive().UpdateGunFragment(AsChange(due), true);
        engine::Log::Debug("Already have item!! gunFragment=" + N(Archive().GetGunFragmentCnt()) + "  price=" + N(due));
        return R::PC_ALREADY_HAVE_ITEM;
    }

    const bool diamonds = payType == EPayType::Diamond;
    const char* currencyName = diamonds ? "Diamond" : "Coin";
    uint32_t balance = diamonds ? Archive().GetDiamond() : Archive().GetCoin();
    if (!CanPay(payType, payCount)) {
        engine::Log::Debug(std::string("Lack ") + currencyName + "!! " + (diamonds ? "Diamond=" : "coin=") + N(balance) +
                             "  price=" + N(due));
        currency.ShowReChargePrompt(target, itemID, payType, AsChange(due), nullptr);
        return diamonds ? R::PC_NO_DIAMOND : R::PC_NO_COIN;
    }
    if ((diamonds ? Archive().GetDiamond() : Archive().GetCoin()) < payCount) return NOTHING_DONE;
    EPayResultCode result = R::PC_SUCCESS;
    // The Consume calls take a change, not a price, hence the minus sign.
    if (diamonds) currency.ConsumeDiamon(EUpdateSource::BuyItem, -AsChange(due));
    else currency.ConsumeCoin(EUpdateSource::BuyItem, -AsChange(due));
    // A pack bought with diamonds goes through LogicGiftSystem instead of UpdateItem. GrantPack
    // returns nothing, so this path has no refund.
    if (diamonds && itemType == EItemType::GoodsGift) {
        GrantPack(itemID);
        MetaPages::PlayGetRewardSound();
    } else if (Archive().UpdateItem(itemID, added, true)) {
        engine::Log::Debug(std::string("Buy Success!! ") + currencyName + "=" +
                             N(diamonds ? Archive().GetDiamond() : Archive().GetCoin()));
    } else {
        // The refund must match the currency that was taken, and its source is Refund, which tells
        // it apart from the BuyItem payment.
        currency.InnerGrant(EUpdateSource::Refund, diamonds ? EItemType::Diamond : EItemType::Coin, AsChange(due), true);
        engine::Log::Debug(std::string("Already have item!! ") + (diamonds ? "diamond=" : "Coin=") +
                             N(diamonds ? Archive().GetDiamond() : Archive().GetCoin()) + "  price=" + N(due));
        result = R::PC_ALREADY_HAVE_ITEM;
    }
    // Runs after a refund as well as after a success, since both have moved the balance.
    MetaPages::RefreshMainWallet();
    return result;
}

// With 2 revives so far the next costs 3 x 20 = 60 diamonds or 3 x 10000 = 30000 coins. The
// callback goes to the recharge prompt when the balance is short; a paid revive returns without
// calling it.
EPayResultCode LogicBuySystem::BuyReLive(EPayType payType, uint32_t m_HaveReLiveCnt,
                                         LogicCurrencySystem::Dele_ReChargeDlgHide callback) {
    if (payType != EPayType::Diamond && payType != EPayType::Coin) return NOTHING_DONE;
    const bool diamonds = payType == EPayType::Diamond;
    uint64_t due = (static_cast<uint64_t>(m_HaveReLiveCnt) + 1) * (diamonds ? REVIVE_DIAMONDS : REVIVE_COINS);
    // Clamped so the cast cannot wrap, while due keeps the real price for the next test. After
    // 429496 revives the coin price is 4294970000, past 32 bits, and counts as unaffordable.
    auto payCount = static_cast<uint32_t>(std::min<uint64_t>(due, MAX_PRICE));
    LogicCurrencySystem& currency = LogicCurrencySystem::instance();
    if (due > MAX_PRICE || !CanPay(payType, payCount)) {
        if (!diamonds) engine::Log::Debug("Lack Coin!! coin=" + N(Archive().GetCoin()) + "  price=" + N(due));
        // A gap of 0 offers the smallest pack.
        currency.ShowReChargePrompt(EBuyTargetType::Common, 0, payType, 0, std::move(callback));
        return diamonds ? R::PC_NO_DIAMOND : R::PC_NO_COIN;
    }
    if ((diamonds ? Archive().GetDiamond() : Archive().GetCoin()) < payCount) return NOTHING_DONE;
    SimpleLSManager::SaveScope scope;
    if (diamonds) currency.ConsumeDiamon(EUpdateSource::BattleScene, -AsChange(due));
    else currency.ConsumeCoin(EUpdateSource::BattleScene, -AsChange(due));
    return R::PC_SUCCESS;
}

EPayResultCode LogicBuySystem::BuyUnlockAllMission(EPayType payType) {
    if (payType != EPayType::Diamond) return NOTHING_DONE;
    LogicCurrencySystem& currency = LogicCurrencySystem::instance();
    if (!CanPay(EPayType::Diamond, UNLOCK_ALL_MISSION_DIAMONDS)) {
        // The prompt gets the whole price of 250 here, not the shortfall; BuyReLive passes 0.
        currency.ShowReChargePrompt(EBuyTargetType::Common, 0, EPayType::Diamond, UNLOCK_ALL_MISSION_DIAMONDS, nullptr);
        return R::PC_NO_DIAMOND;
    }
    currency.ConsumeDiamon(EUpdateSource::BuyItem, -static_cast<int32_t>(UNLOCK_ALL_MISSION_DIAMONDS));
    return R::PC_SUCCESS;
}

EPayResultCode LogicBuySystem::UpgradeItem(uint32_t, EItemType, uint32_t, EPayType) { return NOTHING_DONE; }
