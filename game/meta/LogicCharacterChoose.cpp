/*
 * Buys, equips and levels up characters, and leads from the character page back to the main menu
 * or the mission choice. Buying goes through LogicBuySystem and single level-ups through
 * UpgradeStep, while equipping and leaving use helpers in ChooseItems and ChooseScreenExit.
 * Raising a character to its maximum takes two calls: UpCharacterParamLevel_ToMax stores the id in
 * curSelectId and makes the request, and GrantToMax later reads that id and raises the level.
 */
#include "meta/LogicCharacterChoose.h"

#include "data/ItemSystem.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/CharacterCfg.h"
#include "engine/core/Log.h"
#include "foundation/Singleton.h"
#include "meta/ChooseItems.h"
#include "meta/ChooseScreenExit.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicGiftSystem.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "meta/UpgradeStep.h"

namespace {

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }
constexpr const char* UNKNOWN_CHARACTER = "Can't Find the selectCharacter in the memory";


}  // namespace

LogicCharacterChoose& LogicCharacterChoose::instance() { return Singleton<LogicCharacterChoose>::Instance(); }

bool LogicCharacterChoose::isInstanceExist() { return Singleton<LogicCharacterChoose>::IsLoadInstance(); }

// True means bought or already owned. An owned character is equipped instead of paid for again; a
// new one is not equipped here.
bool LogicCharacterChoose::BuyCharacter(uint32_t selectCharaId) {
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(selectCharaId);
    if (!item || !item->characterCfg) {
        engine::Log::Error(UNKNOWN_CHARACTER);
        return false;
    }
    if (ChooseItems::Owned(selectCharaId)) {
        ChangeEquipCharacter(selectCharaId);
        return true;
    }
    // A diamond price wins over a coin price: a row with 50 diamonds and 8000 coins is sold for 50
    // diamonds.
    EPayType pay = item->characterCfg->mCost_Diamond != 0 ? EPayType::Diamond : EPayType::Coin;
    return LogicBuySystem::instance().BuyItem(selectCharaId, EItemType::Character, 1, pay) == EPayResultCode::PC_SUCCESS;
}

bool LogicCharacterChoose::ChangeEquipCharacter(uint32_t selectCharaId) {
    return ChooseItems::Equip(selectCharaId, UNKNOWN_CHARACTER, LocalStorgeConst::CUR_CHARACTER_ID,
                              [](uint32_t id) { PlayerArchiveMgr::instance().pPlayerArchiveInfo()->pCurCharacterId(id); });
}

// The price of leaving the given level, with diamonds before coins. When both are 0 there is no
// price, and UpCharacterParamLevel refuses the step instead of giving it away.
std::optional<UpgradePrice> LogicCharacterChoose::GetUpLevelPrice(const CharacterCfg& cfg, uint32_t level) {
    const CharacterLevelInfo& row = cfg.GetLevelInfo(level);
    if (row.mUp2Next_Diamond != 0) return UpgradePrice{EPayType::Diamond, row.mUp2Next_Diamond};
    if (row.mUp2Next_Coin != 0) return UpgradePrice{EPayType::Coin, row.mUp2Next_Coin};
    return std::nullopt;
}

bool LogicCharacterChoose::UpCharacterParamLevel(uint32_t curSelectCharaId) {
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectCharaId);
    auto record = Archive().GetItemArchiveInfo(curSelectCharaId);
    if (!item || !item->characterCfg || !record) return false;
    uint32_t& level = record->mCharacterLevel;
    // Only levels from 1 to one below the maximum can rise: with a maximum of 10, level 9 passes
    // and level 10 is refused.
    if (level == 0 || level >= item->characterCfg->mMaxLevel) return false;
    std::optional<UpgradePrice> price = GetUpLevelPrice(*item->characterCfg, level);
    if (!price) return false;
    // The step changes the level through a reference into the record, so it must run while this
    // call still holds the record and not be kept for later. The level rises before SaveItemData
    // so that the save contains it.
    return UpgradeStep::Pay(*price, EUpdateSource::UpCharacterLevel, [&level] {
        ++level;
        MetaPages::RefreshMainWallet();
        Archive().SaveItemData(true);
    });
}

