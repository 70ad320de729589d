#pragma once

#include <optional>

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
    /// The spot `out` metres beyond the rail's outer face at sample i on a side, at the verge's height; none
    /// where the verge is narrower than out + room, is a shoulder, or the spot is near another part of the road.
    std::optional<engine::Vector3> VergeSpot(size_t i, int32_t side, float out, float room) const;
    struct StandSpot {
        engine::Vector3 at;
        int32_t side;
    };
    /// Where a grandstand stands at sample i, on the first side whose land is clear for its whole footprint.
    std::optional<StandSpot> GrandstandSpot(size_t i) const;
    /// Whether the road runs nearly straight for `reach` metres either side of sample i.
    bool Straight(size_t i, float reach) const;

    TrackBuild& mBuild;
};

}  // namespace trackgen
