#pragma once

#include "TrackBuild.h"

namespace trackgen {

/// Cuts the lap into sections: trigger volumes tagged "TSectionVision" that overlap their neighbours and
/// cover the road and every jump above it, each naming its neighbours in SectionVision and holding the
/// scenery around it as children. Ground, rails and triggers stay outside them.
class SectionBuilder {
public:
    explicit SectionBuilder(TrackBuild& build) : mBuild(build) {}
    /// Returns the number of sections.
    int Build();

private:
    TrackBuild& mBuild;
};

}  // namespace trackgen
