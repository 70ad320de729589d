#include "app/state/GSSkill.h"

#include "app/state/MenuSceneSteps.h"

void GSSkill::OnActivate(const std::string& statePrev) { MenuSceneSteps::RebuildAfterRace(statePrev); }
