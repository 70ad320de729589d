#pragma once

#include <cstdint>
#include <memory>

/// What the race pages need of parts of the game that later steps build: the race logic's power-ups. This
/// base does nothing (a power-up fires nothing); tests and the steps that build the real members install
/// their own.
class RacePageServices {
public:
    virtual ~RacePageServices() = default;

    /// The installed services (this base until another is installed).
    static RacePageServices& Current();
    /// Install services; none puts the base back.
    static void Install(std::unique_ptr<RacePageServices> services);

    /// The power-ups (LogicGame::TriggerSpeedUp, TriggerInvisible, TriggerInvincible, TriggerMafengwo).
    virtual void TriggerSpeedUp() {}
    virtual void TriggerInvisible(float /*seconds*/) {}
    virtual void TriggerInvincible() {}
    virtual void TriggerMafengwo() {}
};
