#include "app/state/GSGunChoose.h"

#include "app/menu/LogicMainMenu.h"
#include "app/state/MenuSceneSteps.h"

void GSGunChoose::OnActivate(const std::string& statePrev) {
    MenuSceneSteps::CameraAfterRace(statePrev);
    LogicMainMenu::instance().SetUIMainCameraPos(LogicMainMenu::CAR_VIEW);
}

void GSGunChoose::OnDeactivate(const std::string& stateNext) { MenuSceneSteps::LeaveGearScreen(stateNext); }