bool LogicCharacterChoose::UpCharacterParamLevel_ToMax(uint32_t curSelectCharaId) {
    // Kept for GrantToMax, which takes no id. A second request before the grant would replace it.
    curSelectId = curSelectCharaId;
    LvToMax_LvCnt = 0;
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectCharaId);
    auto record = Archive().GetItemArchiveInfo(curSelectCharaId);
    if (!item || !item->characterCfg || !record) return false;
    if (record->mCharacterLevel == 0 || record->mCharacterLevel >= item->characterCfg->mMaxLevel) return false;
    // True means the request was made; the level has not been changed here yet.
    if (LogicGiftSystem::instance().Request_Character_LvToMax()) return true;
    MetaTips::Show("Buy.Gift.Exist", {MetaTips::Text("Gift.LvToMax.Chara.Title")});
    return false;
}

void LogicCharacterChoose::GrantToMax() {
    LvToMax_LvCnt = 0;
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(curSelectId);
    auto record = Archive().GetItemArchiveInfo(curSelectId);
    if (item && item->characterCfg && record) {
        const uint32_t max = item->characterCfg->mMaxLevel;
        // Counted before the level is overwritten: from level 12 with a maximum of 30 it gives 18.
        // The comparison keeps the unsigned subtraction from wrapping when the level is already at
        // or above the maximum.
        LvToMax_LvCnt = max > record->mCharacterLevel ? max - record->mCharacterLevel : 0;
        record->mCharacterLevel = max;
        ChooseItems::AfterGrantToMax(curSelectId, PAGE_NAME, MetaHooks::Current().mUIPCharacterChooseToMaxSuccessRefrashUI);
    }
    // Cleared even when nothing was granted, so a later call cannot reuse an old choice.
    // LvToMax_LvCnt keeps the number of levels gained.
    curSelectId = 0;
}

// Gives 0 when the player's archive or its character list does not exist.
uint32_t LogicCharacterChoose::GetCharacterCnt() const {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    auto kind = info ? info->GetItemArchiveDict(EItemType::Character) : nullptr;
    return kind ? static_cast<uint32_t>(kind->Count()) : 0;
}

// A ready mission sends the player on to the mission choice, otherwise back to the main menu.
void LogicCharacterChoose::Return() {
    if (ChooseScreenExit::HasReadyMission()) AnimationJumpToMissionChoose();
    else AnimationJumpToMainMenu();
}

// Leave gets two steps: one hides the pages, the other arrives at the main menu.
// AnimationJumpToMissionChoose differs only in where it arrives.
void LogicCharacterChoose::AnimationJumpToMainMenu() {
    ChooseScreenExit::Leave([this] { AnimationHideUI(); },
                            [](const std::any& data) { LogicCharacterChoose::instance().OnBlockOPFinish_ToMainMenu(data); });
}

void LogicCharacterChoose::AnimationJumpToMissionChoose() {
    ChooseScreenExit::Leave([this] { AnimationHideUI(); },
                            [](const std::any& data) { LogicCharacterChoose::instance().OnBlockOPFinish_ToMissionChoose(data); });
}

void LogicCharacterChoose::AnimationHideUI() { ChooseScreenExit::HidePages({PAGE_NAME, "UIPMainTop"}, false); }

void LogicCharacterChoose::OnBlockOPFinish_ToMainMenu(const std::any&) {
    ChooseScreenExit::Arrive(ChooseScreenExit::MAIN_MENU);
}

void LogicCharacterChoose::OnBlockOPFinish_ToMissionChoose(const std::any&) {
    ChooseScreenExit::Arrive(ChooseScreenExit::MISSION_CHOOSE);
}
