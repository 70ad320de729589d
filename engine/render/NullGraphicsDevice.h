/*
 * Stands in for a drawing device by adding to the inherited counters and ignoring targets,
 * viewports and clears. The counts follow from the sizes of the lists passed in.
 */
#pragma once

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The headless device: counts draws, draws nothing, needs no display or GPU.
class NullGraphicsDevice : public GraphicsDevice {
public:
    bool IsNull() const override { return true; }
    void SetTarget(RenderTexture*, int32_t, int32_t) override {}
    void SetViewport(Rect) override {}
    void Clear(bool, bool, Color) override {}
    void DrawSky(const SkyLook&, const DrawContext&) override {
        ++drawCalls;
        ++triangles;
    }
    void DrawMeshes(const Mesh& mesh, const Material&, std::span<const MeshInstance> instances, std::span<const IndexRange> ranges,
                    const DrawContext&) override {
        if (instances.empty()) return;
        size_t indices = mesh.triangles.size();
        // An empty list of ranges means the whole mesh, not nothing.
        if (!ranges.empty()) {
            indices = 0;
            for (const IndexRange& r : ranges) indices += r.count;
        }
        ++drawCalls;
        // Copies multiply the triangles but not the calls: 10 copies of a 12-triangle box add 1
        // call and 120 triangles.
        triangles += instances.size() * (indices / 3);
    }
    void DrawScreen(const std::vector<ScreenVertex>&, const std::vector<uint32_t>& indices,
                    const std::vector<ScreenBatch>& batches, const Matrix4x4&) override {
        // Triangles come from the full index list, whatever runs the batches name.
        drawCalls += batches.size();
        triangles += indices.size() / 3;
    }
    bool ReadPixels(int32_t, int32_t, std::vector<uint8_t>&) override { return false; }
};

}  // namespace engine
