/*
 * Evaluates a curve through keys kept sorted by time. The constructor and AddKey maintain that
 * order, and Evaluate relies on it to find a segment by binary search.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) {
    // Stable, so keys with equal times keep the order they were given in; AddKey likewise inserts
    // after its equals.
    std::stable_sort(mKeys.begin(), mKeys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(mKeys.begin(), mKeys.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    at = mKeys.insert(at, key);
    return static_cast<int>(at - mKeys.begin());
}

float AnimationCurve::Evaluate(float t) const {
    if (mKeys.empty()) return 0.0f;
    if (t <= mKeys.front().time) return mKeys.front().value;
    if (t >= mKeys.back().time) return mKeys.back().value;
    // The checks above leave t strictly between the first and last key, so both next and next - 1
    // are valid.
    auto next = std::upper_bound(mKeys.begin(), mKeys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    float s = (t - a.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor dt. Keys (0, 0) and (2, 4) with slope
    // 2 give 0.5625 + 0.625 - 0.1875 = 1 at t = 0.5.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero, so the slope is then 0.
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

}  // namespace engine
