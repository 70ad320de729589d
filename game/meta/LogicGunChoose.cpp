/*
 * Runs the gun screen: it lists the guns, buys, equips and upgrades them, and leads back to the
 * menu or the mission screen. InitLogic has to run first, since lookups through GetUIItemData find
 * nothing until the list exists. Raising a gun to its maximum is split in two:
 * UpGunParamLevel_ToMax stores the gun in curSelectId and requests the gift pack, and the pack's
 * grant calls GrantToMax, which reads that id and clears it. Leaving the screen is split as well,
 * into a hide step and a callback that enters the next state.
 */
#include "meta/LogicGunChoose.h"

#include <algorithm>

#include "data/ItemSystem.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/GunCfg.h"
#include "engine/core/Log.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/ChooseItems.h"
#include "meta/ChooseScreenExit.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "meta/UpgradeStep.h"

namespace {

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }
constexpr const char* UNKNOWN_GUN = "Can't Find the SelectGun in the memory";

/// The owned record of the gun, or none.

}  // namespace

LogicGunChoose& LogicGunChoose::instance() { return Singleton<LogicGunChoose>::Instance(); }

bool LogicGunChoose::isInstanceExist() { return Singleton<LogicGunChoose>::IsLoadInstance(); }

void LogicGunChoose::InitLogic() {
    // The list doubles as the "already initialised" mark, so later calls do not reload it or the
    // current gun.
    if (mGunCfgList) return;
    // The empty list must exist before InitGunList, which fills only an existing one, and it must
    // be filled before InitGunbarnData searches it.
    mGunCfgList.emplace();
    InitGunList();
    InitGunbarnData();
}

void LogicGunChoose::InitGunList() {
    if (mGunCfgList) *mGunCfgList = ItemSystem::instance().GetItemInfoList(EItemType::Gun);
}

void LogicGunChoose::InitGunbarnData() {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    // Null when there is no archive or the equipped gun is not in the list; GetCurGunId then
    // answers 0.
    mCurGunCfg = info ? GetUIItemData(info->pCurGunId()) : nullptr;
}

ItemInfoPtr LogicGunChoose::GetUIItemData(uint32_t gunId) const {
    if (!mGunCfgList) return nullptr;
    auto it = std::find_if(mGunCfgList->begin(), mGunCfgList->end(), [gunId](const ItemInfoPtr& item) { return item->mItemId == gunId; });
    return it == mGunCfgList->end() ? nullptr : *it;
}

uint32_t LogicGunChoose::GetCurGunId() const { return mCurGunCfg ? mCurGunCfg->mItemId : 0; }

bool LogicGunChoose::BuyGun(uint32_t curSelectGunId) {
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectGunId);
    if (!item || !item->gunCfg) {
        engine::Log::Error(UNKNOWN_GUN);
        return false;
    }
    // An owned gun is equipped instead of being paid for a second time.
    if (ChooseItems::Owned(curSelectGunId)) {
        ChangeEquipGun(curSelectGunId);
        return true;
    }
    const GunCfg& cfg = *item->gunCfg;
    // The fragment type wins over any price. Otherwise a nonzero diamond cost selects diamonds,
    // and everything else is paid in coins.
    EPayType pay = cfg.mGetType == EItemGetType::GunFragment ? EPayType::GunFragment
                   : cfg.mCost_Diamond != 0                   ? EPayType::Diamond
                                                              : EPayType::Coin;
    return LogicBuySystem::instance().BuyItem(curSelectGunId, EItemType::Gun, 1, pay) == EPayResultCode::PC_SUCCESS;
}

bool LogicGunChoose::ChangeEquipGun(uint32_t curSelectGunId) {
    return ChooseItems::Equip(curSelectGunId, UNKNOWN_GUN, LocalStorgeConst::CUR_GUN_ID,
                              [](uint32_t id) { PlayerArchiveMgr::instance().pPlayerArchiveInfo()->pCurGunId(id); });
}

// The pointers lead into the record itself, so writing through them changes it, and they are valid
// only while it lives. Their order matches the upgrade types 1 to 4.
std::vector<uint32_t*> LogicGunChoose::Levels(ItemArchiveInfo& record) {
    return {&record.mLv_GunParam_1, &record.mLv_GunParam_2, &record.mLv_GunParam_3, &record.mLv_GunParam_4};
}

std::optional<UpgradePrice> LogicGunChoose::GetUpLevelPrice(const GunCfg& cfg, uint32_t level) {
    // The first upgrade, from level 1, costs the initial price with exponent 0, and level 3 gives
    // exponent 2. Level 0 is held at 0, as the unsigned subtraction would wrap.
    const uint32_t exponent = level > 0 ? level - 1 : 0;
    // Diamonds take precedence when both prices are configured. With neither, there is no price
    // and UpGunParamLevel refuses the upgrade.
    if (cfg.mUpLevel_Diamond_Init != 0)
        return UpgradePrice{EPayType::Diamond, UpgradePrice::Grow(cfg.mUpLevel_Diamond_Init, cfg.mUpLevel_Diamond_Inc, exponent)};
    if (cfg.mUpLevel_Coin_Init != 0)
        return UpgradePrice{EPayType::Coin, UpgradePrice::Grow(cfg.mUpLevel_Coin_Init, cfg.mUpLevel_Coin_Inc, exponent)};
    return std::nullopt;
}

