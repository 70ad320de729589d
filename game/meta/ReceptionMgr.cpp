/*
 * Compares the stored check-in time with the current time to decide on a comeback reward, pay it
 * and word the quit dialog. DoInitialize must come before CheckReachedTimeInterval, because it
 * replaces an unset time that would otherwise count as a very long absence. SendOutReward does not
 * check the interval itself, so its caller has to ask first. The quit dialog reports back to
 * OnSysMsgDlg on the same object.
 */
#include "meta/ReceptionMgr.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "foundation/RandomHelper.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "foundation/TimeHelper.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "ui/ESysMsgDlg.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UISystem.h"

namespace {

/// The comeback coins: this many and a draw below the spread on top.
constexpr int32_t REWARD_COINS = 2000;
// The upper bound is exclusive: the largest draw is 499, which gives 2499 coins.
constexpr int32_t REWARD_SPREAD = 500;

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }
uint32_t Now() { return KivoUtility::TimeHelper::GetTotalSecondsFromOrg(); }
uint32_t LastCheckIn() { return Archive().pPlayerArchiveInfo() ? Archive().pPlayerArchiveInfo()->pLastCheckInTime() : 0; }

}  // namespace

ReceptionMgr& ReceptionMgr::instance() { return Singleton<ReceptionMgr>::Instance(); }

bool ReceptionMgr::isInstanceExist() { return Singleton<ReceptionMgr>::IsLoadInstance(); }

void ReceptionMgr::DoInitialize() {
    if (!Archive().pPlayerArchiveInfo()) return;
    uint32_t last = LastCheckIn();
    // A time in the future would hold back the reward until the clock caught up with it.
    if (last == 0 || last > Now()) Archive().UpdateLastCheckInTime();
}

bool ReceptionMgr::CheckReachedTimeInterval() {
    bool result = false;
    uint32_t now = Now();
    uint32_t last = LastCheckIn();
    // The subtraction is unsigned, so now >= last must hold first or it would wrap to a huge
    // interval. A gap of 3599 seconds is not due, 3600 is.
    if (now >= last && !isAlreadyCheck) result = now - last >= RECHECK_TIME_INTERVAL;
    // Set whatever the result, so a check that came too early also uses up this run's chance.
    isAlreadyCheck = true;
    return result;
}

void ReceptionMgr::SendOutReward(AfterReward callback) {
    int32_t coins = REWARD_COINS + KivoUtility::RandomHelper::NextInt(0, REWARD_SPREAD);
    // The coins and the stamp that stops a second reward are one save.
    SimpleLSManager::SaveScope scope;
    // When the coins are refused, the check-in time stays as it was, no page opens and the
    // callback is not run.
    if (!Archive().UpdateCoin(coins, true)) return;
    Archive().UpdateLastCheckInTime();
    MetaPages::RefreshMainWallet();
    ShowRewardPage(std::move(callback), ItemSystem::instance().GetItemInfo(PlayerArchiveMgr::COIN_ITEM_ID), coins);
}

void ReceptionMgr::ShowRewardPage(AfterReward callback, const ItemInfoPtr& itemCfg, int32_t itemCount) {
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, PAGE_NAME);
    // Without a page the callback is dropped, though SendOutReward has already granted the coins.
    if (!page) return;
    std::string name = itemCfg ? itemCfg->pRealName() : std::string();
    MetaHooks::Current().mUIPReCheckInRewardShow(page, std::move(callback), itemCfg, MetaTips::Text("Common.ReCheckIn.Title"),
                                                 MetaTips::Text("Common.ReCheckIn.Desc", {itemCount, name}));
}

void ReceptionMgr::ShowQuitGameTipsPage() {
    // Raised before the dialog opens and lowered again in OnSysMsgDlg, whichever button was
    // pressed.
    MetaHooks::Current().mLogicMainMenuSetOpenAskExitDlg(true);
    uint32_t now = Now();
    uint32_t last = LastCheckIn();
    // Whole minutes rounded up, so "ready" shows only once the hour is really over; a check-in in the
    // future (a clock set back) waits the whole hour.
    uint32_t minutes = RECHECK_TIME_INTERVAL / 60;
    if (now >= last) {
        uint32_t elapsed = now - last;
        // Adding 59 rounds the division up: 3539 seconds elapsed leave 61, and 120 / 60 gives 2
        // minutes; 3599 leave 1, and 60 / 60 gives 1. From 3600 on it is 0.
        minutes = elapsed < RECHECK_TIME_INTERVAL ? (RECHECK_TIME_INTERVAL - elapsed + 59) / 60 : 0;
    }
    std::string body = minutes != 0 ? MetaTips::Text("Common.Quit.Tips.Min", {minutes}) : MetaTips::Text("Common.Quit.Tips.Now");
    body += MetaTips::Text("Common.AskExitGame");
    UIPSysMsgDlg::Show(this, MetaTips::Text("Common.SysMsgTitle"), body, 0, ESysMsgDlg::OKCANCEL, std::string(QUIT_GAME));
}

bool ReceptionMgr::OnSysMsgDlg(UIPageCore*, int32_t, int32_t btnID, const std::any&) {
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mLogicMainMenuSetOpenAskExitDlg(false);
    if (btnID == ESysMsgDlgBtn::OK) hooks.mLogicMainMenuCallExitProcess();
    return true;
}
