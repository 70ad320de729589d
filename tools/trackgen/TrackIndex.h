#pragma once

#include <unordered_map>
#include <vector>

#include "Centreline.h"

namespace trackgen {

/// The centre line sampled every few metres, with a grid for "how far is the nearest other part of the
/// track": verges stop half-way to it and scenery keeps clear of it.
class TrackIndex {
public:
    explicit TrackIndex(const Centreline& line, float step = 2.0f);

    /// The smallest and largest x and z of the centre line (y unused).
    std::pair<engine::Vector3, engine::Vector3> Bounds() const;
    /// The frames every step.
    const std::vector<Frame>& Samples() const { return mSamples; }
    /// The sample nearest to a point in the horizontal plane.
    const Frame& Nearest(engine::Vector3 point) const;
    /// Distance in the horizontal plane from a point to the road's edge (negative on the road), over every part.
    float EdgeDistance(engine::Vector3 point) const;
    /// Horizontal distance from the sample at s to the nearest sample further than apart along the lap, on
    /// the given side (-1 left, 1 right); large when there is none within reach.
    float Clearance(float s, int32_t side, float apart) const;

private:
    long long Key(float x, float z) const;
    template <typename Fn>
    void Around(engine::Vector3 point, float reach, Fn&& fn) const;

    std::vector<Frame> mSamples;
    std::unordered_map<long long, std::vector<size_t>> mCells;
    float mLength = 0.0f;
    float mStep = 2.0f;
};

}  // namespace trackgen
