#include "app/state/GSEndlessChoose.h"

#include "app/menu/LogicMainMenu.h"
#include "app/state/MenuSceneSteps.h"
#include "app/state/MenuStatePages.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "meta/MetaPages.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"
#include "ui_shop/UIPAchievement.h"
#include "ui_shop/UIPDailyTask.h"

void GSEndlessChoose::OnActivate(const std::string& statePrev) {
    MenuStatePages::ShowTopBar();
    // By class name: the endless pages belong to the race pages, which are built on the shell.
    MenuStatePages::ShowPage(CHOOSE_PAGE_CLASS);
    MenuSceneSteps::RebuildAfterRace(statePrev);
    LogicMainMenu::instance().SetUIMainCameraPos(LogicMainMenu::MISSION_LIST_VIEW);
    // Input waits while the screen settles; the race's progress notices come at its end.
    UISystem::pUIBlockOP().Begin(BLOCK_SECONDS, [](const std::any&) { ShowProgressNotices(); });
}

void GSEndlessChoose::OnDeactivate(const std::string& stateNext) { MenuSceneSteps::LeaveMapScreen(stateNext); }

void GSEndlessChoose::ShowProgressNotices() {
    LogicMainMenu& menu = LogicMainMenu::instance();
    const PlayerArchiveInfo* info = PlayerArchiveMgr::isInstanceExist() ? PlayerArchiveMgr::instance().pPlayerArchiveInfo() : nullptr;
    // A new player's first race still has its teaching to come: no pages over it.
    const bool firstInGame = !info || info->pIsFirstInGame();
    UIFloatTips& tips = UISystem::pFloatTips();
    if (menu.pIsFinishAchievement_Tips()) {
        tips.Show_GT("Finish.Achievement.FloatTips");
        // With a task to claim too, the task page opens the achievements once it closes.
        if (!firstInGame && !menu.pIsFinishTask_Tips()) {
            if (auto* page = UISystem::instance().CreateAndGetUIPage<UIPAchievement>(MetaPages::PAGE_FOLDER))
                page->AnimationShow();
            menu.pIsFinishAchievement_Tips(false);
        }
    }
    if (menu.pIsFinishTask_Tips()) {
        tips.Show_GT("Finish.DailyTask.FloatTips");
        if (!firstInGame) {
            if (auto* page = UISystem::instance().CreateAndGetUIPage<UIPDailyTask>(MetaPages::PAGE_FOLDER)) {
                if (menu.pIsFinishAchievement_Tips()) page->setShowAchievementFlag();
                page->ShowWithData();
            }
            menu.pIsFinishTask_Tips(false);
        }
    }
    if (menu.pIsFinishActivity_Tips()) {
        tips.Show_GT("Finish.Activities.FloatTips");
        menu.pIsFinishActivity_Tips(false);
    }
}
