#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class GameObject;
class Runtime;

/// The collision world of one runtime (Runtime::Service<PhysicsWorld>()), on Bullet's btCollisionWorld.
/// At the start of every frame with scaled time running it moves the colliders to their objects, finds
/// what touches and tells both sides: contact enter the first frame, stay every later frame, trigger
/// enter and exit. Receivers may switch colliders off or destroy objects while they are told.
class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world of the current runtime.
    static PhysicsWorld& Current();

    /// Move every collider to its object now.
    void SyncTransforms();
    /// One pass of detection and the calls it leads to (the frame runs it before Update).
    void Detect();
    /// The closest hit on the layers of the mask, triggers and solids holding the origin left out.
    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask, RaycastHit* hit);
    /// Colliders in the world.
    size_t ColliderCount() const;
    /// Colliders on these two layers (or both on the one) touch without being told: no contact nor trigger
    /// calls, and no contacts computed for them. Rays still hit both.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void Add(Collider* collider);
    void Remove(Collider* collider);
    /// Take the colliders of an object's subtree out and in again (their rigid body changed).
    void Refresh(GameObject* subtree);
    void OnFrameStart();

    Runtime& mRuntime;
    int mHook = 0;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
