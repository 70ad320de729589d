/*
 * Passes straight on to GSRace while being entered, loading the current mission's scene, or an
 * empty scene name without a mission.
 */
#include "app/state/GSReRaceMid.h"

#include "app/state/GSRace.h"
#include "app/state/GameStateMgr.h"
#include "data/config/MissionCfg.h"
#include "race/LogicGame.h"

void GSReRaceMid::OnActivate(const std::string&) {
    const MissionCfg* mission = LogicGame::instance().pCurMissionCfg();
    GameStateMgr::instance().ChangeToGameState(GSRace::STATE_NAME, mission ? mission->mSceneName : std::string());
}
