#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"

namespace engine {

class Mesh;

/// What drawing needs of a mesh's shape: its bounds and, for a large mesh, its triangles grouped into
/// spatial clusters, so the parts out of sight are skipped. The clusters' index runs refer to the
/// triangles in draw order (the order the device uploads them in), never to the mesh's own list.
class MeshLayout {
public:
    struct Cluster {
        Bounds bounds;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };
    /// Meshes of more triangles than this are clustered, if they may be reordered.
    static constexpr size_t kClusterAbove = 2048;

    /// The layout of the mesh; with `drawOrder`, also the triangles' indices in draw order.
    static MeshLayout Build(const Mesh& mesh, std::vector<uint32_t>* drawOrder = nullptr);

    Bounds bounds;
    /// Whether every vertex colour is fully opaque.
    bool opaqueColors = true;
    /// Empty for a mesh drawn whole.
    std::vector<Cluster> clusters;
};

}  // namespace engine
