#pragma once

#include <filesystem>

namespace trackgen {

/// The shapes the trackside planter sets along every track, written once under "Tracks/Common/": a
/// grandstand full of spectators behind its fence ("Grandstand"), a banner board on two posts ("Banner"),
/// a street lamp ("LampPost") and a palm ("Palm"); the banner is white, so each copy takes its colour.
class TracksideMeshes {
public:
    static void Write(const std::filesystem::path& root);
};

}  // namespace trackgen
