#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/ELangType.h"

/// What the race pages need of parts of the game that later steps build: the race logic's steering
/// state, power-ups and tear-down, the gift packs and the menu language; and the race camera's projection.
/// This base keeps the steering state itself, opens no pack and takes the language of the main object; tests and the steps that build the real members install their own.
class RacePageServices {
public:
    /// The prop pack the HUD offers when a power-up runs out.
    static constexpr uint32_t GIFT_PROP = 10013;

    virtual ~RacePageServices() = default;

    /// The installed services (this base until another is installed).
    static RacePageServices& Current();
    /// Install services; none puts the base back.
    static void Install(std::unique_ptr<RacePageServices> services);

    /// The steering mode, 0 tilt or 1 touch (LogicGame::mCtrMode).
    virtual int32_t CtrMode() { return mCtrMode; }
    virtual void CtrMode(int32_t mode) { mCtrMode = mode; }
    /// The race logic's touch axis: read (LogicGame::mAxisH) and written through to the player (pAxisH).
    virtual float AxisH() { return mAxisH; }
    virtual void AxisH(float value) { mAxisH = value; }

    /// The power-ups (LogicGame::TriggerSpeedUp, TriggerInvisible, TriggerInvincible, TriggerMafengwo).
    virtual void TriggerSpeedUp() {}
    virtual void TriggerInvisible(float /*seconds*/) {}
    virtual void TriggerInvincible() {}
    virtual void TriggerMafengwo() {}
    /// Tear the race down (LogicGame::DoDestroy).
    virtual void DestroyRace() {}
    /// The player's own gun while a trial gun is lent (LogicGame::mTrueGunId).
    virtual uint32_t TrueGunId() { return 0; }
    /// Seconds the wave endless mode counted (LogicGame::mGameTimeElapse; nothing writes it).
    virtual float GameTimeElapse() { return 0.0f; }

    /// Open a gift pack's page (LogicGiftSystem::ShowGiftPage); the pack id, 0 when nothing opened.
    virtual uint32_t ShowGiftPage(uint32_t /*pack*/, uint32_t /*followPack*/) { return 0; }
    /// The start-up language the race pages choose their pictures by (LogicMainMenu::mLanguageType).
    virtual ELangType LanguageType();
    /// A world point as the race camera sees it, in screen pixels from the bottom left (CameraMgr::mMainCamera);
    /// false without a camera or behind it.
    virtual bool WorldToScreen(engine::Vector3 world, engine::Vector2& screen);

private:
    int32_t mCtrMode = 0;
    float mAxisH = 0.0f;
};
