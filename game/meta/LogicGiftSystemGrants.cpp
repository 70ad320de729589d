// What each gift pack grants: its configured goods, its own record and the changes besides.
#include <algorithm>
#include <cstdint>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/GiftGoodsCfg.h"
#include "foundation/SimpleLSManager.h"
#include "meta/LogicAchievement.h"
#include "meta/LogicActivities.h"
#include "meta/LogicCharacterChoose.h"
#include "meta/LogicGiftSystem.h"
#include "meta/LogicGunChoose.h"
#include "meta/LogicPet.h"
#include "meta/LogicSkill.h"
#include "meta/LogicVIP.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "race/IRaceMenu.h"
#include "race/LogicGame.h"

namespace {

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }
MetaHooks& Hooks() { return MetaHooks::Current(); }

// Caps the amount before the signed cast, so a huge configured value cannot turn into a deduction:
// 3000000000 becomes 2147483647 instead of a negative number.
int32_t Count(uint32_t amount) { return static_cast<int32_t>(std::min<uint32_t>(amount, INT32_MAX)); }

// "Name" "x" count " ", as the detail tip lists a good.
std::string Entry(uint32_t itemId, uint32_t count) {
    // An unknown item still gets its count, with an empty name in front: "x5 ".
    ItemInfoPtr item = ItemSystem::instance().GetItemInfo(itemId);
    return (item ? item->pRealName() : std::string()) + "x" + std::to_string(count) + " ";
}

}  // namespace

void LogicGiftSystem::GrantGift(EGiftID gift) {
    // Outermost scope of a grant. The grant methods open scopes of their own inside it, which
    // cover them when they are called directly.
    SimpleLSManager::SaveScope scope;
    switch (gift) {
        case EGiftID::NewPlayer: GrantNewPlayer(); break;
        case EGiftID::Killer: GrantKiller(); break;
        case EGiftID::Experience: GrantExperience(); break;
        case EGiftID::Prop: GrantProp(); break;
        case EGiftID::HeroVel: GrantHeroVel(); break;
        case EGiftID::AwesomeGun: GrantAwesomeGun(); break;
        case EGiftID::Invincible: GrantInvincible(); break;
        case EGiftID::Revive: GrantRevive(); break;
        case EGiftID::FirstRevive: GrantFirstRevive(); break;
        case EGiftID::UnlockMap: GrantUnlockMap(); break;
        case EGiftID::LvToMax_Gun: GrantLvToMax_Gun(); break;
        case EGiftID::LvToMax_Chara: GrantLvToMax_Chara(); break;
        case EGiftID::LvToMax_Skill: GrantLvToMax_Skill(); break;
        case EGiftID::LvToMax_Pet: GrantLvToMax_Pet(); break;
        case EGiftID::LvToMax_Vip: GrantLvToMax_Vip(); break;
        case EGiftID::BuyAllRandomReward: GrantBuyAllRandomReward(); break;
        case EGiftID::BuyDoubleCoin: GrantBuyDoubleCoin(); break;
        default: break;
    }
    // Runs after the switch so that the shop shows the wallet with the goods added. It also runs
    // when a grant stopped early or the id matched no case, and so does the resume below.
    MetaPages::RefreshShopWallet();
    if (MetaPages::InRace()) LogicGame::instance().PauseGame(false);
}

bool LogicGiftSystem::NormalGrantHandle(EGiftID giftId) {
    ItemInfoPtr pack = ItemSystem::instance().GetItemInfo(static_cast<uint32_t>(giftId));
    // This false is what stops the grant methods: without configured goods a pack is not recorded,
    // and none of its after-steps run.
    if (!pack || pack->mType != EItemType::GoodsGift || !pack->giftGoodsCfg) return false;
    SimpleLSManager::SaveScope scope;
    const GiftGoodsCfg& goods = *pack->giftGoodsCfg;
    std::string text;
    // Zero amounts are skipped, so they neither touch the archive nor appear in the tip. A pack
    // with 500 coins and two of one item yields two entries, ending in "x500 " and "x2 ".
    if (goods.mCoinsReward > 0) {
        Archive().UpdateCoin(Count(goods.mCoinsReward), true);
        text += Entry(PlayerArchiveMgr::COIN_ITEM_ID, goods.mCoinsReward);
    }
    if (goods.mDiamondReward > 0) {
        Archive().UpdateDiamond(Count(goods.mDiamondReward), true);
        text += Entry(PlayerArchiveMgr::DIAMOND_ITEM_ID, goods.mDiamondReward);
    }
    // An item the archive refuses is left out of the tip, but the remaining ones are still granted
    // and the method still returns true.
    for (const RewardUnit& unit : goods.mItemReward)
        if (Archive().UpdateItem(unit.itemId, Count(unit.itemNum), true)) text += Entry(unit.itemId, unit.itemNum);
    if (!text.empty()) MetaTips::Show("Fee.Succ.Detail", {text});
    return true;
}

