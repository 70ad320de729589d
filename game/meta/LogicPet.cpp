/*
 * Covers getting, equipping and levelling pets, and leaving their screen. Pets come from a paid
 * summon, a timed free summon or an exchange for gun fragments; a level costs both coins and
 * souls, or is raised to the maximum by a gift pack. The pack works in two parts:
 * UpPetParamLevel_ToMax stores the pet in curSelectId and GrantToMax later reads and clears it.
 * Changes that belong together, such as a price and what it buys, share a SaveScope.
 */
#include "meta/LogicPet.h"

#include "data/ItemSystem.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/PetCfg.h"
#include "engine/core/Log.h"
#include "foundation/ConvertHelper.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/ChooseItems.h"
#include "meta/ChooseScreenExit.h"
#include "meta/LogicAchievement.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "meta/UpgradeStep.h"
#include "ui/UIPSysMsgDlg.h"

namespace {

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }
constexpr const char* UNKNOWN_PET = "Can't Find the SelectPet in the memory";


}  // namespace

LogicPet& LogicPet::instance() { return Singleton<LogicPet>::Instance(); }

bool LogicPet::isInstanceExist() { return Singleton<LogicPet>::IsLoadInstance(); }

// The pet is drawn before payment, so a failed draw costs nothing. The result is the id of the new
// pet, or 0 when none was bought.
uint32_t LogicPet::BuyRamdomPet(EPayType payType) {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    ItemInfoPtr pet = ItemSystem::instance().pPetCfg().GetRandomByRank(payType);
    if (!info || !pet) {
        engine::Log::Error("LogicPet: no pet can be summoned for " + std::string(KivoUtility::ConvertHelper::EnumToString(payType)));
        return 0;
    }
    const bool diamond = payType == EPayType::Diamond;
    {
        // The purchase and the countdown it moves are one save.
        SimpleLSManager::SaveScope scope;
        // A refused purchase returns before the countdown moves. Any pay type other than diamonds
        // is charged as coins.
        if (LogicBuySystem::instance().BuyItem(pet->mItemId, EItemType::Pet, 1, diamond ? EPayType::Diamond : EPayType::Coin) !=
            EPayResultCode::PC_SUCCESS)
            return 0;
        if (diamond) {
            uint32_t countdown = info->pLvSPetRemainCnt();
            // The countdown moves only on diamond summons: 3 becomes 2, and 0 starts again at
            // TOP_RANK_COUNTDOWN.
            info->pLvSPetRemainCnt(countdown > 0 ? countdown - 1 : TOP_RANK_COUNTDOWN);
            ArchiveStore::Current().SetUInt(LocalStorgeConst::LV_S_PET_REMAIN_CNT, info->pLvSPetRemainCnt());
            ArchiveStore::Current().Save();
        }
    }
    // The count is taken after the purchase, so it includes a pet that has just been added.
    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::PetCnt, GetPetCnt(), true);
    return pet->mItemId;
}

// A stored time more than one full wait ahead, as after the clock was set back, is pulled to now
// plus the wait and saved. So the player never waits longer than FREE_PET_WAIT_SECONDS from now.
uint32_t LogicPet::FreePetNextTime(uint32_t now) {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    if (!info) return now;
    // The sum is made in 64 bits so that it cannot wrap for a late clock value.
    const uint64_t latest = static_cast<uint64_t>(now) + FREE_PET_WAIT_SECONDS;
    if (info->pFreePetNextTime() > latest) {
        info->pFreePetNextTime(static_cast<uint32_t>(latest));
        ArchiveStore::Current().SetUInt(LocalStorgeConst::FREE_PET_NEXT_TIME, info->pFreePetNextTime());
        ArchiveStore::Current().Save();
    }
    return info->pFreePetNextTime();
}

