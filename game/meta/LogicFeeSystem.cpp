/*
 * Settles purchases of coin, diamond and gift packs. RequestFee checks that the item is such a
 * pack and passes it to ResponseFee as a success within the same call. ResponseFee records the
 * price, hands the goods to the gift or currency system, checks the VIP level and finally tells
 * the waiting listener.
 */
#include "meta/LogicFeeSystem.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/CurrencyGoodsCfg.h"
#include "data/config/FeeCfg.h"
#include "data/config/GiftGoodsCfg.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/LogicGatherUserData.h"
#include "meta/LogicGiftSystem.h"
#include "meta/LogicVIP.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"

namespace {

// A pack without its configuration or fee row counts as 0, so it leaves the purchase total
// unchanged.
uint32_t PriceOf(const ItemInfo& good) {
    switch (good.mType) {
        case EItemType::GoodsCurrencyCoin:
        case EItemType::GoodsCurrencyDiamond:
            return good.currencyGoodsCfg && good.currencyGoodsCfg->feeCfg ? good.currencyGoodsCfg->feeCfg->mPriceForFee : 0;
        case EItemType::GoodsGift:
            return good.giftGoodsCfg && good.giftGoodsCfg->feeCfg ? good.giftGoodsCfg->feeCfg->mPriceForFee : 0;
        default: return 0;
    }
}

// Two separate id ranges, both ends included; 10010 to 10027 are not currency.
bool IsCurrencyId(uint32_t id) { return (id >= 10003 && id <= 10009) || (id >= 10028 && id <= 10030); }

}  // namespace

LogicFeeSystem& LogicFeeSystem::instance() { return Singleton<LogicFeeSystem>::Instance(); }

bool LogicFeeSystem::isInstanceExist() { return Singleton<LogicFeeSystem>::IsLoadInstance(); }

bool LogicFeeSystem::RequestFee(EFeePointID feePointId) {
    ItemInfoPtr good = ItemSystem::instance().GetItemInfo(static_cast<uint32_t>(feePointId));
    if (!good) return false;
    if (good->mType != EItemType::GoodsCurrencyCoin && good->mType != EItemType::GoodsCurrencyDiamond &&
        good->mType != EItemType::GoodsGift)
        return false;
    // The result is delivered before RequestFee returns, so a listener must be set before the
    // call.
    ResponseFee(feePointId, EFeeResultCode::FeeSucc, "");
    return true;
}

void LogicFeeSystem::ResponseFee(EFeePointID feePointId, EFeeResultCode resultCode, const std::string& resultMsg) {
    // Lives until the method ends, so the total, the goods, the VIP change and the listener's own
    // archive changes fall within it.
    SimpleLSManager::SaveScope scope;
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mMainObjSetDoNotEscape(false);
    uint32_t id = static_cast<uint32_t>(feePointId);
    // An unknown id skips all granting and tips, but the listener is still told.
    if (ItemInfoPtr good = ItemSystem::instance().GetItemInfo(id)) {
        std::string name = good->pRealName();
        // Cast for any id; it only means a gift once IsGiftId has accepted it.
        auto gift = static_cast<EGiftID>(id);
        switch (resultCode) {
            case EFeeResultCode::FeeSucc: {
                if (PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo()) {
                    // Stored here without a flush; the scope's one save takes it with the goods.
                    info->pPurchaseAccCnt(info->pPurchaseAccCnt() + PriceOf(*good));
                }
                LogicGatherUserData::instance().ResetGatherTime();
                MetaTips::Show("Fee.Succ", {name});
                if (LogicGiftSystem::IsGiftId(gift)) LogicGiftSystem::instance().GrantGift(gift);
                else if (IsCurrencyId(id)) LogicCurrencySystem::instance().RechargeGrantCurrency(feePointId);
                // Checked after the total and the goods are stored, so it works on an archive that
                // includes this purchase.
                if (LogicVIP::instance().UpgradeVipLevel()) {
                    PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
                    MetaTips::Show("VIP.Upgrade.Tips", {info ? info->pVIPGrade() : 0});
                }
                MetaPages::PlayGetRewardSound();
                break;
            }
            case EFeeResultCode::FeeFail:
                if (LogicGiftSystem::IsGiftId(gift)) LogicGiftSystem::instance().HandleBuyGiftFail(gift);
                MetaTips::Show("Fee.Fail", {name});
                break;
            // A cancel is handled like a failure for gifts, but shows no tip here.
            case EFeeResultCode::FeeCancel:
                if (LogicGiftSystem::IsGiftId(gift)) LogicGiftSystem::instance().HandleBuyGiftFail(gift);
                break;
            case EFeeResultCode::UnKnow: MetaTips::Show("Fee.UnKnow"); break;
        }
    }
    // The member is emptied before the call, so each listener hears one result, and one that
    // registers a successor from inside the call does not have it wiped.
    if (NotifyResponseFee listener = std::exchange(mNotifyFeeResult, nullptr)) listener(feePointId, resultCode, resultMsg);
}
