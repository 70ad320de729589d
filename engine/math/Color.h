/*
 * Colour arithmetic works channel by channel, alpha included, and nothing clamps the results, so
 * sums, differences and scaled colours can leave [0, 1].
 */
#pragma once

#include <cstdint>

namespace engine {

/// A linear RGBA colour with float channels in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default colour equals Black(), not Clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Green and blue are 235/255 and 4/255, not a full 1 and 0.
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    /// From 0-255 channels.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        // Plain division with no gamma conversion: 128 becomes about 0.502, so it does not equal
        // Gray().
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha scales too: White() * 0.5f is half transparent, unlike Gray().
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Exact float comparison, so rounding in computed colours can make near-equal ones differ.
    constexpr bool operator==(const Color& o) const = default;

    static Color Lerp(const Color& x, const Color& y, float t) {
        t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        // Relies on differences keeping their sign: red to blue at 0.25 gives (0.75, 0, 0.25, 1).
        return x + (y - x) * t;
    }
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) { return x + (y - x) * t; }
};

}  // namespace engine
