#pragma once

#include "TrackBuild.h"

namespace trackgen {

/// Sets what a racing crowd expects along the road: banner boards on the verges of the straights in the
/// theme's rail colours, and grandstands full of spectators behind their fences, one by the start and two
/// further round, each where the road runs straight and the land beside it is clear; and along the verges,
/// palms by the sea and street lamps on the other tracks.
class TracksidePlanter {
public:
    explicit TracksidePlanter(TrackBuild& build) : mBuild(build) {}
    void Plant();

private:
    void Banners();
    void Grandstands();
    void VergeProps();
    /// Whether the road runs nearly straight for `reach` metres either side of sample i.
    bool Straight(size_t i, float reach) const;

    TrackBuild& mBuild;
};

}  // namespace trackgen