uint32_t LogicPet::ClaimFreePet(uint32_t now) {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    // The archive needs its own null test here, because FreePetNextTime returns now without one
    // and the time check would pass.
    if (!info || now < FreePetNextTime(now)) return 0;
    ItemInfoPtr pet = ItemSystem::instance().pPetCfg().GetRandomByRank(EPayType::Coin);
    if (!pet) {
        engine::Log::Error("LogicPet: no pet for the free summon");
        return 0;
    }
    // The pet and the spent summon are one save.
    SimpleLSManager::SaveScope scope;
    // If the pet cannot be added, the return leaves the next time unchanged and the free summon
    // can still be claimed.
    if (!Archive().UpdateItem(pet->mItemId, 1, true)) return 0;
    info->pFreePetNextTime(now + FREE_PET_WAIT_SECONDS);
    ArchiveStore::Current().SetUInt(LocalStorgeConst::FREE_PET_NEXT_TIME, info->pFreePetNextTime());
    ArchiveStore::Current().Save();
    return pet->mItemId;
}

bool LogicPet::ExchangePet(uint32_t curSelectPetId) {
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectPetId);
    if (!item || !item->petCfg) {
        engine::Log::Error(UNKNOWN_PET);
        return false;
    }
    // The way the pet is obtained is tested first, so a pet not meant for exchange never reaches
    // BuyItem.
    return item->petCfg->mGetType == EItemGetType::GunFragment &&
           LogicBuySystem::instance().BuyItem(curSelectPetId, EItemType::Pet, 1, EPayType::GunFragment) ==
               EPayResultCode::PC_SUCCESS;
}

bool LogicPet::ChangeEquipPet(uint32_t curSelectPetId) {
    return ChooseItems::Equip(curSelectPetId, UNKNOWN_PET, LocalStorgeConst::CUR_PET_ID,
                              [](uint32_t id) { PlayerArchiveMgr::instance().pPlayerArchiveInfo()->pCurPetId(id); });
}

std::string LogicPet::GetPetRankPath(uint32_t rank) { return rank <= 4 ? RANK_PATH + std::to_string(rank) : std::string(); }

// The price rises by a fixed amount per level: with an init of 100 and an increase of 50, level 1
// costs 100 and level 3 costs 200. Level 0 is priced like level 1, which also keeps level - 1 from
// wrapping.
uint32_t LogicPet::CoinPrice(const PetCfg& cfg, uint32_t level) {
    return cfg.mUpLevel_Coin_Init + cfg.mUpLevel_Coin_Inc * (level > 0 ? level - 1 : 0);
}

uint32_t LogicPet::SoulPrice(const PetCfg& cfg, uint32_t level) {
    return cfg.mUpLevel_Kill_Init + cfg.mUpLevel_Kill_Inc * (level > 0 ? level - 1 : 0);
}

bool LogicPet::UpPetParamLevel(uint32_t curSelectPetId) {
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectPetId);
    auto record = Archive().GetItemArchiveInfo(curSelectPetId);
    if (!item || !item->petCfg || !record) return false;
    const PetCfg& cfg = *item->petCfg;
    // This is a reference into the archive record, so the increment below changes the stored level
    // itself.
    uint32_t& level = record->mCharacterLevel;
    // An init price of 0 in either currency marks a pet that cannot be levelled, so a step is
    // never free.
    if (level >= cfg.mR_MaxLv || cfg.mUpLevel_Kill_Init == 0 || cfg.mUpLevel_Coin_Init == 0) return false;
    const UpgradePrice coins{EPayType::Coin, CoinPrice(cfg, level)};
    const uint32_t souls = SoulPrice(cfg, level);
    LogicBuySystem& buy = LogicBuySystem::instance();
    // Both currencies are checked before either is taken, so a shortage of souls does not cost
    // coins.
    if (!buy.CanPay(EPayType::Coin, coins.mCount)) {
        UpgradeStep::ShowShortage(coins);
        return false;
    }
    if (!buy.CanPay(EPayType::MonsterSoul, souls)) {
        // The message names the missing amount: a price of 30 with 12 souls owned shows 18.
        UIPSysMsgDlg::Show(MetaTips::Text("Buy.Material.NotEnough.Title"),
                           MetaTips::Text("Buy.MonsterSoul.NotEnough", {souls - Archive().GetMonsterSoul()}));
        return false;
    }
    {
        // The coins, the souls and the level they buy are one save.
        SimpleLSManager::SaveScope scope;
        if (!LogicCurrencySystem::instance().ConsumeCoin(EUpdateSource::UpPetLevel, coins.Change()) ||
            !Archive().UpdateMonsterSoul(-static_cast<int32_t>(souls), true))
            return false;
        // The level rises only after both charges went through, and it must rise before
        // SaveItemData so that the new level is saved.
        ++level;
        MetaPages::RefreshMainWallet();
        Archive().SaveItemData(true);
    }
    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::PetLvUpCnt, 1, true);
    return true;
}

