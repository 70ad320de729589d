#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/GpuResource.h"
#include "engine/render/MeshLayout.h"

namespace engine {

/// Triangles with per-vertex normals, colours and texture coordinates. Front faces wind clockwise
/// when seen from outside. Call MarkChanged after editing the arrays.
class Mesh : public GpuResource {
public:
    explicit Mesh(std::string name = "") : GpuResource(Kind::Mesh), name(std::move(name)) {}

    /// Normals from the triangles (area weighted, per vertex).
    void RecalculateNormals();
    /// Fill missing colours with white and missing uvs with zero, so every array matches the positions.
    void CompleteArrays();
    /// Append another mesh moved by an offset.
    void Append(const Mesh& other, Vector3 offset = Vector3::Zero());
    size_t TriangleCount() const { return triangles.size() / 3; }
    /// Axis-aligned bounds of the positions: min and max.
    std::pair<Vector3, Vector3> Bounds() const;
    /// Bounds and clusters for drawing, made on first use after each change.
    const MeshLayout& Layout() const;

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<uint32_t> triangles;
    /// Whether drawing may change the order of the triangles (solid meshes), which lets a large mesh be
    /// drawn by its parts in view; blended meshes keep their order (later over earlier).
    bool mayReorder = false;

private:
    mutable MeshLayout mLayout;
    mutable uint32_t mLayoutVersion = 0;
};

}  // namespace engine
