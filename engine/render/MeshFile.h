#pragma once

#include <filesystem>
#include <memory>

namespace engine {

class Mesh;

/// Meshes on disk: the binary ".mesh" files that the generators under tools/ write (tracks, vehicles).
/// Little-endian: "KMSH", version, vertex count, index count, then positions, normals, RGBA8 colours,
/// texture coordinates and 32-bit triangle indices.
class MeshFile {
public:
    /// Read a mesh; none (logged) when the file is missing, damaged or of another version.
    static std::shared_ptr<Mesh> Read(const std::filesystem::path& file);
    /// Write a mesh (missing normals, colours and uvs are filled first); false (logged) on failure.
    static bool Write(const Mesh& mesh, const std::filesystem::path& file);
};

}  // namespace engine
