#pragma once

#include <filesystem>

namespace trackgen {

/// What every track shares, written once: the boost pad, the road arrow, the arrow sign and the
/// scenery shapes under "Tracks/Common/", and the chevron and arrow textures under "Textures/Track/".
class CommonAssets {
public:
    static void Write(const std::filesystem::path& root);
};

}  // namespace trackgen
