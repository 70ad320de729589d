#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class NPC;

/// The speed lines in front of the screen camera: every particle system under it bursts once each time
/// the player's shown speed rises through mSpeedFloor.
class SpeedBillboard : public engine::Component {
public:
    /// Set the racer watched; nothing calls it (the player is taken every frame).
    void Initialize(const std::shared_ptr<NPC>& craft) { mCraft = craft; }
    /// The offset from the screen camera's near plane.
    engine::Vector3 CalculateOffset() const { return mOffset; }

    /// Nothing reads it.
    float mParticleFloor = 0.0f;
    /// Half of it, cut to a whole number, is the burst of each particle system.
    float mParticleCeiling = 15.0f;
    /// The shown speed the burst is at.
    float mSpeedFloor = 200.0f;
    /// Nothing reads it.
    float mSpeedCeiling = 380.0f;
    engine::Vector3 mOffset;
    engine::Handle<engine::Transform> mTrans;
    std::weak_ptr<NPC> mCraft;
    /// The point it last looked at: the screen camera at the object's own height.
    engine::Vector3 mPos;
    /// The shown speed of the last frame.
    float mPreSpeed = 0.0f;

protected:
    void Start() override;
    void Update() override;

private:
    // The particle systems of a burst, gathered into a list kept from burst to burst.
    std::vector<engine::Component*> mLines;
};
