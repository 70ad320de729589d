/*
 * Provides the 2D vector arithmetic that Rect and Vector3 build on. Operators return new values,
 * apart from the compound assignments, which change the vector in place. Equality compares
 * components exactly, without tolerance.
 */
#pragma once

#include <cmath>

namespace engine {

/// A 2D vector of floats.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Not checked for zero: the caller must rule out s = 0, which gives infinities or NaN.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vector2& o) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; compare it with a squared length, such as 25 for a distance of 5.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Vectors no longer than 1e-5 become exactly zero instead of being divided by a tiny length,
    // so callers can test the result against zero.
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Zero();
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // Holds the result between a and b; LerpUnclamped extrapolates instead.
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * t;
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
