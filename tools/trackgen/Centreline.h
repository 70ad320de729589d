#pragma once

#include <vector>

#include "TrackSpec.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace trackgen {

/// The track's frame at one arc length: the centre point at road height and the road's axes.
struct Frame {
    float s = 0.0f;
    engine::Vector3 position;
    /// Along the travel, with the slope.
    engine::Vector3 forward;
    /// Across the road, banked; flatRight is the same without the bank.
    engine::Vector3 right;
    engine::Vector3 flatRight;
    /// The track's up: the road's normal.
    engine::Vector3 up;
    /// From the centre line to the inner face of the rail.
    float halfWidth = 0.0f;
    /// 1 / radius, positive turning right.
    float curvature = 0.0f;
    float bankDegrees = 0.0f;

    /// A point of the road surface, lateral units to the right of the centre line.
    engine::Vector3 Across(float lateral) const { return position + right * lateral; }
    /// Forward along travel with the track's up.
    engine::Quaternion Rotation() const { return engine::Quaternion::LookRotation(forward, up); }
};

/// The closed centre line of a track: its straights and arcs laid from checkpoint 0 with the two solved
/// straights closing the lap, and the height, width and bank along it.
class Centreline {
public:
    /// Lay the pieces and close the lap; throws std::runtime_error when the lap cannot close.
    explicit Centreline(const TrackSpec& spec);

    float Length() const { return mLength; }
    /// The frame at an arc length (wrapped into the lap).
    Frame At(float s) const;
    /// Where each piece begins, for the report.
    std::vector<float> PieceStarts() const;
    /// The horizontal point of the centre line at s (height 0).
    engine::Vector3 Flat(float s) const;

private:
    struct Piece {
        float s0 = 0.0f;
        float length = 0.0f;
        float x0 = 0.0f, z0 = 0.0f;
        float yaw0 = 0.0f;       // radians
        float curvature = 0.0f;  // 1/m, positive right
    };
    float Wrap(float s) const;
    const Piece& PieceAt(float s) const;
    float Height(float s) const;
    float HalfWidth(float s) const;
    float Curvature(float s) const;
    float Bank(float s) const;
    static float Smooth(const std::vector<Keyframe>& keys, float s, float length);

    std::vector<Piece> mPieces;
    std::vector<Keyframe> mElevation, mWidth;
    float mLength = 0.0f;
};

}  // namespace trackgen
