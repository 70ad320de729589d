#pragma once

#include <cstdint>

#include "app/state/GSBase.h"

/// The mission map.
class GSMissionChoose : public GSBase {
public:
    static constexpr const char* STATE_NAME = "GSMissionChoose";
    static constexpr const char* NEW_FUNCTION_PAGE = "UIPGetNewFunction";
    GSMissionChoose() : GSBase(STATE_NAME) {}

    void OnActivate(const std::string& statePrev) override;
    void OnDeactivate(const std::string& stateNext) override;

    /// Whether an interstitial follows a race of the mission: not below the minimum mission id, fewer shown in
    /// this run than the count allows, and a draw from 0 to 99 (the engine's random source, drawn only when
    /// the other two allow) below the odds in percent.
    static bool InterstitialDue(uint32_t missionId, int32_t shownThisRun, int32_t maxCount, int32_t oddsPercent,
                                int32_t minMissionId);
    /// Back from a race of a mission: an interstitial by the server's switches, its answer ignored.
    static void ShowInterstitialAfterRace(const std::string& statePrev);
};
