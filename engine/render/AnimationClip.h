#pragma once

#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Key-framed local position, rotation (Euler degrees) and scale of an object and its children.
struct AnimationClip {
    enum class WrapMode { Once, Loop, PingPong, ClampForever };
    enum class Property { Position, Rotation, Scale };
    struct Key {
        float time = 0.0f;
        Vector3 value;
    };
    struct Curve {
        /// Child path from the animated object ("" for the object itself).
        std::string path;
        Property property = Property::Position;
        /// Keys in time order.
        std::vector<Key> keys;
    };

    /// The curve's value at a time (held before the first key and after the last; linear between,
    /// rotations turn the short way).
    static Vector3 SampleVector(const Curve& curve, float time);
    static Quaternion SampleRotation(const Curve& curve, float time);
    /// The clip time for an elapsed time under the wrap mode.
    float WrapTime(float elapsed) const;

    std::string name;
    float length = 1.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<Curve> curves;
};

}  // namespace engine
