#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TrackSpec.h"

namespace trackgen {

/// Builds one track from its file and writes it under a resource root: the scene "Scenes/<scene>", the
/// checkpoint template "CheckPoints/<name>" and the meshes under "Tracks/<scene>/".
class TrackGenerator {
public:
    explicit TrackGenerator(TrackSpec spec) : mSpec(std::move(spec)) {}
    /// Build and write; a preview picture too when previewDir is given. Returns the report's lines;
    /// throws std::runtime_error on a track that cannot be built.
    std::vector<std::string> Generate(const std::filesystem::path& root, const std::optional<std::filesystem::path>& previewDir);

private:
    TrackSpec mSpec;
};

}  // namespace trackgen
