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

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) { PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore); }

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2); }

}  // namespace engine
