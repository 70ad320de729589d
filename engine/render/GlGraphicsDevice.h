#pragma once

#include <memory>

#include "engine/render/GraphicsDevice.h"

namespace engine {

/// The OpenGL 3.3 core device (through libepoxy). Needs a current context on the calling thread.
class GlGraphicsDevice : public GraphicsDevice {
public:
    GlGraphicsDevice();
    ~GlGraphicsDevice() override;

    bool IsNull() const override { return false; }
    void SetTarget(RenderTexture* target, int32_t width, int32_t height) override;
    void SetViewport(Rect pixels) override;
    void Clear(bool color, bool depth, Color clearColor) override;
    void DrawSky(const SkyLook& sky, const DrawContext& ctx) override;
    void DrawMeshes(const Mesh& mesh, const Material& material, std::span<const MeshInstance> instances,
                    std::span<const IndexRange> ranges, const DrawContext& ctx) override;
    void DrawScreen(const std::vector<ScreenVertex>& vertices, const std::vector<uint32_t>& indices,
                    const std::vector<ScreenBatch>& batches, const Matrix4x4& projection) override;
    bool ReadPixels(int32_t width, int32_t height, std::vector<uint8_t>& rgbaTopDown) override;

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
