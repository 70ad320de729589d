/*
 * Opens the pages that offer gift packs and turns each purchase request into either a fee request
 * or a diamond payment. Ownership of the pack's own item, read through IsEverBuy, decides both
 * which pack the main menu offers and whether a one-time pack may be requested again. The
 * main-menu path counts opened pages in mPopTimes, which lasts as long as the singleton. A revive
 * pack that is turned down goes to HandleBuyGiftFail, which ends the race.
 */
#include "meta/LogicGiftSystem.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/MissionCfg.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicFeeSystem.h"
#include "meta/LogicSwitch.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "race/LogicGame.h"
#include "ui/UISystem.h"

namespace {

struct PackPage {
    EGiftID gift;
    const char* page;
};
// A pack without an entry here, such as the level-to-maximum packs or the double-coin pack, has no
// page, so ShowGiftPage answers None for it.
constexpr PackPage PACK_PAGES[] = {
    {EGiftID::NewPlayer, "UIPGiftNewPlayer"},     {EGiftID::Killer, "UIPGiftKiller"},
    {EGiftID::Experience, "UIPGiftExperience"},   {EGiftID::Prop, "UIPGiftProp"},
    {EGiftID::HeroVel, "UIPGiftHeroVel"},         {EGiftID::AwesomeGun, "UIPGiftAwesomeGun"},
    {EGiftID::Invincible, "UIPGiftInvincible"},   {EGiftID::Revive, "UIPGiftRevive"},
    {EGiftID::FirstRevive, "UIPGiftFirstRevive"}, {EGiftID::UnlockMap, "UIPUnlockAllMissionBuy"},
    {EGiftID::FreeCoin, "UIPGiftFreeCoin"},
};

uint32_t Id(EGiftID gift) { return static_cast<uint32_t>(gift); }

}  // namespace

LogicGiftSystem& LogicGiftSystem::instance() { return Singleton<LogicGiftSystem>::Instance(); }

bool LogicGiftSystem::isInstanceExist() { return Singleton<LogicGiftSystem>::IsLoadInstance(); }

bool LogicGiftSystem::IsGiftId(EGiftID gift) {
    uint32_t id = Id(gift);
    // The gap at 10020 is the free-coin pack: it has a page, but GrantGift has no case for it.
    return (id >= 10010 && id <= 10019) || (id >= 10021 && id <= 10027);
}

const char* LogicGiftSystem::PageOf(EGiftID gift) {
    for (const PackPage& entry : PACK_PAGES)
        if (entry.gift == gift) return entry.page;
    return nullptr;
}

LogicGiftSystem::LogicGiftSystem() : mMainMenuPopGiftIdList{EGiftID::NewPlayer, EGiftID::Invincible} {}

bool LogicGiftSystem::IsEverBuy(EGiftID gift) const { return PlayerArchiveMgr::instance().IsOwnItem(Id(gift)); }

EGiftID LogicGiftSystem::ShowGiftPage(EGiftID gift, EGiftID nextGift) {
    // Without a current UI state no page is created at all.
    if (MetaPages::CurrentState().empty()) return EGiftID::None;
    const char* className = PageOf(gift);
    UIPageCore* page = className ? UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, className) : nullptr;
    if (!page) return EGiftID::None;
    // The follow-up pack is handed over before AnimationShow, so it is already set when the page
    // starts to appear.
    if (gift == EGiftID::FreeCoin) MetaHooks::Current().mUIPGiftFreeCoinSetNextGift(nextGift);
    page->AnimationShow();
    return gift;
}

EGiftID LogicGiftSystem::ShowGiftPageOnMainMenu(EGiftID giftId) {
    // With four pop-ups shown, 4 > 4 is false and the fifth may open; at five, 5 > 4 stops here.
    if (mPopTimes > MAX_POPGIFTPAGE_TIMES - 1) return EGiftID::None;
    if (giftId == EGiftID::None) giftId = static_cast<EGiftID>(LogicSwitch::instance().GetPopGiftPageId());
    if (giftId == EGiftID::None) return EGiftID::None;
    if (!IsEverBuy(giftId)) {
        // A page that fails to open is not counted, and the pop list is not tried in its place.
        if (ShowGiftPage(giftId, EGiftID::None) == EGiftID::None) return EGiftID::None;
        ++mPopTimes;
        return giftId;
    }
    // Reached only when the wanted pack is already owned. ShowGiftPage stands last in the
    // condition because it really opens a page, so it must run only for a pack that passed the two
    // other tests. With NewPlayer wanted and owned, the loop skips it and offers Invincible if
    // that is not owned.
    for (EGiftID other : mMainMenuPopGiftIdList) {
        if (other == giftId || IsEverBuy(other) || ShowGiftPage(other, EGiftID::None) == EGiftID::None) continue;
        ++mPopTimes;
        return other;
    }
    return EGiftID::None;
}

