/*
 * Keeps a mesh's per-vertex arrays in step with its positions and derives normals, bounds and the
 * drawing layout from them. The methods that edit the arrays end in MarkChanged, and Layout
 * compares versions to decide whether its cached result still holds.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3::Zero());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points outwards.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product's length is twice the triangle's area, so adding it before normalizing
        // lets larger faces weigh more.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) n = n.Normalized();
    MarkChanged();
}

void Mesh::CompleteArrays() {
    colors.resize(vertices.size(), Color::White());
    uv.resize(vertices.size(), Vector2::Zero());
    // A wrong count discards the normals that are there and computes them all anew.
    if (normals.size() != vertices.size()) RecalculateNormals();
    MarkChanged();
}

void Mesh::Append(const Mesh& other, Vector3 offset) {
    auto base = static_cast<uint32_t>(vertices.size());
    // Pads this mesh first, so the entries pushed below land at the same index as their vertex.
    CompleteArrays();
    for (size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.push_back(other.vertices[i] + offset);
        normals.push_back(i < other.normals.size() ? other.normals[i] : Vector3::Up());
        colors.push_back(i < other.colors.size() ? other.colors[i] : Color::White());
        uv.push_back(i < other.uv.size() ? other.uv[i] : Vector2::Zero());
    }
    // With 4 vertices here before, the other mesh's index 0 becomes 4.
    for (uint32_t t : other.triangles) triangles.push_back(base + t);
    MarkChanged();
}

std::pair<Vector3, Vector3> Mesh::Bounds() const {
    if (vertices.empty()) return {Vector3::Zero(), Vector3::Zero()};
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const auto& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    return {lo, hi};
}

const MeshLayout& Mesh::Layout() const {
    if (mLayoutVersion != Version()) {
        mLayout = MeshLayout::Build(*this);
        mLayoutVersion = Version();
    }
    return mLayout;
}

}  // namespace engine
