/*
 * Decides on the first menu entry whether to begin the weapon guide or the battle guide, or to
 * save one as finished because the player's progress has passed it.
 */
#include "app/state/GSMainMenu.h"

#include "data/archive/PlayerArchiveMgr.h"
#include "meta/NewbieGuideMgr.h"
#include "ui/UISystem.h"

void GSMainMenu::BeginNewbieGuides(const std::string& statePrev) {
    if (!statePrev.empty()) return;
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    const PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    if (!info) return;
    const int32_t modalCount = UISystem::pPageController().GetModalPageCnt();
    const bool hasGun = info->pCurGunId() != 0;

    // A player without a gun gets the guide unless a modal page is open; one who already has a gun
    // gets it saved as finished.
    if (!hasGun && !NewbieGuideMgr::IsNewbieGuiding() && modalCount <= 0 && !NewbieGuideMgr::isWeaponFinish())
        NewbieGuideMgr::BeginGuide(EGuideStep::WEAPON);
    else if (hasGun && !NewbieGuideMgr::isWeaponFinish())
        archive.SaveIsGuideWeaponFinish(true);

    const auto mission2 = archive.GetMissionArchive(2);
    // A missing record for mission 2 counts as not locked.
    const bool mission2Locked = mission2 && mission2->pIsLock() != 0;
    // With a gun, no modal page and mission 2 locked, the guide begins. If a modal page is open
    // while mission 2 is locked, neither branch runs and the guide stays unfinished.
    if (mission2Locked && !NewbieGuideMgr::IsNewbieGuiding() && hasGun && modalCount <= 0 &&
        !NewbieGuideMgr::isBattleFinish())
        NewbieGuideMgr::BeginGuide(EGuideStep::BATTLE);
    else if (!NewbieGuideMgr::IsNewbieGuiding() && (modalCount <= 0 || !mission2Locked) &&
             !NewbieGuideMgr::isBattleFinish())
        archive.SaveIsGuideBattleFinish(true);
}
