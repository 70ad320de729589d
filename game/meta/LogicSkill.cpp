/*
 * Raises skill levels in the archive, either one step at a time for coins and crystals or straight
 * to the maximum through a gift pack. The pack route has two halves: UpSkillParamLevel_ToMax
 * stores the skill in curSelectId and sends the request, and GrantToMax later reads that id,
 * raises the level and clears it. Leaving the screen goes through ChooseScreenExit and ends at the
 * main menu.
 */
#include "meta/LogicSkill.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/archive/SkillArchiveInfo.h"
#include "data/config/SkillCfg.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/ChooseScreenExit.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "meta/UpgradePrice.h"
#include "meta/UpgradeStep.h"
#include "ui/UIPSysMsgDlg.h"

namespace {

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }

}  // namespace

LogicSkill& LogicSkill::instance() { return Singleton<LogicSkill>::Instance(); }

bool LogicSkill::isInstanceExist() { return Singleton<LogicSkill>::IsLoadInstance(); }

uint32_t LogicSkill::CoinPrice(const SkillCfg& cfg, uint32_t level) {
    return UpgradePrice::Grow(cfg.mCostCoin_init, cfg.mCostCoin_inc, level);
}

uint32_t LogicSkill::CrystalPrice(const SkillCfg& cfg, uint32_t level) {
    return UpgradePrice::Grow(cfg.mCostCrystal_init, cfg.mCostCrystal_inc, level);
}

// Both prices are those of the step from the present level: a skill at level 4 with maximum 5 pays
// the level 4 prices and becomes 5, and the next call is refused by the maximum check.
bool LogicSkill::UpgradeSkill(const ItemInfoPtr& skillInfo) {
    if (!skillInfo || !skillInfo->skillCfg) return false;
    auto record = Archive().GetSkillArchive(skillInfo->mItemId);
    if (!record) return false;
    const SkillCfg& cfg = *skillInfo->skillCfg;
    if (record->mLvl >= cfg.mMaxLvl) return false;
    const UpgradePrice coins{EPayType::Coin, CoinPrice(cfg, record->mLvl)};
    const UpgradePrice crystals{EPayType::Crystal, CrystalPrice(cfg, record->mLvl)};
    // A zero price cannot be taken: refused before the other one is.
    if (coins.Change() == 0 || crystals.Change() == 0) return false;
    LogicBuySystem& buy = LogicBuySystem::instance();
    // Both balances are checked before anything is taken, so a shortage of crystals leaves the
    // coins untouched.
    const bool enoughCoins = buy.CanPay(EPayType::Coin, coins.mCount);
    const bool enoughCrystals = buy.CanPay(EPayType::Crystal, crystals.mCount);
    if (!enoughCoins) {
        UpgradeStep::ShowShortage(coins);
        return false;
    }
    if (!enoughCrystals) {
        // The dialog names the missing amount, not the price: a price of 50 with 30 crystals held
        // shows 20.
        UIPSysMsgDlg::Show(MetaTips::Text("Buy.Material.NotEnough.Title"),
                           MetaTips::Text("Buy.Crystal.NotEnough", {crystals.mCount - Archive().GetCrystalCnt()}));
        return false;
    }
    // The coins, the crystals and the level they buy are one save.
    SimpleLSManager::SaveScope scope;
    LogicCurrencySystem& wallet = LogicCurrencySystem::instance();
    // The level is raised only after both calls succeed; when the coins are refused, the crystals
    // are not asked for.
    if (!wallet.ConsumeCoin(EUpdateSource::UpSkillLevel, coins.Change()) ||
        !wallet.ConsumeCrystal(EUpdateSource::UpSkillLevel, crystals.Change()))
        return false;
    ++record->mLvl;
    Archive().SaveSkillData(true);
    return true;
}

// True means that the pack was requested, not that the level has changed; the level moves in
// GrantToMax.
bool LogicSkill::UpSkillParamLevel_ToMax(const ItemInfoPtr& skillInfo) {
    if (!skillInfo || !skillInfo->skillCfg) return false;
    // GrantToMax takes no argument, so the id has to be stored before the request goes out.
    curSelectId = skillInfo->mItemId;
    auto record = Archive().GetSkillArchive(skillInfo->mItemId);
    if (!record) return false;
    LvToMax_LvCnt = 0;
    if (record->mLvl >= skillInfo->skillCfg->mMaxLvl) return false;
    if (LogicGiftSystem::instance().Request_Skill_LvToMax()) return true;
    MetaTips::Show("Buy.Gift.Exist", {MetaTips::Text("Gift.LvToMax.Skill.Title")});
    return false;
}

void LogicSkill::GrantToMax() {
    LvToMax_LvCnt = 0;
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectId);
    auto record = Archive().GetSkillArchive(curSelectId);
    if (item && item->skillCfg && record) {
        const uint32_t max = item->skillCfg->mMaxLvl;
        // Worked out before the level is overwritten. The comparison keeps the unsigned difference
        // from wrapping: maximum 10 at level 7 gives 3, and a level already at the maximum gives
        // 0.
        LvToMax_LvCnt = max > record->mLvl ? max - record->mLvl : 0;
        record->mLvl = max;
        MetaPages::RefreshMainWallet();
        Archive().SaveItemData(true);
        Archive().SaveSkillData(true);
        // The screen is refreshed only while it is live, and after the saves, so it reads the new
        // level.
        if (MetaPages::IsLive(PAGE_NAME)) MetaHooks::Current().mUIPSkillToMaxSuccessRefrashUI(curSelectId);
    }
    // Cleared whether or not a level was granted, so a later grant needs a new request to name its
    // skill.
    curSelectId = 0;
}

void LogicSkill::AnimationJumpToMainMenu() {
    // The first callback hides the pages and the second arrives at the main menu. The second takes
    // the singleton afresh instead of capturing this.
    ChooseScreenExit::Leave([this] { AnimationHideUI(); },
                            [](const std::any& data) { LogicSkill::instance().OnBlockOPFinish_ToMainMenu(data); });
}

void LogicSkill::AnimationHideUI() { ChooseScreenExit::HidePages({PAGE_NAME, "UIPMainTop"}, true); }

void LogicSkill::OnBlockOPFinish_ToMainMenu(const std::any&) { ChooseScreenExit::Arrive(ChooseScreenExit::MAIN_MENU); }
