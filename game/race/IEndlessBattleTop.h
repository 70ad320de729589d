#pragma once

/// The wave mode's battle HUD as the endless logic reaches it: UIPEndlessBattleTop of the dormant endless
/// pages implements it; the endless logic finds the page by class name.
class IEndlessBattleTop {
public:
    virtual ~IEndlessBattleTop() = default;

    /// Pause the wave battle on the HUD.
    virtual void PauseEndlessBattle() = 0;
};
