#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The body a collider belongs to. Nothing is simulated: the game moves its bodies by their transforms,
/// and a body only marks its colliders as moving, so that they meet static colliders and each other.
class Rigidbody : public Component {
public:
    /// Frozen axes, as flags.
    enum Constraints : int32_t {
        None = 0,
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezeRotationX = 16,
        FreezeRotationY = 32,
        FreezeRotationZ = 64,
        FreezePosition = 14,
        FreezeRotation = 112,
        FreezeAll = 126,
    };

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    /// Constraints flags.
    int32_t constraints = None;
    /// Kept as set; read back by the game, zeroed on resets.
    Vector3 velocity;
    Vector3 angularVelocity;

    /// Whether every rotation axis is frozen; setting it freezes or frees all three.
    bool FreezeRotationAll() const { return (constraints & FreezeRotation) == FreezeRotation; }
    void SetFreezeRotationAll(bool freeze);
    /// The body's place is its transform's.
    Vector3 Position() const;
    /// Accepted for callers; with no dynamics a force changes nothing.
    void AddForce(Vector3 /*force*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    friend class Collider;
    // Between OnEnable and OnDisable: only then does it carry colliders.
    bool mLive = false;
};

}  // namespace engine