bool LogicGunChoose::UpGunParamLevel(uint32_t curSelectGunId, uint32_t type) {
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectGunId);
    auto record = Archive().GetItemArchiveInfo(curSelectGunId);
    // The range of type is checked here because it indexes the four levels below as type - 1.
    if (!item || !item->gunCfg || !record || type < 1 || type > 4) return false;
    uint32_t& level = *Levels(*record)[type - 1];
    if (level >= item->gunCfg->mR_MaxLv) return false;
    std::optional<UpgradePrice> price = GetUpLevelPrice(*item->gunCfg, level);
    if (!price) return false;
    // The level rises only inside the step given to Pay. The step refers to the record held by
    // this method, so it must not outlive it.
    return UpgradeStep::Pay(*price, EUpdateSource::UpGunLevel, [&level] {
        ++level;
        MetaPages::RefreshMainWallet();
        Archive().SaveItemData(true);
    });
}

uint32_t LogicGunChoose::GetLvMaxCost(const ItemInfoPtr& cfg, uint32_t curLv, uint32_t maxLv) {
    // Level 0 is refused along with a finished one, which also keeps v - 1 below from wrapping.
    if (!cfg || !cfg->gunCfg || curLv == 0 || curLv >= maxLv) return 0;
    uint32_t sum = 0;
    // Adds the coin price of each step for one parameter, cut to a whole number per step. With an
    // initial price of 100 and an increase of 50, going from level 1 to 4 costs 100 + 150 + 200 =
    // 450.
    for (uint32_t v = curLv; v < maxLv; ++v)
        sum += static_cast<uint32_t>(static_cast<float>(cfg->gunCfg->mUpLevel_Coin_Init) +
                                     cfg->gunCfg->mUpLevel_Coin_Inc * static_cast<float>(v - 1));
    return sum;
}

bool LogicGunChoose::UpGunParamLevel_ToMax(uint32_t curSelectGunId) {
    // Must be stored before the request: the purchase completes inside it, so GrantToMax has
    // already used and cleared the id when the request returns.
    curSelectId = curSelectGunId;
    LvToMax_LvCnt = 0;
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectGunId);
    auto record = Archive().GetItemArchiveInfo(curSelectGunId);
    if (!item || !item->gunCfg || !record) return false;
    std::vector<uint32_t*> levels = Levels(*record);
    // One parameter below the maximum is enough to allow the purchase.
    bool below = std::any_of(levels.begin(), levels.end(), [&item](uint32_t* lv) { return *lv < item->gunCfg->mR_MaxLv; });
    if (!below) {
        MetaTips::Show("ChooseGun.AlreadyMax");
        return false;
    }
    if (LogicGiftSystem::instance().Request_Gun_LvToMax()) return true;
    MetaTips::Show("Buy.Gift.Exist", {MetaTips::Text("Gift.LvToMax.Title")});
    return false;
}

void LogicGunChoose::GrantToMax() {
    LvToMax_LvCnt = 0;
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectId);
    auto record = Archive().GetItemArchiveInfo(curSelectId);
    if (item && item->gunCfg && record) {
        const uint32_t max = item->gunCfg->mR_MaxLv;
        uint32_t sum = 0;
        for (uint32_t* level : Levels(*record)) {
            sum += *level;
            *level = max;
        }
        // Levels gained over all four parameters: with a maximum of 10 and old levels 3, 5, 10 and
        // 1, it is 40 - 19 = 21. It is set before AfterGrantToMax, which is given the page's
        // success hook.
        LvToMax_LvCnt = 4 * max - sum;
        ChooseItems::AfterGrantToMax(curSelectId, PAGE_NAME, MetaHooks::Current().mUIPGunChooseToMaxSuccessRefrashUI);
    }
    // Cleared even when nothing was raised, so a selection serves one grant only.
    curSelectId = 0;
}

uint32_t LogicGunChoose::GetGunCnt() const {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    auto kind = info ? info->GetItemArchiveDict(EItemType::Gun) : nullptr;
    return kind ? static_cast<uint32_t>(kind->Count()) : 0;
}

void LogicGunChoose::Return() {
    // A mission already waiting to be played takes the player to the mission screen instead of the
    // main menu.
    if (ChooseScreenExit::HasReadyMission()) AnimationJumpToMissionChoose();
    else AnimationJumpToMainMenu();
}

void LogicGunChoose::AnimationJumpToMainMenu() {
    // The finish callback looks the singleton up again rather than capturing this; only the hide
    // step uses the object directly.
    ChooseScreenExit::Leave([this] { AnimationHideUI(); },
                            [](const std::any& data) { LogicGunChoose::instance().OnBlockOPFinish_ToMainMenu(data); });
}

void LogicGunChoose::AnimationJumpToMissionChoose() {
    ChooseScreenExit::Leave([this] { AnimationHideUI(); },
                            [](const std::any& data) { LogicGunChoose::instance().OnBlockOPFinish_ToMissionChoose(data); });
}

void LogicGunChoose::AnimationHideUI() { ChooseScreenExit::HidePages({PAGE_NAME, "UIPMainTop"}, true); }

void LogicGunChoose::OnBlockOPFinish_ToMainMenu(const std::any&) { ChooseScreenExit::Arrive(ChooseScreenExit::MAIN_MENU); }

void LogicGunChoose::OnBlockOPFinish_ToMissionChoose(const std::any&) {
    ChooseScreenExit::Arrive(ChooseScreenExit::MISSION_CHOOSE);
}
