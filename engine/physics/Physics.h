#pragma once

#include <cstdint>
#include <limits>

#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// Queries of the current runtime's collision world.
class Physics {
public:
    /// Every layer but 2 ("Ignore Raycast").
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);
    static constexpr int32_t AllLayers = -1;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    /// The closest hit along the ray on the mask's layers. Triggers are not hit, nor are solids that hold
    /// the origin; the normal faces the origin.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int32_t layerMask = DefaultRaycastLayers);
    /// Whether the ray hits anything, as above.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers);
    /// Move every collider to its object now (the frame does it before detection).
    static void SyncTransforms();
    /// Colliders on these two layers touch without contact or trigger calls (rays still hit both).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    /// These two colliders touch without contact or trigger calls (rays still hit both), until either goes.
    static void IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* collider1, const Collider* collider2);
};

}  // namespace engine
