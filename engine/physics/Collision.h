#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// One point of a contact, as the receiving side sees it.
struct ContactPoint {
    /// Where the two surfaces touch (between the deepest points of both).
    Vector3 point;
    /// Unit normal pointing from the other collider toward this one.
    Vector3 normal;
    /// Distance between the surfaces: negative while they overlap.
    float separation = 0.0f;
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

/// A contact between two colliders, told to each side with the other side's names.
struct Collision {
    /// The other collider.
    Handle<Collider> collider;
    /// The other collider's object ("Hulan", "PhsRoot", ...).
    Handle<GameObject> gameObject;
    /// The other collider's rigid body, or none.
    Handle<Rigidbody> rigidbody;
    /// The object of the other's rigid body (the vehicle root), or the collider's object without one.
    Handle<GameObject> bodyRoot;
    /// The other body's velocity subtracted from this body's.
    Vector3 relativeVelocity;
    /// At least one point.
    std::vector<ContactPoint> contacts;
};

/// What a component implements, besides Component, to hear of the contacts and triggers of the
/// colliders on its object, or of every collider of its rigid body when it sits on the body's object.
class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    /// The first frame two colliders touch.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// Every later frame they still touch.
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    /// A collider began to overlap a trigger (either side may be the trigger).
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    /// They stopped overlapping. Deactivating or destroying either one says nothing.
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

}  // namespace engine
