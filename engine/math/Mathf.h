#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// Scalar helpers with the engine's conventions (degrees, rounding half to even).
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Epsilon = 1.401298e-45f;
    static constexpr float Infinity = INFINITY;

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    /// Interpolate with t clamped to [0, 1].
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where v lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    /// Equal within a small relative tolerance.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    }
    /// Sign with 1 for zero.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    /// Round half to even.
    static float Round(float v) { return std::nearbyint(v); }
    static int32_t RoundToInt(float v) { return static_cast<int32_t>(std::nearbyint(v)); }
    static int32_t FloorToInt(float v) { return static_cast<int32_t>(std::floor(v)); }
    static int32_t CeilToInt(float v) { return static_cast<int32_t>(std::ceil(v)); }
    /// v wrapped into [0, length).
    static float Repeat(float v, float length) { return Clamp(v - std::floor(v / length) * length, 0.0f, length); }
    /// v bounced between 0 and length.
    static float PingPong(float v, float length) {
        v = Repeat(v, length * 2.0f);
        return length - std::fabs(v - length);
    }
    static float MoveTowards(float cur, float target, float maxDelta) {
        if (std::fabs(target - cur) <= maxDelta) return target;
        return cur + Sign(target - cur) * maxDelta;
    }
    /// Shortest difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float cur, float target) {
        float d = Repeat(target - cur, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    /// Critically damped smoothing towards target (velocity kept by the caller).
    static float SmoothDamp(float cur, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
        smoothTime = std::max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * dt;
        float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = cur - target;
        float original = target;
        float maxChange = maxSpeed * smoothTime;
        change = Clamp(change, -maxChange, maxChange);
        target = cur - change;
        float temp = (velocity + omega * change) * dt;
        velocity = (velocity - omega * temp) * exp;
        float out = target + (change + temp) * exp;
        if ((original - cur > 0.0f) == (out > original)) {
            out = original;
            velocity = (out - original) / dt;
        }
        return out;
    }
    /// SmoothDamp for angles in degrees: towards target the short way round.
    static float SmoothDampAngle(float cur, float target, float& velocity, float smoothTime, float maxSpeed, float dt) {
        return SmoothDamp(cur, cur + DeltaAngle(cur, target), velocity, smoothTime, maxSpeed, dt);
    }
};

}  // namespace engine
