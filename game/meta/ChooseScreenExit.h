#pragma once

#include <functional>
#include <initializer_list>

#include "ui/UIBlockOP.h"

/// Leaving a choose screen: Back held off, the screen's pages hidden with their animation, a 0.3 s block of
/// input, then Back on again and the switch of the game state within the loaded scene.
class ChooseScreenExit {
public:
    static constexpr float BLOCK_SECONDS = 0.3f;
    static constexpr const char* MISSION_CHOOSE = "GSMissionChoose";
    static constexpr const char* MAIN_MENU = "GSMainMenu";

    /// Whether the mission map holds a ready mission (the player came from a mission's info panel).
    static bool HasReadyMission();
    /// Back off until the state switch.
    static void HoldBack();
    /// Hide the live pages of these classes, only those shown when onlyVisible.
    static void HidePages(std::initializer_list<const char*> classNames, bool onlyVisible);
    /// The block, whose end runs finish.
    static void BeginBlock(UIBlockOP::OnBlockOPFinish finish);
    /// The whole jump: Back off, the pages hidden, the block ending in finish.
    static void Leave(const std::function<void()>& hidePages, UIBlockOP::OnBlockOPFinish finish);
    /// The block's end: Back on and the switch to the state.
    static void Arrive(const char* stateName);
};