// This is the item IsEverBuy looks for, so recording is what closes a one-time pack to further
// requests.
bool LogicGiftSystem::Record(EGiftID gift) { return Archive().UpdateItem(static_cast<uint32_t>(gift), 1, true); }

// Must follow NormalGrantHandle and Record: the character count is read here and has to include
// the new character, and the page refresh depends on the pack being recorded.
void LogicGiftSystem::AfterCharacterPack(EGiftID gift, uint32_t characterId) {
    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::CharaCnt,
                                                       LogicCharacterChoose::instance().GetCharacterCnt(), true);
    LogicActivities::instance().CheckAndFinishActivity(EActivityType::UnlockCharacter, characterId, true);
    MetaPages::RefreshMainWallet();
    // The callers do not check Record's result, so ownership is read back from the archive before
    // the page is redrawn.
    if (MetaPages::IsVisible("UIPCharacterChoose") && IsEverBuy(gift)) Hooks().mUIPCharacterChooseRefreshUI();
}

// Like the character variant, it counts guns after the goods were added. Page refreshes stay with
// the callers, since they differ from pack to pack.
void LogicGiftSystem::AfterGunPack(uint32_t gunId) {
    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::GunCnt, LogicGunChoose::instance().GetGunCnt(), true);
    LogicActivities::instance().CheckAndFinishActivity(EActivityType::UnlockGun, gunId, true);
    MetaPages::RefreshMainWallet();
}

void LogicGiftSystem::GrantNewPlayer() {
    SimpleLSManager::SaveScope scope;
    if (!NormalGrantHandle(EGiftID::NewPlayer)) return;
    Record(EGiftID::NewPlayer);
    MetaPages::RefreshMainWallet();
    // Comes after Record, so the gift button is redrawn with the pack already owned.
    if (MetaPages::IsLive("UIPMainShortcut")) Hooks().mUIPMainShortcutRefreshUI_GiftBtn();
}

void LogicGiftSystem::GrantKiller() {
    SimpleLSManager::SaveScope scope;
    if (!NormalGrantHandle(EGiftID::Killer)) return;
    Record(EGiftID::Killer);
    // The character id is written out here, not taken from the pack's configured goods. If those
    // goods change to another character, this id must change with them, or the activity is told
    // about the wrong one. The same holds for the ids in the other character and gun packs.
    AfterCharacterPack(EGiftID::Killer, 20002);
}

void LogicGiftSystem::GrantHeroVel() {
    SimpleLSManager::SaveScope scope;
    if (!NormalGrantHandle(EGiftID::HeroVel)) return;
    Record(EGiftID::HeroVel);
    AfterCharacterPack(EGiftID::HeroVel, 20004);
}

void LogicGiftSystem::GrantExperience() {
    SimpleLSManager::SaveScope scope;
    if (!NormalGrantHandle(EGiftID::Experience)) return;
    Record(EGiftID::Experience);
    AfterGunPack(30002);
    if (MetaPages::IsVisible("UIPGunChoose") && IsEverBuy(EGiftID::Experience)) Hooks().mUIPGunChooseRefreshUI();
}

void LogicGiftSystem::GrantAwesomeGun() {
    SimpleLSManager::SaveScope scope;
    if (!NormalGrantHandle(EGiftID::AwesomeGun)) return;
    Record(EGiftID::AwesomeGun);
    AfterGunPack(30004);
    // Read once after Record and used for both pages below.
    bool owned = IsEverBuy(EGiftID::AwesomeGun);
    if (MetaPages::IsVisible("UIPGunChoose") && owned) Hooks().mUIPGunChooseRefreshUI();
    if (MetaPages::IsVisible("UIPEndlessChoose") && owned) Hooks().mUIPEndlessChooseRefreshGiftBtn();
}

void LogicGiftSystem::GrantInvincible() {
    SimpleLSManager::SaveScope scope;
    if (!NormalGrantHandle(EGiftID::Invincible)) return;
    Record(EGiftID::Invincible);
    AfterGunPack(30007);
    if (MetaPages::IsVisible("UIPMainShortcut")) Hooks().mUIPMainShortcutRefreshUI_GiftBtn();
    if (MetaPages::IsVisible("UIPGunChoose") && IsEverBuy(EGiftID::Invincible)) Hooks().mUIPGunChooseRefreshUI();
}

