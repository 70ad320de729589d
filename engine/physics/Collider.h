#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicMaterial.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderShape;

/// A solid (or, as a trigger, a volume) in the collision world. It follows its object, is in the world
/// while enabled and active, and leaves it without a word when switched off. Colliders without a rigid
/// body are static: they meet only colliders that have one.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// A volume that reports enter and exit instead of contacts; rays pass through it.
    bool isTrigger = false;
    /// Surface values (friction, bounciness); none uses the defaults.
    std::shared_ptr<PhysicMaterial> sharedMaterial;

    /// The rigid body on this object or the nearest ancestor, or none.
    Rigidbody* attachedRigidbody() const;
    /// Whether the world holds the collider now.
    bool IsInWorld() const { return mWorld != nullptr; }
    /// Whether a world point lies inside the collider's solid (an open mesh has no inside).
    bool Contains(Vector3 worldPoint) const;
    /// Whether the two touch without contact or trigger calls (Physics::IgnoreCollision).
    bool Ignores(const Collider* other) const;

protected:
    /// The Bullet shape for a world scale, in the object's frame; none when there is nothing to collide with.
    virtual std::unique_ptr<ColliderShape> BuildShape(Vector3 scale) const = 0;
    /// Build the shape again (a size, centre or mesh changed).
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* mWorld = nullptr;
    std::unique_ptr<ColliderShape> mShape;
    bool mShapeDirty = true;
    // Between OnEnable and OnDisable: a collider without a shape yet joins the world once it has one.
    bool mLive = false;
    // The body it moves with while in the world (set by the world).
    Rigidbody* mBody = nullptr;
    // Registration order: pairs are told in this order, so runs repeat exactly.
    uint64_t mSerial = 0;
    // The transform's world version the world last placed the collider at (none yet: the largest value).
    uint64_t mPlacedVersion = UINT64_MAX;
    // The colliders it touches without a word, each listing this one too, until either goes.
    std::vector<Collider*> mIgnored;

    friend class Physics;
};

}  // namespace engine
