#pragma once

#include <filesystem>

namespace trackgen {

/// The printed surfaces every track shares, under "Textures/Track/": the asphalt's grain and wear, near
/// white so the road's own colour tints it.
class SurfaceTextures {
public:
    static void Write(const std::filesystem::path& root);
    /// The asphalt texture's mean brightness: the road laid over with it takes its colour divided by this,
    /// so from afar (its smallest copy) it shows the same colour as the bare road.
    static constexpr float kAsphaltMean = 0.86f;
    /// Metres of road one copy of the asphalt texture covers: one lane across, and along.
    static constexpr float kAsphaltAcross = 4.25f;
    static constexpr float kAsphaltAlong = 8.0f;
};

}  // namespace trackgen
