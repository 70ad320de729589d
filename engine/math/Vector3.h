/*
 * Provides the 3D vector type used for positions, directions and scales, with its arithmetic,
 * projections, angles and limited steps. Methods that divide by a length test for tiny or zero
 * vectors first and return a defined value, while the plain division operator does not. Angle and
 * SignedAngle work in degrees, but RotateTowards takes radians.
 */
#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

/// A 3D vector of floats; the engine's space is left-handed with y up and z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected, with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vector3& o) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Returns exactly zero for lengths up to 1e-5. Quaternion::AngleAxis and LookRotation test for
    // that zero to detect an unusable direction.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Zero();
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, as swapping the arguments negates the result. Right crossed with up gives
    // forward, and up crossed with forward gives right.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * t;
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
        Vector3 d = target - cur;
        float m = d.Magnitude();
        // Returning target itself makes arrival exact, free of rounding. The zero test matters for
        // a negative maxDelta, where the first test fails and d / m would be 0 / 0.
        if (m <= maxDelta || m == 0.0f) return target;
        return cur + d / m * maxDelta;
    }
    // Keeps the direction and shortens only what is too long: (3, 4, 0) has length 5, so a limit
    // of 2 gives (1.2, 1.6, 0).
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float m = v.Magnitude();
        return m > maxLength ? v / m * maxLength : v;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = onNormal.SqrMagnitude();
        // Dividing by the squared length means onNormal need not be a unit vector. Projecting (3,
        // 4, 0) on (2, 0, 0) gives 6 / 4 = 1.5 times it, which is (3, 0, 0).
        return sq < 1e-12f ? Zero() : onNormal * (Dot(v, onNormal) / sq);
    }
    // A near-zero normal projects to zero, so v comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    /// Unsigned angle in degrees between two directions.
    static float Angle(Vector3 a, Vector3 b) {
        float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        float c = Dot(a, b) / denom;
        // Rounding can carry the cosine just outside -1 to 1, where acos returns NaN.
        c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
        return std::acos(c) * 57.29578f;
    }
    // The sign tells on which side of axis the turn lies: from forward to right about up is +90,
    // and the reverse is -90. A zero dot product, as for parallel vectors, keeps the angle
    // positive.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }
    /// Turn current toward target by at most maxRadians on the sphere, its length moving toward the
    /// target's by at most maxMagnitudeDelta; a zero vector moves straight toward the target instead.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitudeDelta);
};

constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
