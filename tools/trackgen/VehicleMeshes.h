#pragma once

#include <filesystem>

namespace trackgen {

/// The vehicles' meshes under "Vehicles/Meshes/": body shells (tinted by their renderer's colour), cabins
/// of dark glass, lights, trim, wheels, hulls, craft bodies and the headlight beams; all face +z, stand
/// on y = 0 and are centred across x.
class VehicleMeshes {
public:
    static void Write(const std::filesystem::path& root);
};

}  // namespace trackgen