void LogicGiftSystem::GrantProp() {
    SimpleLSManager::SaveScope scope;
    // Unlike the one-time packs, this one stops when its record is refused. The goods are already
    // in the archive by then; only the refreshes are skipped.
    if (!NormalGrantHandle(EGiftID::Prop) || !Record(EGiftID::Prop)) return;
    MetaPages::RefreshMainWallet();
    // The race menu is held weakly, so outside a race, or once it has been destroyed, lock() gives
    // null and there is no counter to update.
    if (std::shared_ptr<IRaceMenu> hud = LogicGame::instance().mUIPage.lock()) hud->RefreshPropCnt();
}

void LogicGiftSystem::GrantRevive() { GrantRevivePack(EGiftID::Revive); }

void LogicGiftSystem::GrantFirstRevive() { GrantRevivePack(EGiftID::FirstRevive); }

// Relive comes last, when goods, record and wallet are settled. If the pack has no configured
// goods the method returns early and the player is not revived.
void LogicGiftSystem::GrantRevivePack(EGiftID gift) {
    SimpleLSManager::SaveScope scope;
    if (!NormalGrantHandle(gift)) return;
    Record(gift);
    MetaPages::RefreshMainWallet();
    LogicGame::instance().Relive();
}

void LogicGiftSystem::GrantUnlockMap() {
    SimpleLSManager::SaveScope scope;
    if (!NormalGrantHandle(EGiftID::UnlockMap)) return;
    Record(EGiftID::UnlockMap);
    MetaPages::RefreshMainWallet();
    // The maps must be unlocked before the pages below are refreshed and before the nearest
    // mission is read, because all of these are meant to show the new state.
    Archive().UnlockAllMissionMap();
    std::string state = MetaPages::CurrentState();
    // Only the page belonging to the current state is refreshed: the mission list on the mission
    // screen, the bottom bar in the main menu.
    if (state == "GSMissionChoose" && MetaPages::IsLive("UIPMissionChoose")) Hooks().mUIPMissionChooseSetMissionUI();
    else if (state == "GSMainMenu" && MetaPages::IsLive("UIPMainBottom")) Hooks().mUIPMainBottomUnlockSkillPetEndless();
    // Passes the nearest mission id as progress, so missions opened by the pack count towards the
    // achievement.
    LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::FinishMission, Archive().GetNearestMissionId(),
                                                       true);
}

// The step runs only after the goods were granted and the pack recorded. The template is defined
// in this source file, so its callers have to live here too.
template <typename Step>
void LogicGiftSystem::GrantLvToMax(EGiftID gift, Step&& step) {
    SimpleLSManager::SaveScope scope;
    if (!NormalGrantHandle(gift) || !Record(gift)) return;
    MetaPages::RefreshMainWallet();
    step();
}

void LogicGiftSystem::GrantLvToMax_Gun() {
    // The step carries no gun id. LogicGunChoose remembers the chosen gun in curSelectId before it
    // sends the request, and GrantToMax picks it up from there.
    GrantLvToMax(EGiftID::LvToMax_Gun, [] { LogicGunChoose::instance().GrantToMax(); });
}
void LogicGiftSystem::GrantLvToMax_Chara() {
    GrantLvToMax(EGiftID::LvToMax_Chara, [] { LogicCharacterChoose::instance().GrantToMax(); });
}
void LogicGiftSystem::GrantLvToMax_Skill() {
    GrantLvToMax(EGiftID::LvToMax_Skill, [] { LogicSkill::instance().GrantToMax(); });
}
void LogicGiftSystem::GrantLvToMax_Pet() {
    GrantLvToMax(EGiftID::LvToMax_Pet, [] { LogicPet::instance().GrantToMax(); });
}
void LogicGiftSystem::GrantLvToMax_Vip() {
    GrantLvToMax(EGiftID::LvToMax_Vip, [] { LogicVIP::instance().GrantToMax(); });
}

void LogicGiftSystem::GrantBuyAllRandomReward() {
    // Nothing is levelled here; the helper is reused for its order of goods, record, wallet and
    // step. The step runs after the goods are in the archive, so the three counts include the
    // guns, characters and pets just granted.
    GrantLvToMax(EGiftID::BuyAllRandomReward, [] {
        LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::GunCnt, LogicGunChoose::instance().GetGunCnt(),
                                                           true);
        LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::CharaCnt,
                                                           LogicCharacterChoose::instance().GetCharacterCnt(), true);
        LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::PetCnt, LogicPet::instance().GetPetCnt(), true);
        if (MetaPages::IsLive("UIPRandomReward")) Hooks().mUIPRandomRewardGrantToMax();
    });
}

void LogicGiftSystem::GrantBuyDoubleCoin() {
    SimpleLSManager::SaveScope scope;
    // The record is the only change besides the configured goods. No page is refreshed here, so
    // the shop refresh at the end of GrantGift is the one that follows.
    if (NormalGrantHandle(EGiftID::BuyDoubleCoin)) Record(EGiftID::BuyDoubleCoin);
}
