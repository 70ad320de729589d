#include "app/state/GSMainMenu.h"

#include "ads/KivoAds.h"
#include "app/audio/AudioSystem.h"
#include "app/menu/LogicMainMenu.h"
#include "app/state/MenuStatePages.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "meta/LogicAchievement.h"
#include "meta/LogicCharacterChoose.h"
#include "meta/LogicGiftSystem.h"
#include "meta/LogicGunChoose.h"
#include "meta/LogicPet.h"
#include "meta/LogicVerUpgrade.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/ReceptionMgr.h"
#include "net/NetCodeMgr.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"
#include "ui_shop/UIPSignIn.h"

namespace {

/// The finish tips held back during a race, once each.
void ShowPendingFinishTips(LogicMainMenu& menu) {
    if (menu.pIsFinishAchievement_Tips()) UISystem::pFloatTips().Show_GT("Finish.Achievement.FloatTips");
    if (menu.pIsFinishTask_Tips()) UISystem::pFloatTips().Show_GT("Finish.DailyTask.FloatTips");
    if (menu.pIsFinishActivity_Tips()) UISystem::pFloatTips().Show_GT("Finish.Activities.FloatTips");
    menu.pIsFinishAchievement_Tips(false);
    menu.pIsFinishTask_Tips(false);
    menu.pIsFinishActivity_Tips(false);
}

/// The totals the achievements count: stars, the furthest mission, and the guns, drivers and pets owned.
void CountOwnedAchievements() {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    if (!archive.pPlayerArchiveInfo()) return;
    LogicAchievement& achievements = LogicAchievement::instance();
    achievements.CheckAndFinishAchievement(EAchievementType::StarCnt, archive.GetGotAllStarCnt(), false);
    achievements.CheckAndFinishAchievement(EAchievementType::FinishMission, archive.GetNearestMissionId(), false);
    achievements.CheckAndFinishAchievement(EAchievementType::GunCnt, LogicGunChoose::instance().GetGunCnt(), false);
    achievements.CheckAndFinishAchievement(EAchievementType::CharaCnt, LogicCharacterChoose::instance().GetCharacterCnt(), false);
    achievements.CheckAndFinishAchievement(EAchievementType::PetCnt, LogicPet::instance().GetPetCnt(), false);
}

bool SignInOpen() {
    const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    return info && info->pCanSignFlag();
}

/// The sign-in calendar, which offers the main-menu gift page when it is closed.
void ShowSignInPage() {
    if (auto* page = UISystem::instance().CreateAndGetUIPage<UIPSignIn>(MetaPages::PAGE_FOLDER)) {
        page->pShowNoticePageOnHide(true);
        page->AnimationShow();
    }
}

}  // namespace

void GSMainMenu::AfterReward() {
    if (SignInOpen()) ShowSignInPage();
    else LogicGiftSystem::instance().ShowGiftPageOnMainMenu(EGiftID::None);
}

void GSMainMenu::ShowPopup(const std::string& statePrev) {
    if (ReceptionMgr::instance().CheckReachedTimeInterval()) {
        ReceptionMgr::instance().SendOutReward(&GSMainMenu::AfterReward);
    } else if (SignInOpen() && statePrev.empty()) {
        ShowSignInPage();
    } else {
        const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
        if (info && !info->pIsFirstInGame()) LogicGiftSystem::instance().ShowGiftPageOnMainMenu(EGiftID::None);
    }
}

void GSMainMenu::OnActivate(const std::string& statePrev) {
    LogicMainMenu& menu = LogicMainMenu::instance();
    menu.DoInit();
    MenuStatePages::ShowTopBar();
    if (MenuStatePages::ShowPage(MenuStatePages::BOTTOM_BAR)) menu.IfBestCpShowTips();
    MenuStatePages::ShowPage(MenuStatePages::SHORTCUT);
    ShowPopup(statePrev);
    AudioSystem::instance().pBGMusic().Play(MAIN_MENU_MUSIC);
    menu.AddGestureListener();
    MenuStatePages::ShowTouchPage();
    ShowPendingFinishTips(menu);
    CountOwnedAchievements();
    LogicVerUpgrade& upgrade = LogicVerUpgrade::instance();
    upgrade.ShowUpgradeDialogByG2CData(upgrade.pG2CData());
    KivoAds* ads = KivoAds::instance();
    if (ads && NetCodeMgr::isInstanceExist() && NetCodeMgr::instance()->CanShowVideoAd()) ads->ShowSmallWindowsAds();
}

void GSMainMenu::OnDeactivate(const std::string& stateNext) {
    LogicMainMenu::instance().DoDestroy(stateNext);
    MenuStatePages::DeletePage(MenuStatePages::BOTTOM_BAR);
    MenuStatePages::HideTouchPage();
    if (KivoAds* ads = KivoAds::instance()) ads->HideSmallWindowsAds();
}
