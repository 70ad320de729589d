/*
 * Stateless helpers for interpolation, index and angle wrapping, frame-rate independent springs
 * and screen geometry. The spring functions turn the frame time into whole milliseconds and
 * advance by that many steps, so long and short frames follow the same curve.
 */
#include "ui/Math.h"

#include <cmath>

#include "engine/math/Mathf.h"

float Math::Lerp(float from, float to, float factor) { return from * (1.0f - factor) + to * factor; }

int32_t Math::ClampIndex(int32_t val, int32_t max) {
    if (val < 0) return 0;
    // The result is a valid index only when max is above 0.
    return val < max ? val : max - 1;
}

int32_t Math::RepeatIndex(int32_t val, int32_t max) {
    // Besides covering an empty range, this keeps the loops below from running forever, since
    // adding 0 would never change val.
    if (max <= 0) return 0;
    while (val < 0) val += max;
    while (val >= max) val -= max;
    return val;
}

float Math::WrapAngle(float angle) {
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    // Both ends stay as they are: 180 and -180 are returned unchanged, while 270 becomes -90.
    return angle;
}

// Floor rounds downward, so negative values wrap too: -0.25 gives 0.75.
float Math::Wrap01(float val) { return val - static_cast<float>(static_cast<int32_t>(std::floor(val))); }

int32_t Math::FrameMilliseconds(float deltaTime) {
    // The cap at one second limits the spring loops to 1000 steps; 0.016 gives 16.
    return engine::Mathf::RoundToInt((deltaTime < 1.0f ? deltaTime : 1.0f) * 1000.0f);
}

engine::Vector3 Math::SpringDampen(engine::Vector3& velocity, float strength, float deltaTime) {
    float d = 1.0f - strength * 0.001f;
    float p = std::pow(d, static_cast<float>(FrameMilliseconds(deltaTime)));
    // The fraction is the integral of the decay d^t over the frame's milliseconds, which gives the
    // distance covered while slowing. Strength must lie between 0 and 1000, both excluded, to keep
    // the logarithm finite and non-zero.
    engine::Vector3 offset = velocity * ((p - 1.0f) / std::log(d)) * 0.06f;
    velocity = velocity * p;
    return offset;
}

engine::Vector2 Math::SpringDampen(engine::Vector2& velocity, float strength, float deltaTime) {
    float d = 1.0f - strength * 0.001f;
    float p = std::pow(d, static_cast<float>(FrameMilliseconds(deltaTime)));
    engine::Vector2 offset = velocity * ((p - 1.0f) / std::log(d)) * 0.06f;
    velocity = velocity * p;
    return offset;
}

float Math::SpringLerp(float strength, float deltaTime) {
    int32_t ms = FrameMilliseconds(deltaTime);
    float s = engine::Mathf::Clamp01(strength * 0.001f);
    float f = 0.0f;
    // Every millisecond closes the share s of what remains: strength 100 gives 0.1 after one step
    // and 0.19 after two.
    for (int32_t i = 0; i < ms; ++i) f += s * (1.0f - f);
    return f;
}

float Math::SpringLerp(float from, float to, float strength, float deltaTime) {
    int32_t ms = FrameMilliseconds(deltaTime);
    float s = engine::Mathf::Clamp01(strength * 0.001f);
    for (int32_t i = 0; i < ms; ++i) from += s * (to - from);
    return from;
}

engine::Vector2 Math::SpringLerp(engine::Vector2 from, engine::Vector2 to, float strength, float deltaTime) {
    // The factor is worked out once and applied to all components, rather than running the loop
    // for each.
    return engine::Vector2::Lerp(from, to, SpringLerp(strength, deltaTime));
}

engine::Vector3 Math::SpringLerp(engine::Vector3 from, engine::Vector3 to, float strength, float deltaTime) {
    return engine::Vector3::Lerp(from, to, SpringLerp(strength, deltaTime));
}

engine::Quaternion Math::SpringLerp(engine::Quaternion from, engine::Quaternion to, float strength,
                                    float deltaTime) {
    return engine::Quaternion::Slerp(from, to, SpringLerp(strength, deltaTime));
}

float Math::DistancePointToLineSegment(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b) {
    float l = (b - a).SqrMagnitude();
    // A segment of no length is treated as a point, which also avoids dividing by zero below.
    if (l == 0.0f) return (point - a).Magnitude();
    float t = engine::Vector2::Dot(point - a, b - a) / l;
    // Outside 0 to 1 the projection falls beyond an end, so that end is the nearest point.
    if (t < 0.0f) return (point - a).Magnitude();
    if (t > 1.0f) return (point - b).Magnitude();
    return (point - (a + (b - a) * t)).Magnitude();
}

engine::Rect Math::ConvertToTexCoords(engine::Rect rect, int32_t width, int32_t height) {
    if (width == 0 || height == 0) return rect;
    float w = static_cast<float>(width);
    float h = static_cast<float>(height);
    float xMin = rect.XMin() / w;
    float xMax = rect.XMax() / w;
    // The vertical axis is flipped, so the top and bottom swap roles: with height 100, y from 0 to
    // 25 becomes 0.75 to 1.
    float yMin = 1.0f - rect.YMax() / h;
    float yMax = 1.0f - rect.YMin() / h;
    return engine::Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

float Math::DistanceToRectangle(const std::array<engine::Vector2, 4>& screenPoints, engine::Vector2 mousePos) {
    bool inside = false;
    // Index 4 wraps to corner 0, so the first pass compares that corner with itself and the next
    // four cover the four edges.
    int32_t j = 4;
    for (int32_t i = 0; i < 5; ++i) {
        engine::Vector2 p = screenPoints[RepeatIndex(i, 4)];
        engine::Vector2 q = screenPoints[RepeatIndex(j, 4)];
        // An edge counts when its ends lie on opposite sides of the point's height and it crosses
        // to the right; an odd count means inside. The height test also rules out a zero divisor.
        if ((p.y > mousePos.y) != (q.y > mousePos.y) &&
            mousePos.x < p.x + (mousePos.y - p.y) * (q.x - p.x) / (q.y - p.y))
            inside = !inside;
        j = i;
    }
    if (inside) return 0.0f;
    // Outside, the answer is the nearest edge, so the corners must be given in order around the
    // outline.
    float dist = DistancePointToLineSegment(mousePos, screenPoints[0], screenPoints[1]);
    for (int32_t i = 1; i < 4; ++i) {
        float d = DistancePointToLineSegment(mousePos, screenPoints[i], screenPoints[(i + 1) % 4]);
        if (d < dist) dist = d;
    }
    return dist;
}
