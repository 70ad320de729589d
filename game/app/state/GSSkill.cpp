#include "app/state/GSSkill.h"

#include "app/state/MenuSceneSteps.h"
#include "app/state/MenuStatePages.h"

void GSSkill::OnActivate(const std::string& statePrev) {
    MenuSceneSteps::RebuildAfterRace(statePrev);
    MenuStatePages::ShowTopBar();
}
