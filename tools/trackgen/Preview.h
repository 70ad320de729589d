#pragma once

#include <filesystem>
#include <vector>

#include "GroundBuilder.h"
#include "TrackIndex.h"
#include "TrackSpec.h"

namespace trackgen {

/// A quick top view of a track for whoever edits the track files (trackgen --preview DIR): verges,
/// road, rails, checkpoints, both grids and the features.
class Preview {
public:
    static void Write(const std::filesystem::path& file, const TrackSpec& spec, const TrackIndex& index, const GroundBuilder& ground,
                      const std::vector<Frame>& checkpoints);
};

}  // namespace trackgen
