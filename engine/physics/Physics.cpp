#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace engine