// Only picks a pack and leaves opening its page to the caller.
EGiftID LogicGiftSystem::GetSuitableGift(EGiftID giftId) {
    if (!IsEverBuy(giftId)) return giftId;
    for (EGiftID other : mMainMenuPopGiftIdList) {
        if (other == giftId || IsEverBuy(other)) continue;
        ++mPopTimes;
        return other;
    }
    return EGiftID::None;
}

bool LogicGiftSystem::RequestThroughFee(EGiftID gift) {
    // The pack id is used as the fee point id unchanged, so both enums must keep the same numbers
    // for the packs.
    return LogicFeeSystem::instance().RequestFee(static_cast<EFeePointID>(Id(gift)));
}

bool LogicGiftSystem::RequestOnce(EGiftID gift) {
    // Ownership has to be read before the request: the purchase completes inside
    // RequestThroughFee, and the grant records the pack. The true below therefore means that the
    // pack was not owned before, not that the fee system accepted it.
    if (IsEverBuy(gift)) return false;
    RequestThroughFee(gift);
    return true;
}

bool LogicGiftSystem::RequestWithDiamonds(EGiftID gift) {
    SimpleLSManager::SaveScope scope;
    EPayResultCode result = LogicBuySystem::instance().BuyItem(Id(gift), EItemType::GoodsGift, 1, EPayType::Diamond);
    // Any result but success ends here without the success tip.
    if (result != EPayResultCode::PC_SUCCESS) return false;
    ItemInfoPtr pack = ItemSystem::instance().GetItemInfo(Id(gift));
    MetaTips::Show("Fee.Succ", {pack ? pack->pRealName() : std::string()});
    return true;
}

bool LogicGiftSystem::RequestBuyNewPlayer() { return RequestOnce(EGiftID::NewPlayer); }
bool LogicGiftSystem::RequestBuyKiller() { return RequestOnce(EGiftID::Killer); }
bool LogicGiftSystem::RequestBuyExperience() { return RequestOnce(EGiftID::Experience); }
bool LogicGiftSystem::RequestBuyProp() { return RequestWithDiamonds(EGiftID::Prop); }
bool LogicGiftSystem::RequestBuyHeroVel() { return RequestOnce(EGiftID::HeroVel); }
bool LogicGiftSystem::RequestBuyAwesomeGun() { return RequestOnce(EGiftID::AwesomeGun); }
bool LogicGiftSystem::RequestBuyInvincible() { return RequestOnce(EGiftID::Invincible); }

bool LogicGiftSystem::RequestBuyRevive() {
    // No ownership test, since this pack may be bought again for a later revive.
    RequestThroughFee(EGiftID::Revive);
    return true;
}

bool LogicGiftSystem::RequestBuyFirstRevive() { return RequestOnce(EGiftID::FirstRevive); }

bool LogicGiftSystem::RequestBuyUnlockMap() {
    // The ownership test comes first, so no diamonds are spent on a pack already held.
    return !IsEverBuy(EGiftID::UnlockMap) && RequestWithDiamonds(EGiftID::UnlockMap);
}

// The level-to-maximum requests for guns, characters, skills and pets hand back the fee system's
// own answer and do not test ownership, so they can be repeated for another item.
bool LogicGiftSystem::Request_Gun_LvToMax() { return RequestThroughFee(EGiftID::LvToMax_Gun); }
bool LogicGiftSystem::Request_Character_LvToMax() { return RequestThroughFee(EGiftID::LvToMax_Chara); }
bool LogicGiftSystem::Request_Skill_LvToMax() { return RequestThroughFee(EGiftID::LvToMax_Skill); }
bool LogicGiftSystem::Request_Pet_LvToMax() { return RequestThroughFee(EGiftID::LvToMax_Pet); }

bool LogicGiftSystem::Request_Vip_LvToMax() {
    return !IsEverBuy(EGiftID::LvToMax_Vip) && RequestWithDiamonds(EGiftID::LvToMax_Vip);
}

bool LogicGiftSystem::Request_BuyAllRandomReward() { return RequestThroughFee(EGiftID::BuyAllRandomReward); }

bool LogicGiftSystem::RequestBuyDoubleCoin() {
    return !IsEverBuy(EGiftID::BuyDoubleCoin) && RequestWithDiamonds(EGiftID::BuyDoubleCoin);
}

void LogicGiftSystem::HandleBuyGiftFail(EGiftID gift) {
    // Closing any other pack's page has no effect on the race.
    if (gift != EGiftID::Revive && gift != EGiftID::FirstRevive) return;
    LogicGame& game = LogicGame::instance();
    game.m_IsReLiveUI = false;
    // The race is resumed before it is finished. An endless mission ends through FinishEndless; a
    // missing mission config is treated like a normal mission and counts as lost.
    if (MetaPages::InRace()) game.PauseGame(false);
    const MissionCfg* mission = game.pCurMissionCfg();
    if (mission && mission->pIsEndless()) game.FinishEndless();
    else game.FinishGame(false);
}
