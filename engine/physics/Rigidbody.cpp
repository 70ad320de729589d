/*
 * The live flag is set before the physics world re-adds the subtree's colliders, so that they go
 * back in under the body's new state.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::SetFreezeRotationAll(bool freeze) {
    constraints = freeze ? (constraints | FreezeRotation) : (constraints & ~FreezeRotation);
}

Vector3 Rigidbody::Position() const { return transform()->Position(); }

void Rigidbody::OnEnable() {
    mLive = true;
    PhysicsWorld::Current().Refresh(gameObject());
}

void Rigidbody::OnDisable() {
    mLive = false;
    PhysicsWorld::Current().Refresh(gameObject());
}

}  // namespace engine
