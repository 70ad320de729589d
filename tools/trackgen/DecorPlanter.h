#pragma once

#include <cstdint>

#include "TrackBuild.h"

namespace trackgen {

/// Scatters the scenery of the track's style on the verges and the terrain beyond, clear of every part
/// of the road: trees, rocks, houses, towers, palms, pines. The same seed plants the same scenery.
class DecorPlanter {
public:
    explicit DecorPlanter(TrackBuild& build) : mBuild(build), mState(build.spec.seed * 2654435761u + 12345u) {}
    void Plant();

private:
    float Random();
    float Random(float lo, float hi) { return lo + (hi - lo) * Random(); }
    /// One piece of the style at a ground point; the node is added to the section of s.
    void Piece(float s, engine::Vector3 at, int index);
    /// A town block of about the size (metres) under the piece's node.
    void Block(SceneXml& piece, engine::Vector3 size, int index);

    TrackBuild& mBuild;
    uint32_t mState;
};

}  // namespace trackgen
