/*
 * Points the menu camera at the car view, initialises the gun logic and shows its page; leaving
 * runs the shared gear-screen step with the next state's name.
 */
#include "app/state/GSGunChoose.h"

#include "app/menu/LogicMainMenu.h"
#include "app/state/MenuSceneSteps.h"
#include "app/state/MenuStatePages.h"
#include "meta/LogicGunChoose.h"

void GSGunChoose::OnActivate(const std::string& statePrev) {
    MenuSceneSteps::CameraAfterRace(statePrev);
    LogicMainMenu::instance().SetUIMainCameraPos(LogicMainMenu::CAR_VIEW);
    // The logic is initialised before the page that belongs to it is shown.
    LogicGunChoose::instance().InitLogic();
    MenuStatePages::ShowTopBar();
    MenuStatePages::ShowPage(LogicGunChoose::PAGE_NAME);
}

void GSGunChoose::OnDeactivate(const std::string& stateNext) { MenuSceneSteps::LeaveGearScreen(stateNext); }
