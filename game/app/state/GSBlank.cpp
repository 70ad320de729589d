/*
 * Entering hands the stored destination scene and state names to SceneMgr.
 */
#include "app/state/GSBlank.h"

#include "app/state/SceneMgr.h"

void GSBlank::OnActivate(const std::string&) { SceneMgr::instance().ChangeToScene(mDstSceneName, mDstGSName); }
