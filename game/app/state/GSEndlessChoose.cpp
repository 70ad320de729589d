#include "app/state/GSEndlessChoose.h"

#include "app/menu/LogicMainMenu.h"
#include "app/state/MenuSceneSteps.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"
#include "app/state/MenuStatePages.h"

void GSEndlessChoose::OnActivate(const std::string& statePrev) {
    MenuStatePages::ShowTopBar();
    // By class name: the endless pages belong to the race pages, which are built on the shell.
    MenuStatePages::ShowPage(CHOOSE_PAGE_CLASS);
    MenuSceneSteps::RebuildAfterRace(statePrev);
    LogicMainMenu::instance().SetUIMainCameraPos(LogicMainMenu::MISSION_LIST_VIEW);
    // Input waits while the screen settles; the race's progress notices come at its end with the menu pages.
    UISystem::pUIBlockOP().Begin(BLOCK_SECONDS);
}

void GSEndlessChoose::OnDeactivate(const std::string& stateNext) { MenuSceneSteps::LeaveMapScreen(stateNext); }
