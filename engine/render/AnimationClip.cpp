/*
 * Evaluates key-framed curves at a clip time and maps elapsed time to clip time by the wrap mode.
 * Both samplers handle empty curves themselves, then use Locate to pick the keys to blend.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Index of the key at or before time and the blend towards the next.
std::pair<size_t, float> Locate(const AnimationClip::Curve& c, float time) {
    if (c.keys.size() < 2 || time <= c.keys.front().time) return {0, 0.0f};
    if (time >= c.keys.back().time) return {c.keys.size() - 1, 0.0f};
    // Finds the first key later than time; the checks above ensure it has a neighbour on both
    // sides. Keys at 0, 1 and 3 with time 2 give index 1 and blend 0.5.
    auto it = std::upper_bound(c.keys.begin(), c.keys.end(), time, [](float t, const AnimationClip::Key& k) { return t < k.time; });
    size_t i = static_cast<size_t>(it - c.keys.begin()) - 1;
    float span = c.keys[i + 1].time - c.keys[i].time;
    return {i, span > 0.0f ? (time - c.keys[i].time) / span : 0.0f};
}

}  // namespace

Vector3 AnimationClip::SampleVector(const Curve& c, float time) {
    if (c.keys.empty()) return Vector3::Zero();
    auto [i, t] = Locate(c, time);
    if (t <= 0.0f || i + 1 >= c.keys.size()) return c.keys[i].value;
    return Vector3::LerpUnclamped(c.keys[i].value, c.keys[i + 1].value, t);
}

Quaternion AnimationClip::SampleRotation(const Curve& c, float time) {
    if (c.keys.empty()) return Quaternion::Identity();
    auto [i, t] = Locate(c, time);
    Quaternion a = Quaternion::Euler(c.keys[i].value);
    if (t <= 0.0f || i + 1 >= c.keys.size()) return a;
    return Quaternion::Slerp(a, Quaternion::Euler(c.keys[i + 1].value), t);
}

float AnimationClip::WrapTime(float elapsed) const {
    // Also keeps fmod below from dividing by zero.
    if (length <= 0.0f) return 0.0f;
    switch (wrapMode) {
        case WrapMode::Loop: return std::fmod(std::max(elapsed, 0.0f), length);
        case WrapMode::PingPong: {
            // Runs forward, then back: with length 2, an elapsed 3 gives 4 - 3 = 1.
            float t = std::fmod(std::max(elapsed, 0.0f), 2.0f * length);
            return t > length ? 2.0f * length - t : t;
        }
        default: return std::clamp(elapsed, 0.0f, length);
    }
}

}  // namespace engine
