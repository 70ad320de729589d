#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Shader.h"

namespace engine {

class Mesh;
class Material;
class Texture;
class RenderTexture;

/// The light and eye that a 3D draw is seen with.
struct DrawContext {
    Matrix4x4 view;
    Matrix4x4 projection;
    Vector3 cameraPosition;
    /// Direction the light travels (normalized).
    Vector3 lightDirection{0.3f, -0.8f, 0.5f};
    Color lightColor = Color::White();
    Color ambient{0.35f, 0.35f, 0.38f, 1.0f};
    /// The ambient light's tint on faces turned up and down (white: plain ambient).
    Color skyLight = Color::White();
    Color groundLight = Color::White();
    /// Fog towards its colour from fogStart to fogEnd metres, up to its alpha (0: no fog).
    Color fogColor{0.0f, 0.0f, 0.0f, 0.0f};
    float fogStart = 0.0f;
    float fogEnd = 1.0f;
};

/// A sky behind everything: a gradient from the horizon to the zenith with clouds, and the sun's glow
/// against the light's direction.
struct SkyLook {
    Color zenith;
    Color horizon;
    float clouds = 0.0f;
};

/// One drawn copy of a mesh: where it stands, and its colour in place of the material's.
struct MeshInstance {
    Matrix4x4 model;
    Color color = Color::White();
};

/// A run of a mesh's indices in draw order (see MeshLayout): first index and count.
struct IndexRange {
    uint32_t first = 0;
    uint32_t count = 0;
};

/// One vertex of the screen-space pass (UI, overlays): canvas units, uv, colour.
struct ScreenVertex {
    Vector3 position;
    Vector2 uv;
    Color color = Color::White();
};

/// A run of triangles of the screen-space pass that share texture, shader and clip.
struct ScreenBatch {
    const Texture* texture = nullptr;
    Shader::Kind shader = Shader::Kind::UIDefault;
    bool clipped = false;
    /// Clip rect in target pixels from the bottom left.
    Rect clip;
    /// Every pixel it draws is fully opaque, so it is drawn without blending (the same pixels, cheaper).
    bool opaque = false;
    /// Texture coordinates are multiplied by this (an atlas page that holds only its lower rows so far).
    Vector2 uvScale{1.0f, 1.0f};
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// What the renderer asks of the graphics API. The OpenGL device draws; the null device (headless) only
/// counts, so the same frame loop runs without a display or a GPU.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    /// Whether this device draws nothing.
    virtual bool IsNull() const = 0;
    /// Draw into a render texture, or into the window when target is nullptr (of the given pixel size).
    virtual void SetTarget(RenderTexture* target, int32_t width, int32_t height) = 0;
    /// The pixel rect of the current target to draw in.
    virtual void SetViewport(Rect pixels) = 0;
    virtual void Clear(bool color, bool depth, Color clearColor) = 0;
    /// Fill what the solid draws left of the viewport (pixels still at the far depth) with the sky seen with
    /// the context's eye and light; writes no depth.
    virtual void DrawSky(const SkyLook& sky, const DrawContext& ctx) = 0;
    /// Draw copies of a mesh with a material, each with its own model matrix and colour: the whole mesh, or
    /// only the given runs of its indices (in draw order).
    virtual void DrawMeshes(const Mesh& mesh, const Material& material, std::span<const MeshInstance> instances,
                            std::span<const IndexRange> ranges, const DrawContext& ctx) = 0;
    /// Draw a mesh once with a material (in its own colour) and a model matrix.
    void DrawMesh(const Mesh& mesh, const Material& material, const Matrix4x4& model, const DrawContext& ctx);
    /// Draw screen-space batches with the given projection (no depth test, no back-face culling).
    virtual void DrawScreen(const std::vector<ScreenVertex>& vertices, const std::vector<uint32_t>& indices,
                            const std::vector<ScreenBatch>& batches, const Matrix4x4& projection) = 0;
    /// Read the window's back buffer as RGBA rows from the top; false when nothing can be read.
    virtual bool ReadPixels(int32_t width, int32_t height, std::vector<uint8_t>& rgbaTopDown) = 0;

    /// Draw calls since the counter was last reset (diagnostics and benchmarks).
    uint64_t drawCalls = 0;
    uint64_t triangles = 0;
};

}  // namespace engine
