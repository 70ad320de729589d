#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

/// One entry of a track's checkpoint ring: a point on the centre line whose rotation's forward is the
/// direction of travel and whose up is the track's up, with its distance from checkpoint 0.
class CheckPoint {
public:
    /// The point on the centre line.
    engine::Vector3 GetPoint() const { return mPoint; }
    /// The direction of travel.
    engine::Vector3 GetDirection() const { return mRotation * engine::Vector3::Forward(); }
    engine::Vector3 GetUpDir() const { return mRotation * engine::Vector3::Up(); }
    engine::Vector3 GetLeftDir() const { return mRotation * engine::Vector3::Left(); }
    engine::Vector3 GetRightDir() const { return mRotation * engine::Vector3::Right(); }

    /// Position in the ring, 0 to count - 1.
    int32_t mId = 0;
    engine::Vector3 mPoint;
    engine::Quaternion mRotation;
    /// Always 0; nothing reads them.
    int32_t mPrevId = 0;
    int32_t mNextId = 0;
    /// Sum of the straight segments from checkpoint 0 to this one.
    float mDistanceToZero = 0.0f;
    /// The length of one lap: the last checkpoint's distance plus the segment back to checkpoint 0.
    static inline float mDistanceOneLap = 0.0f;
};
