/*
 * Computes a mesh's bounds and opacity and, for a large mesh that may be reordered, sorts its
 * triangles into grid cells. A counting sort does this: count per cell, sum the counts into start
 * positions, then place the triangles. Each cell that holds triangles becomes a cluster covering
 * one unbroken run of the new order, with its own bounds.
 */
#include "engine/render/MeshLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Cells along the mesh's longest side.
constexpr float kCellsAlongLongest = 16.0f;

}  // namespace

MeshLayout MeshLayout::Build(const Mesh& mesh, std::vector<uint32_t>* drawOrder) {
    MeshLayout layout;
    for (const Vector3& v : mesh.vertices) layout.bounds.Encapsulate(v);
    for (size_t i = 0; i < mesh.colors.size() && i < mesh.vertices.size(); ++i)
        if (mesh.colors[i].a < 1.0f) layout.opaqueColors = false;
    const std::vector<uint32_t>& tris = mesh.triangles;
    const size_t triangleCount = tris.size() / 3;
    // Without clusters the draw order is the mesh's own list, copied unchanged.
    if (!mesh.mayReorder || triangleCount <= kClusterAbove || layout.bounds.Empty()) {
        if (drawOrder) *drawOrder = tris;
        return layout;
    }
    // A grid of cubic cells over the bounds; each triangle goes to the cell of its centre.
    Vector3 size = layout.bounds.Size();
    // Bounds of 160 x 8 x 40 give cells of 10 and a grid of 16 x 1 x 4.
    float cell = std::max({size.x, size.y, size.z}) / kCellsAlongLongest;
    // All vertices at one point would otherwise lead to a division by zero.
    if (cell <= 0.0f) cell = 1.0f;
    auto count = [cell](float extent) { return std::max(1, static_cast<int>(std::ceil(extent / cell))); };
    const int nx = count(size.x), ny = count(size.y), nz = count(size.z);
    auto cellOf = [&](Vector3 p) {
        // A centre on the far face would get index 16 of 16, so it is clamped into the last cell.
        auto index = [cell](float d, int n) { return std::clamp(static_cast<int>(d / cell), 0, n - 1); };
        Vector3 d = p - layout.bounds.min;
        return (index(d.z, nz) * ny + index(d.y, ny)) * nx + index(d.x, nx);
    };
    const size_t vertexCount = mesh.vertices.size();
    std::vector<int> cellOfTriangle(triangleCount, -1);
    // Counts sit one entry higher than their cell, so that the running sum turns entry c into the
    // first triangle of cell c. Counts of 2, 0 and 3 are stored as 0, 2, 0, 3 and sum to 0, 2, 2,
    // 5.
    std::vector<uint32_t> perCell(static_cast<size_t>(nx) * ny * nz + 1, 0);
    for (size_t t = 0; t < triangleCount; ++t) {
        uint32_t a = tris[t * 3], b = tris[t * 3 + 1], c = tris[t * 3 + 2];
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
        int at = cellOf((mesh.vertices[a] + mesh.vertices[b] + mesh.vertices[c]) * (1.0f / 3.0f));
        cellOfTriangle[t] = at;
        ++perCell[static_cast<size_t>(at) + 1];
    }
    // Triangles that name a missing vertex stay out of the draw, as the device would not draw them either.
    for (size_t i = 1; i < perCell.size(); ++i) perCell[i] += perCell[i - 1];
    std::vector<uint32_t> order(static_cast<size_t>(perCell.back()) * 3);
    // A separate cursor for each cell leaves the start positions intact for the cluster loop.
    // Triangles within a cell keep their relative order.
    std::vector<uint32_t> next(perCell.begin(), perCell.end() - 1);
    for (size_t t = 0; t < triangleCount; ++t) {
        if (cellOfTriangle[t] < 0) continue;
        uint32_t slot = next[static_cast<size_t>(cellOfTriangle[t])]++;
        for (size_t k = 0; k < 3; ++k) order[slot * 3 + k] = tris[t * 3 + k];
    }
    for (size_t c = 0; c + 1 < perCell.size(); ++c) {
        if (perCell[c + 1] == perCell[c]) continue;
        Cluster cluster;
        // Positions count triangles, hence the factor 3: the third cell in the example above
        // starts at index 6 and has 9 indices.
        cluster.firstIndex = perCell[c] * 3;
        cluster.indexCount = (perCell[c + 1] - perCell[c]) * 3;
        // Bounds cover the corners, not just the centres, so they can reach beyond the cell and
        // neighbouring clusters may overlap.
        for (uint32_t i = cluster.firstIndex; i < cluster.firstIndex + cluster.indexCount; ++i)
            cluster.bounds.Encapsulate(mesh.vertices[order[i]]);
        layout.clusters.push_back(cluster);
    }
    if (drawOrder) *drawOrder = std::move(order);
    return layout;
}

}  // namespace engine
