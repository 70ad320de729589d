#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision.h"

class NPC;
class SectionBehaviour;

/// The component on a racer's root object that hears the vehicle's contacts and triggers and reports
/// them to its racer: guardrails, racers and the missile by the other collider's name; the player's
/// pick-ups, the waterfall and the track sections, and every racer's pads, slow zones and ramps, by the
/// trigger's tag.
class CarBehaviour : public engine::Component, public engine::CollisionListener {
public:
    static constexpr const char* PICK_EFFECT_PATH = "Effect/GetCoin";
    static constexpr const char* SPLASH_EFFECT_PATH = "Effect/shuihua(screen)";
    /// Seconds before a picked object is shown again.
    static constexpr float PICK_RESHOW_SECONDS = 10.0f;
    static constexpr float PROPBOX_RESHOW_SECONDS = 3.0f;
    static constexpr float HIGH_JUMP_SPEED = 13.5f;

    /// The racer reported to, or null once it is gone.
    std::shared_ptr<NPC> pCar() const { return mCar.lock(); }
    void pCar(const std::shared_ptr<NPC>& car) { mCar = car; }

    /// Show the track sections the player is in and those they name.
    void UpdateSections();
    /// A hidden pick-up's time is up: its object shows again, when the collider still lives.
    static void OnBlockOPPropBoxActive(const std::any& userData);

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    std::weak_ptr<NPC> mCar;
    /// Bits 1, 2 and 4 for contacts with "Ground001", "Ground002" and "Ground003"; nothing reads them.
    int32_t mGroundEnter = 0;
    /// The sections whose trigger the player's car is in.
    std::vector<engine::Handle<SectionBehaviour>> mStayInSections;

protected:
    bool WantsFrameCallbacks() const override { return false; }

private:
    void OnPlayerTrigger(engine::Collider* other, NPC& car);
    /// Hide the picked object and show it again after the seconds.
    void HideForAWhile(engine::Collider* other, float seconds);
    void ShowPickEffect(NPC& car);
};