// True means the pack was requested, not that the level has changed. A pet already at its maximum
// is turned away before any request.
bool LogicPet::UpPetParamLevel_ToMax(uint32_t curSelectPetId) {
    curSelectId = curSelectPetId;
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectPetId);
    auto record = Archive().GetItemArchiveInfo(curSelectPetId);
    if (!item || !item->petCfg || !record || record->mCharacterLevel >= item->petCfg->mR_MaxLv) return false;
    if (LogicGiftSystem::instance().Request_Pet_LvToMax()) return true;
    MetaTips::Show("Buy.Gift.Exist", {MetaTips::Text("Gift.LvToMax.Pet.Title")});
    return false;
}

void LogicPet::GrantToMax() {
    LvToMax_LvCnt = 0;
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectId);
    auto record = Archive().GetItemArchiveInfo(curSelectId);
    if (item && item->petCfg && record) {
        const uint32_t max = item->petCfg->mR_MaxLv;
        // The gain is worked out before the level is overwritten: from level 13 to a maximum of 20
        // it is 7. A level at or above the maximum gives 0 instead of wrapping.
        LvToMax_LvCnt = max > record->mCharacterLevel ? max - record->mCharacterLevel : 0;
        record->mCharacterLevel = max;
        ChooseItems::AfterGrantToMax(curSelectId, PAGE_NAME, MetaHooks::Current().mUIPPetToMaxSuccessRefrashUI);
    }
    // The pending pet is cleared even when nothing was granted, so it does not carry over to a
    // later grant.
    curSelectId = 0;
}

uint32_t LogicPet::GetPetCnt() const {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    auto kind = info ? info->GetItemArchiveDict(EItemType::Pet) : nullptr;
    return kind ? static_cast<uint32_t>(kind->Count()) : 0;
}

// The step at maxLv is not counted: with an init of 100 and an increase of 50, going from 3 to 5
// adds 200 and 250. A current level of 0 gives 0.
uint32_t LogicPet::GetLvMaxCost_Coin(const PetCfg& cfg, uint32_t curLv, uint32_t maxLv) {
    uint32_t sum = 0;
    if (curLv != 0)
        for (uint32_t v = curLv; v < maxLv; ++v) sum += CoinPrice(cfg, v);
    return sum;
}

uint32_t LogicPet::GetLvMaxCost_KillCnt(const PetCfg& cfg, uint32_t curLv, uint32_t maxLv) {
    uint32_t sum = 0;
    if (curLv != 0)
        for (uint32_t v = curLv; v < maxLv; ++v) sum += SoulPrice(cfg, v);
    return sum;
}

// While mPageState is not 0, Back is passed to the live page and the screen stays. Otherwise Back
// is held first, then the pages hide, and a waiting mission decides which block starts; the
// callback at its end opens the next screen.
void LogicPet::Return() {
    if (mPageState != 0) {
        if (MetaPages::IsLive(PAGE_NAME)) MetaHooks::Current().mUIPPetReturn();
        return;
    }
    ChooseScreenExit::HoldBack();
    AnimationHideUI();
    if (ChooseScreenExit::HasReadyMission()) AnimationJumpToMissionChoose();
    else ChooseScreenExit::BeginBlock([](const std::any& data) { LogicPet::instance().OnBlockOPFinish_ToMainMenu(data); });
}

void LogicPet::AnimationHideUI() { ChooseScreenExit::HidePages({PAGE_NAME, "UIPMainTop"}, true); }

void LogicPet::AnimationJumpToMissionChoose() {
    ChooseScreenExit::BeginBlock([](const std::any& data) { LogicPet::instance().OnBlockOPFinish_ToMissionChoose(data); });
}

void LogicPet::OnBlockOPFinish_ToMissionChoose(const std::any&) { ChooseScreenExit::Arrive(ChooseScreenExit::MISSION_CHOOSE); }

void LogicPet::OnBlockOPFinish_ToMainMenu(const std::any&) { ChooseScreenExit::Arrive(ChooseScreenExit::MAIN_MENU); }
