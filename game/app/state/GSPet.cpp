#include "app/state/GSPet.h"

#include "app/menu/LogicMainMenu.h"
#include "app/state/MenuSceneSteps.h"
#include "app/state/MenuStatePages.h"

void GSPet::OnActivate(const std::string&) {
    LogicMainMenu::instance().SetUIMainCameraPos(LogicMainMenu::CHARA_VIEW);
    MenuStatePages::ShowTopBar();
}

void GSPet::OnDeactivate(const std::string& stateNext) { MenuSceneSteps::LeaveGearScreen(stateNext); }
