#pragma once

#include <array>

#include "app/state/GSBase.h"

/// Registered for the endless race, never entered: endless races run in GSRace.
class GSEndlessMode : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSEndlessMode";
    static constexpr const char* NEXT_TIPS_PAGE = "UIPEndlessNextTips";
    /// The race pages removed on leaving, each when it exists.
    static constexpr std::array<const char*, 6> RACE_PAGES = {"UIPEndlessBattleTop", "UIPWarning", "UIPWarningLowHP",
                                                              "UIPMissionStart",     "UIPTimeUp",  "UIPMissionTip"};
    GSEndlessMode() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;
    void OnDeactivate(const std::string& stateNext) override;
};
