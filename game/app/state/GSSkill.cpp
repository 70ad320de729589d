/*
 * Entering rebuilds the menu scenery if a race came before, then shows the top bar and the skill
 * page.
 */
#include "app/state/GSSkill.h"

#include "app/state/MenuSceneSteps.h"
#include "app/state/MenuStatePages.h"
#include "meta/LogicSkill.h"

void GSSkill::OnActivate(const std::string& statePrev) {
    MenuSceneSteps::RebuildAfterRace(statePrev);
    MenuStatePages::ShowTopBar();
    MenuStatePages::ShowPage(LogicSkill::PAGE_NAME);
}
