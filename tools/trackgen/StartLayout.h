#pragma once

#include <string>
#include <vector>

#include "Centreline.h"
#include "TrackSpec.h"

namespace trackgen {

/// The checkpoints of a lap and the start around checkpoint 0: picks a number of checkpoints whose
/// spacing puts the player's start spot clear of both grids, and checks that every grid car stands on the
/// road behind checkpoint 0.
class StartLayout {
public:
    StartLayout(const TrackSpec& spec, const Centreline& line);

    int Count() const { return mCount; }
    float Spacing() const { return mLine.Length() / static_cast<float>(mCount); }
    /// The checkpoint frames in driving order (forward).
    std::vector<Frame> Checkpoints() const;
    /// The checkpoint template's text.
    std::string Template() const;
    /// Lines for the report; problems begin with "PROBLEM".
    const std::vector<std::string>& Notes() const { return mNotes; }

private:
    /// The player's start spot of a direction with a given count, as the race places it.
    engine::Vector3 StartSpot(int count, bool forward) const;
    /// The smallest distance from that spot to the cars of the direction's grid.
    float Clear(int count, bool forward) const;
    void CheckGrid(const Grid& grid, bool forward);

    const TrackSpec& mSpec;
    const Centreline& mLine;
    int mCount = 0;
    std::vector<std::string> mNotes;
};

}  // namespace trackgen
