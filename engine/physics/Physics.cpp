/*
 * Forwards rays, syncing and layer rules to the current runtime's PhysicsWorld. Ignored pairs are
 * kept in the two colliders instead, where the world's dispatcher asks for them through Ignores.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, &hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask) {
    // With a null hit the world skips filling in the details and just answers yes or no.
    return PhysicsWorld::Current().Raycast(origin, direction, maxDistance, layerMask, nullptr);
}

void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

// The world wraps layer numbers to 0..31, so layer 33 counts as layer 1.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) { PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore); }

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) { return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2); }

void Physics::IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore) {
    if (!collider1 || !collider2 || collider1 == collider2 || ignore == collider1->Ignores(collider2)) return;
    // Both lists change together, because Ignores is asked of just one collider and either may
    // come first in a pair.
    if (ignore) {
        collider1->mIgnored.push_back(collider2);
        collider2->mIgnored.push_back(collider1);
    } else {
        std::erase(collider1->mIgnored, collider2);
        std::erase(collider2->mIgnored, collider1);
    }
}

bool Physics::GetIgnoreCollision(const Collider* collider1, const Collider* collider2) {
    return collider1 && collider2 && collider1->Ignores(collider2);
}

}  // namespace engine
