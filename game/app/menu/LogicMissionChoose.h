#pragma once

#include <cstdint>
#include <string>

#include "data/ItemInfo.h"

/// The logic behind the mission map: the missions the map reopens after the gear screens or a race result,
/// the unlock offer, the animated jumps to the main menu, the gear screens and into a race, and Back.
class LogicMissionChoose {
public:
    static LogicMissionChoose& instance();
    static bool isInstanceExist();

    /// The offer to unlock every mission, for a locked mission; nothing without one.
    void ShowBuyMissionUnlock(const ItemInfoPtr& missionInfo);
    /// Back on the mission map: close the info page or the unlock offer, else go to the main menu.
    void Return();
    void AnimationJumpToMainMenu();
    void AnimationJumpToGunChoose();
    void AnimationJumpToCharChoose();
    void AnimationJumpToPetChoose();
    /// Hand the mission to the race logic and load its scene into the race.
    void AnimationJumpToMissionBattle(const ItemInfoPtr& missionInfo);

    /// The mission whose info page the player left for a gear screen; 0 for none.
    uint32_t pReadyInfoMissioinId() const { return mReadyInfoMissioinId; }
    void pReadyInfoMissioinId(uint32_t value) { mReadyInfoMissioinId = value; }
    /// The mission the map opens next; 0 for none.
    uint32_t pGotoNextMissioinId() const { return mGotoNextMissioinId; }
    void pGotoNextMissioinId(uint32_t value) { mGotoNextMissioinId = value; }

    /// The price shown on the unlock offer.
    static constexpr uint32_t UNLOCK_ALL_PRICE = 500;

    uint32_t mReadyInfoMissioinId = 0;
    uint32_t mGotoNextMissioinId = 0;

private:
    /// Hide the mission map, the top bar and the info page, each when it is shown.
    void AnimationHideUI();
    void AnimationJumpTo(const char* stateName);
};
