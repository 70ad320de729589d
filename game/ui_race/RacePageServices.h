#pragma once

#include <cstdint>
#include <memory>

/// What the race pages need of parts of the game that later steps build: the race logic's power-ups and
/// the gift packs. This base does nothing (a power-up fires nothing, no pack opens); tests and the steps
/// that build the real members install their own.
class RacePageServices {
public:
    /// The prop pack the HUD offers when a power-up runs out.
    static constexpr uint32_t GIFT_PROP = 10013;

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
    /// Open a gift pack's page (LogicGiftSystem::ShowGiftPage); the pack id, 0 when nothing opened.
    virtual uint32_t ShowGiftPage(uint32_t /*pack*/, uint32_t /*followPack*/) { return 0; }
};
