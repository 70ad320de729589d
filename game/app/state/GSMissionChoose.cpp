#include "app/state/GSMissionChoose.h"

#include "app/menu/LogicMainMenu.h"
#include "app/state/MenuSceneSteps.h"
#include "app/state/MenuStatePages.h"

void GSMissionChoose::OnActivate(const std::string& statePrev) {
    MenuStatePages::ShowTopBar();
    MenuSceneSteps::RebuildAfterRace(statePrev);
    LogicMainMenu::instance().SetUIMainCameraPos(LogicMainMenu::MISSION_LIST_VIEW);
}

void GSMissionChoose::OnDeactivate(const std::string& stateNext) { MenuSceneSteps::LeaveMapScreen(stateNext); }
