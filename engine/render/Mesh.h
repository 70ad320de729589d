#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/GpuResource.h"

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

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<uint32_t> triangles;
};

}  // namespace engine
