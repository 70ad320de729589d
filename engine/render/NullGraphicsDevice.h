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
    void DrawMesh(const Mesh& mesh, const Material&, const Matrix4x4&, const DrawContext&) override {
        ++drawCalls;
        triangles += mesh.TriangleCount();
    }
    void DrawScreen(const std::vector<ScreenVertex>&, const std::vector<uint32_t>& indices,
                    const std::vector<ScreenBatch>& batches, const Matrix4x4&) override {
        drawCalls += batches.size();
        triangles += indices.size() / 3;
    }
    bool ReadPixels(int32_t, int32_t, std::vector<uint8_t>&) override { return false; }
};

}  // namespace engine
