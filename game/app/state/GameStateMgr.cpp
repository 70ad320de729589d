/*
 * Owns the game states by name and moves the one current state between them. A switch within the
 * scene takes the old state off, tells it the destination, then activates the new one with the
 * name of the state before. A switch with a scene stores the destination in the blank state and
 * enters that; SceneMgr later enters the real destination by name. DoInit has to run first, since
 * an unregistered name is refused.
 */
#include "app/state/GameStateMgr.h"

#include "app/state/GSBlank.h"
#include "app/state/GSCharacterChoose.h"
#include "app/state/GSEndlessChoose.h"
#include "app/state/GSEndlessMode.h"
#include "app/state/GSGunChoose.h"
#include "app/state/GSMainMenu.h"
#include "app/state/GSMissionChoose.h"
#include "app/state/GSPet.h"
#include "app/state/GSRace.h"
#include "app/state/GSReRaceMid.h"
#include "app/state/GSSkill.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "foundation/ConvertHelper.h"
#include "foundation/Singleton.h"

GameStateMgr& GameStateMgr::instance() { return Singleton<GameStateMgr>::Instance(); }

bool GameStateMgr::isInstanceExist() { return Singleton<GameStateMgr>::IsLoadInstance(); }

void GameStateMgr::DoInit() {
    RegisterState(std::make_unique<GSBlank>());
    RegisterState(std::make_unique<GSMainMenu>());
    RegisterState(std::make_unique<GSCharacterChoose>());
    RegisterState(std::make_unique<GSEndlessChoose>());
    RegisterState(std::make_unique<GSEndlessMode>());
    RegisterState(std::make_unique<GSPet>());
    RegisterState(std::make_unique<GSSkill>());
    RegisterState(std::make_unique<GSMissionChoose>());
    RegisterState(std::make_unique<GSGunChoose>());
    RegisterState(std::make_unique<GSRace>());
    RegisterState(std::make_unique<GSReRaceMid>());
}

void GameStateMgr::DoTerminate() {
    // The active list holds raw pointers into m_GameStates, so it is emptied before the owners go.
    // The current state gets no OnDeactivate.
    m_GameStatesActive.clear();
    m_GameStates.clear();
    mOrder.clear();
}

void GameStateMgr::RegisterState(std::unique_ptr<GSBase> state) {
    if (!state || m_GameStates.count(state->name())) return;
    mOrder.push_back(state->name());
    // The name is read before the pointer moves, whatever the order of the arguments: std::move
    // only casts, and the move happens inside emplace.
    m_GameStates.emplace(state->name(), std::move(state));
}

GSBase* GameStateMgr::GetGameState(const std::string& name) const {
    auto it = m_GameStates.find(name);
    return it == m_GameStates.end() ? nullptr : it->second.get();
}

GSBase* GameStateMgr::GetTopActiveGameState() const {
    return m_GameStatesActive.empty() ? nullptr : m_GameStatesActive.back();
}

void GameStateMgr::ChangeToGameState(const std::string& newGSName) {
    // Looked up before anything is popped, so an unknown name leaves the current state active.
    GSBase* next = GetGameState(newGSName);
    if (!next) {
        engine::Log::Error("GameStateMgr: no game state named \"" + newGSName + "\"; staying where we are");
        return;
    }
    // The cast is unchecked: only a GSBlank may be registered under this name.
    auto* blank = static_cast<GSBlank*>(GetGameState(GSBlank::STATE_NAME));
    std::string prev;
    if (GSBase* current = GetTopActiveGameState()) {
        m_GameStatesActive.pop_back();
        // A state left for a scene switch learns the real destination, never the blank state.
        std::string told = (newGSName == GSBlank::STATE_NAME && blank) ? blank->mDstGSName : newGSName;
        current->OnDeactivate(told);
        // The blank state stands in for the state it replaced. Going GSRace, GSBlank, GSSkill, the
        // blank state keeps "GSRace" as its previous name and GSSkill is told "GSRace", which
        // MenuSceneSteps::RebuildAfterRace needs to recognise a return from a race.
        prev = (current->name() == GSBlank::STATE_NAME) ? current->prevName() : current->name();
    }
    m_GameStatesActive.push_back(next);
    next->prevName(prev);
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    engine::Log::Info("game state " + newGSName + " in scene " + (scene ? scene->Name() : std::string("-")) + " at " +
                      KivoUtility::ConvertHelper::FloatToString(engine::Time::UnscaledTime()) + " s");
    // Kept last: the new state may switch again from inside this call, as GSReRaceMid does, so it
    // must already be current and know its previous state.
    next->OnActivate(prev);
}

void GameStateMgr::ChangeToGameState(const std::string& newGSName, const std::string& sceneName) {
    auto* blank = static_cast<GSBlank*>(GetGameState(GSBlank::STATE_NAME));
    if (!blank) {
        engine::Log::Error("GameStateMgr: no blank state to switch scenes with");
        return;
    }
    // Checked up front: the switch would otherwise end in the blank state for good.
    if (!GetGameState(newGSName)) {
        engine::Log::Error("GameStateMgr: no game state named \"" + newGSName + "\"; the scene \"" + sceneName +
                           "\" is not loaded");
        return;
    }
    // Both are set before the switch, which reads mDstGSName to tell the state being left where it
    // goes.
    blank->mDstGSName = newGSName;
    blank->mDstSceneName = sceneName;
    ChangeToGameState(GSBlank::STATE_NAME);
}
