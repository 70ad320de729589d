/*
 * Holds four floats so that Matrix4x4 can transform points together with their w.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

/// A 4D vector of floats (homogeneous points, shader parameters).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // With w = 1 a matrix's translation applies in full; with w = 0 it drops out.
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    // Drops w without dividing by it; Matrix4x4::MultiplyPoint does the divide itself where
    // needed.
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4& o) const = default;
};

}  // namespace engine
