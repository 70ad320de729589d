/*
 * Points the menu camera at the character view and shows the top bar, the choose page and the
 * touch page, with an extra camera reset when the player comes from a race. Leaving runs the
 * shared gear-screen step and hides the touch page.
 */
#include "app/state/GSCharacterChoose.h"

#include "app/menu/LogicMainMenu.h"
#include "app/state/GSRace.h"
#include "app/state/MenuSceneSteps.h"
#include "race/CameraMgr.h"
#include "app/state/MenuStatePages.h"
#include "meta/LogicCharacterChoose.h"

void GSCharacterChoose::OnActivate(const std::string& statePrev) {
    MenuSceneSteps::CameraAfterRace(statePrev);
    if (statePrev == GSRace::STATE_NAME) {
        // The race camera keeps its other parameters and goes back to the menus' field of view.
        float smooth = 0.0f, maxSpeed = 0.0f, height = 0.0f, distance = 0.0f, lookOffset = 0.0f, fov = 0.0f;
        CameraMgr& camera = CameraMgr::instance();
        // GetParam fills all six locals by reference. SetParam takes the whole set, so the five
        // kept values have to be read first.
        camera.GetParam(smooth, maxSpeed, height, distance, lookOffset, fov);
        camera.SetParam(smooth, maxSpeed, height, distance, lookOffset, LogicMainMenu::DEFAULT_FOV);
    }
    LogicMainMenu::instance().SetUIMainCameraPos(LogicMainMenu::CHARA_VIEW);
    MenuStatePages::ShowTopBar();
    MenuStatePages::ShowPage(LogicCharacterChoose::PAGE_NAME);
    MenuStatePages::ShowTouchPage();
}

void GSCharacterChoose::OnDeactivate(const std::string& stateNext) {
    MenuSceneSteps::LeaveGearScreen(stateNext);
    MenuStatePages::HideTouchPage();
}
