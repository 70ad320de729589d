#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/state/GSBase.h"

/// The registry of game states and the one current state; switches by name, within the loaded scene
/// or through the blank state and a scene load.
class GameStateMgr {
public:
    static GameStateMgr& instance();
    static bool isInstanceExist();

    /// Register the game's states, once at start-up.
    void DoInit();
    /// Forget every state and the current one (tests start over with it).
    void DoTerminate();
    /// Add a state under its name; a name already registered keeps the first.
    void RegisterState(std::unique_ptr<GSBase> state);
    /// The registered state of that name, or null.
    GSBase* GetGameState(const std::string& name) const;
    /// The current state, or null before the first switch.
    GSBase* GetTopActiveGameState() const;
    /// Switch within the loaded scene.
    void ChangeToGameState(const std::string& newGSName);
    /// Load the scene behind the loading page, then enter the state.
    void ChangeToGameState(const std::string& newGSName, const std::string& sceneName);
    /// The registered names in registration order.
    const std::vector<std::string>& RegisteredNames() const { return mOrder; }

private:
    std::map<std::string, std::unique_ptr<GSBase>> m_GameStates;
    std::vector<std::string> mOrder;
    // At most one entry: the current state.
    std::vector<GSBase*> m_GameStatesActive;
};
