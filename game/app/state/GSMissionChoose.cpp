#include "app/state/GSMissionChoose.h"

#include "app/menu/LogicMainMenu.h"
#include "app/state/MenuSceneSteps.h"
#include "app/state/MenuStatePages.h"
#include "ui/UIPageCore.h"
#include "ui/UISystem.h"

void GSMissionChoose::OnActivate(const std::string& statePrev) {
    MenuStatePages::ShowTopBar();
    MenuStatePages::ShowPage(MenuStatePages::MISSION_MAP);
    MenuSceneSteps::RebuildAfterRace(statePrev);
    LogicMainMenu::instance().SetUIMainCameraPos(LogicMainMenu::MISSION_LIST_VIEW);
}

void GSMissionChoose::OnDeactivate(const std::string& stateNext) {
    MenuSceneSteps::LeaveMapScreen(stateNext);
    // The map keeps its cells for the next entry; only its object goes inactive.
    if (UIPageCore* map = UISystem::instance().GetUIPage(std::string(MenuStatePages::MISSION_MAP)))
        map->gameObject()->SetActive(false);
}
