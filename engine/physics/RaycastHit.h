#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// The closest hit of a ray.
struct RaycastHit {
    Vector3 point;
    /// Unit surface normal, facing the ray's origin.
    Vector3 normal;
    /// From the origin to the point.
    float distance = 0.0f;
    Collider* collider = nullptr;
    /// The collider's object and transform.
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    /// The collider's rigid body, or none.
    Rigidbody* rigidbody = nullptr;
};

}  // namespace engine
