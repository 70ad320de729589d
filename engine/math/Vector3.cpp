/*
 * Turns one vector toward another by a limited angle while its length changes separately.
 * Direction and length are split, stepped on their own and multiplied together at the end.
 */
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta) {
    float currentLength = current.Magnitude();
    float targetLength = target.Magnitude();
    if (currentLength <= 1e-6f || targetLength <= 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 from = current / currentLength;
    Vector3 to = target / targetLength;
    float angle = std::acos(std::clamp(Dot(from, to), -1.0f, 1.0f));
    float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    if (angle <= maxRadians) return to * length;
    Vector3 axis = Cross(from, to);
    // Opposite directions: any axis at right angles turns one into the other; about the vertical if it can.
    if (axis.SqrMagnitude() < 1e-12f) {
        // Up is no use when from is nearly vertical, since removing its part along from would
        // leave almost nothing.
        Vector3 candidate = std::fabs(from.y) < 0.99f ? Up() : Right();
        axis = candidate - from * Dot(from, candidate);
    }
    axis = axis.Normalized();
    // Rodrigues' rotation formula; its third term drops out because axis is perpendicular to from.
    return (from * std::cos(maxRadians) + Cross(axis, from) * std::sin(maxRadians)) * length;
}

}  // namespace engine
