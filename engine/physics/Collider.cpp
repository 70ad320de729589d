/*
 * Keeps a collider's place in the physics world in step with its component's life, and answers
 * questions about its body and its solid. OnEnable and OnDisable set mLive and add or remove the
 * collider, while ShapeChanged and a new parent take it out and add it again. A null mWorld means
 * there is no world to leave, so removal is skipped.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
std::atomic<uint64_t> gSerial{0};
}  // namespace

Collider::Collider() : mSerial(++gSerial) {}

Collider::~Collider() {
    if (mWorld) mWorld->Remove(this);
    for (Collider* other : mIgnored) std::erase(other->mIgnored, this);
}

bool Collider::Ignores(const Collider* other) const {
    // Both lists hold the pair: the shorter is searched (a volume may list every car on the track).
    const Collider* self = this;
    // Both pointers swap, so the search is then for this in the other's list: with 200 entries
    // here and 3 there, at most 3 are looked at.
    if (other->mIgnored.size() < mIgnored.size()) std::swap(self, other);
    return std::find(self->mIgnored.begin(), self->mIgnored.end(), other) != self->mIgnored.end();
}

Rigidbody* Collider::attachedRigidbody() const {
    for (GameObject* o = gameObject(); o; o = o->Parent())
        for (Rigidbody* body : o->GetComponents<Rigidbody>())
            if (body->mLive) return body;
    return nullptr;
}

bool Collider::Contains(Vector3 worldPoint) const {
    if (!mShape) return false;
    btVector3 local = (ColliderShape::PlaceOf(*transform()) * mShape->offset).invXform(btVector3(worldPoint.x, worldPoint.y, worldPoint.z));
    return mShape->InsideAny(local);
}

void Collider::ShapeChanged() {
    mShapeDirty = true;
    if (!mLive) return;
    // A live collider that is in no world goes to the current one.
    PhysicsWorld& world = mWorld ? *mWorld : PhysicsWorld::Current();
    world.Remove(this);
    world.Add(this);
}

void Collider::OnEnable() {
    mLive = true;
    PhysicsWorld::Current().Add(this);
}

void Collider::OnDisable() {
    mLive = false;
    if (mWorld) mWorld->Remove(this);
}

void Collider::OnTransformParentChanged() {
    if (PhysicsWorld* world = mWorld) {
        world->Remove(this);
        world->Add(this);
    }
}

}  // namespace engine
