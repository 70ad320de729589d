#pragma once

#include <cstdint>
#include <string>

#include "app/state/GSBase.h"

/// Every race, mission or endless, in its own scene: the HUD, the race logic's set-up and the race music.
class GSRace : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSRace";
    /// What the menu screens play when entered straight from a race.
    static constexpr const char* MENU_MUSIC_AFTER_RACE = "menu_bgm";
    static constexpr const char* HUD_PAGE_CLASS = "UIPRaceMenu";
    GSRace() : GSBase(STATE_NAME) {}

    /// The race track of a mission: by the mission id modulo 10.
    static std::string TrackOfMission(uint32_t missionId);

    void OnActivate(const std::string& statePrev) override;
    void OnDeactivate(const std::string& stateNext) override;
};
