#pragma once

#include <cstdint>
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

    /// A software rasterizer (llvmpipe) bins a whole frame before its threads draw a pixel of it. Handed the
    /// frame in parts of about this many triangles, and the screen pass in a part of its own, its threads draw
    /// the first parts while the rest is still being set up; the pixels are the same. 0 hands the frame over
    /// whole, as a GPU is left: it draws as the work comes.
    static constexpr uint64_t kSoftwareHandOver = 15000;
    void SetTrianglesPerHandOver(uint64_t triangles);

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace engine
