#pragma once

#include <cstdint>

/// The race HUD as the race logic and the racers drive it (UIPRaceMenu, in the race pages above the
/// race, implements it and puts itself in LogicGame::mUIPage). Every operation does nothing here, so a
/// page or a test fake overrides only what it shows.
class IRaceMenu {
public:
    virtual ~IRaceMenu() = default;

    /// Lap-time text: t with two decimals and " s".
    virtual void RefreshLapTimeUI(float /*t*/) {}
    /// Lap text: the lap followed by the total.
    virtual void RefreshLapCntUI(int32_t /*lap*/) {}
    /// The last-lap banner.
    virtual void ShowLastRoundTips() {}
    /// The wrong-way flag.
    virtual void ShowWrongSideFlag() {}
    virtual void HideWrongSideFlag() {}
};
