/*
 * Enters the main menu through a table of replaceable steps and tears it down on leaving.
 * OnActivate gets the table from CurrentSteps, which builds the default one when none is set, and
 * calls the steps in a fixed order. The achievement count has to run before the finish tips,
 * because both work on the same pending flag in LogicMainMenu. The pop-up step picks one of
 * reward, sign-in page and gift page, and the reward leads on to one of the other two through
 * AfterReward.
 */
#include "app/state/GSMainMenu.h"

#include <utility>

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

// Empty until the first entry or a SetSteps call fills it; it then serves every later entry.
std::optional<GSMainMenu::Steps> gSteps;

const GSMainMenu::Steps& CurrentSteps() {
    if (!gSteps) gSteps = GSMainMenu::DefaultSteps();
    return *gSteps;
}

template <typename F, typename... A>
void Call(const F& f, A&&... args) {
    // An unset step is skipped, so a replacement table may fill in just the steps it needs.
    if (f) f(std::forward<A>(args)...);
}

bool SignInOpen() {
    const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    // Without an archive record no claim counts as open.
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

// Runs as the callback of SendOutReward. Unlike ShowPopup it looks at neither the previous state
// nor the first-game flag.
void GSMainMenu::AfterReward() {
    if (SignInOpen()) ShowSignInPage();
    else LogicGiftSystem::instance().ShowGiftPageOnMainMenu(EGiftID::None);
}

void GSMainMenu::ShowPopup(const std::string& statePrev) {
    // The first matching branch wins. A due reward comes before an open sign-in claim, and a claim
    // still open on a later entry, say from "GSRace", falls through to the gift page.
    if (ReceptionMgr::instance().CheckReachedTimeInterval()) {
        ReceptionMgr::instance().SendOutReward(&GSMainMenu::AfterReward);
    } else if (SignInOpen() && statePrev.empty()) {
        ShowSignInPage();
    } else {
        const PlayerArchiveInfo* info = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
        if (info && !info->pIsFirstInGame()) LogicGiftSystem::instance().ShowGiftPageOnMainMenu(EGiftID::None);
    }
}

void GSMainMenu::CountOwnedAchievements() {
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    // The star and mission totals come from the archive, so nothing is counted before a record
    // exists.
    if (!archive.pPlayerArchiveInfo()) return;
    // Each count would show a tip still pending from a race again; it shows once, in its place among the tips.
    LogicMainMenu& menu = LogicMainMenu::instance();
    const bool pending = menu.pIsFinishAchievement_Tips();
    menu.pIsFinishAchievement_Tips(false);
    LogicAchievement& achievements = LogicAchievement::instance();
    achievements.CheckAndFinishAchievement(EAchievementType::GunCnt, LogicGunChoose::instance().GetGunCnt(), true);
    achievements.CheckAndFinishAchievement(EAchievementType::CharaCnt, LogicCharacterChoose::instance().GetCharacterCnt(), true);
    achievements.CheckAndFinishAchievement(EAchievementType::StarCnt, archive.GetGotAllStarCnt(), true);
    achievements.CheckAndFinishAchievement(EAchievementType::PetCnt, LogicPet::instance().GetPetCnt(), true);
    achievements.CheckAndFinishAchievement(EAchievementType::FinishMission, archive.GetNearestMissionId(), true);
    // Only true is written back. If nothing was pending, a flag raised during the counts is left
    // as it is for ShowFinishTips.
    if (pending) menu.pIsFinishAchievement_Tips(true);
}

void GSMainMenu::ShowFinishTips() {
    LogicMainMenu& menu = LogicMainMenu::instance();
    // Each flag is cleared right after its tip, so the next entry does not show the same tip
    // again.
    if (menu.pIsFinishTask_Tips()) {
        UISystem::pFloatTips().Show_GT("Finish.DailyTask.FloatTips");
        menu.pIsFinishTask_Tips(false);
    }
    if (menu.pIsFinishAchievement_Tips()) {
        UISystem::pFloatTips().Show_GT("Finish.Achievement.FloatTips");
        menu.pIsFinishAchievement_Tips(false);
    }
    if (menu.pIsFinishActivity_Tips()) {
        UISystem::pFloatTips().Show_GT("Finish.Activities.FloatTips");
        menu.pIsFinishActivity_Tips(false);
    }
}

void GSMainMenu::OnBlockOPPlayWelcomeVoice(const std::any&) {
    AudioSystem::instance().pSound().PlayGameSound(WELCOME_VOICE);
}

GSMainMenu::Steps GSMainMenu::DefaultSteps() {
    Steps s;
    s.initScenery = [] { LogicMainMenu::instance().DoInit(); };
    s.showTopBar = [] { MenuStatePages::ShowTopBar(); };
    s.showBottomBar = [] {
        // The pairing hint is asked for only when the bottom bar was really shown.
        if (MenuStatePages::ShowPage(MenuStatePages::BOTTOM_BAR)) LogicMainMenu::instance().IfBestCpShowTips();
    };
    s.countAchievements = &GSMainMenu::CountOwnedAchievements;
    s.showShortcut = [] { MenuStatePages::ShowPage(MenuStatePages::SHORTCUT); };
    s.showPopup = &GSMainMenu::ShowPopup;
    s.playMusic = [] { AudioSystem::instance().pBGMusic().Play(MAIN_MENU_MUSIC); };
    s.addGestureListener = [] { LogicMainMenu::instance().AddGestureListener(); };
    s.showFinishTips = &GSMainMenu::ShowFinishTips;
    s.showUpgradeDialog = [] {
        LogicVerUpgrade& upgrade = LogicVerUpgrade::instance();
        upgrade.ShowUpgradeDialogByG2CData(upgrade.pG2CData());
    };
    // The empty name passes the first-entry check inside BeginNewbieGuides; OnActivate has already
    // made the same check before calling this step.
    s.runNewbieGuides = [] { GSMainMenu::BeginNewbieGuides({}); };
    s.showSmallWindowAd = [] {
        // The order matters: NetCodeMgr is asked for its answer only once it is known to exist.
        KivoAds* ads = KivoAds::instance();
        if (ads && NetCodeMgr::isInstanceExist() && NetCodeMgr::instance()->CanShowVideoAd()) ads->ShowSmallWindowsAds();
    };
    s.showTouchPage = [] { MenuStatePages::ShowTouchPage(); };
    return s;
}

// Passing an empty optional makes the next entry build the default steps again.
void GSMainMenu::SetSteps(std::optional<Steps> steps) { gSteps = std::move(steps); }

void GSMainMenu::OnActivate(const std::string& statePrev) {
    // The reference points into gSteps, so a step must not call SetSteps while this method is
    // still running.
    const Steps& s = CurrentSteps();
    Call(s.initScenery);
    Call(s.showTopBar);
    Call(s.showBottomBar);
    Call(s.countAchievements);
    Call(s.showShortcut);
    Call(s.showPopup, statePrev);
    Call(s.playMusic);
    Call(s.addGestureListener);
    Call(s.showFinishTips);
    Call(s.showUpgradeDialog);
    // A later entry never starts a guide.
    if (statePrev.empty()) Call(s.runNewbieGuides);
    Call(s.showSmallWindowAd);
    Call(s.showTouchPage);
}

void GSMainMenu::OnDeactivate(const std::string& stateNext) {
    // The scenery is told the next state, so what it tears down can depend on the destination.
    LogicMainMenu::instance().DoDestroy(stateNext);
    MenuStatePages::DeletePage(MenuStatePages::BOTTOM_BAR);
    MenuStatePages::HideTouchPage();
    if (KivoAds* ads = KivoAds::instance()) ads->HideSmallWindowsAds();
}
