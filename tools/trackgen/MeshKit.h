#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace trackgen {

/// Small helpers that append faces to meshes, whatever order the corners come in.
class MeshKit {
public:
    /// A quad whose front faces the side that outward points to.
    static void Quad(engine::Mesh& mesh, engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, engine::Color colour,
                     engine::Vector3 outward);
    /// A quad with texture coordinates (u along a to d, v along a to b), facing outward.
    static void UvQuad(engine::Mesh& mesh, engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, engine::Vector2 uv0,
                       engine::Vector2 uv1, engine::Color colour, engine::Vector3 outward);
    /// A quad with its own texture coordinates at each corner a, b, c, d, facing outward.
    static void UvQuad(engine::Mesh& mesh, engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                       const std::array<engine::Vector2, 4>& uvs, engine::Color colour, engine::Vector3 outward);
    static void Triangle(engine::Mesh& mesh, engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Color colour, engine::Vector3 outward);
    /// A closed box of the size, centred at centre and turned by rotation.
    static void Box(engine::Mesh& mesh, engine::Vector3 centre, engine::Quaternion rotation, engine::Vector3 size, engine::Color colour);
    /// A closed prism: an outline in the xy plane (star-shaped about its middle) extruded by depth along z.
    static void Prism(engine::Mesh& mesh, const std::vector<engine::Vector2>& outline, float depth, engine::Color colour);
    /// Write the mesh to the file, making its folder; throws when it cannot be written.
    static void Write(const engine::Mesh& mesh, const std::filesystem::path& file);
    /// Write one of the meshes every track shares, as Tracks/Common/<name>.mesh under the resource root.
    static void WriteCommon(const engine::Mesh& mesh, const std::filesystem::path& root, const std::string& name);
};

}  // namespace trackgen
