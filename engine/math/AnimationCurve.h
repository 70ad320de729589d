#pragma once

#include <vector>

namespace engine {

/// One key of an animation curve: a value at a time with the slopes arriving at and leaving it.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// A key-framed curve evaluated with cubic Hermite segments between its keys; before the first key
/// and after the last it holds their values.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// The keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The curve's value at time t (0 for a curve without keys).
    float Evaluate(float t) const;
    /// Add a key, keeping the keys sorted; returns its index.
    int AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return mKeys; }
    int Length() const { return static_cast<int>(mKeys.size()); }

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

private:
    std::vector<Keyframe> mKeys;
};

}  // namespace engine
