/*
 * Shows the pet page under the character view and, when a mission is waiting in
 * LogicMissionChoose, goes straight on to the pet list.
 */
#include "app/state/GSPet.h"

#include "app/menu/LogicMainMenu.h"
#include "app/menu/LogicMissionChoose.h"
#include "app/state/MenuSceneSteps.h"
#include "app/state/MenuStatePages.h"
#include "meta/LogicPet.h"
#include "meta/MetaHooks.h"

void GSPet::OnActivate(const std::string&) {
    LogicMainMenu::instance().SetUIMainCameraPos(LogicMainMenu::CHARA_VIEW);
    MenuStatePages::ShowTopBar();
    // The hook below acts on the pet page, so entry stops when that page could not be shown.
    if (!MenuStatePages::ShowPage(LogicPet::PAGE_NAME)) return;
    // From a mission's info panel the list opens at once.
    if (LogicMissionChoose::instance().pReadyInfoMissioinId() != 0) MetaHooks::Current().mUIPPetGoToPetUI();
}

void GSPet::OnDeactivate(const std::string& stateNext) { MenuSceneSteps::LeaveGearScreen(stateNext); }
