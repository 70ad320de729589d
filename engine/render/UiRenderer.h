#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/ui/CanvasDrawList.h"

namespace engine {

class Canvas;
class Graphic;
class Renderer;
class Texture;

/// The UI pass: every root canvas (by sorting order) drawn after the cameras, its graphics batched by
/// texture, shader and clip, in draw-list order.
class UiRenderer {
public:
    /// Draw as a screen pass of the renderer (and answer sprite look-ups from the atlas).
    explicit UiRenderer(Renderer& renderer);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    /// Draw every root canvas onto a screen of that size.
    void Draw(GraphicsDevice& device, int32_t width, int32_t height);
    /// Active root canvases of every loaded scene and the kept objects, by sorting order.
    static std::vector<Canvas*> RootCanvases();
    /// Batches drawn in the last pass.
    size_t LastBatchCount() const { return mBatches.size(); }
    const std::vector<ScreenBatch>& LastBatches() const { return mBatches; }

    /// Picks the texture of a graphic kind the renderer does not know (text, for one); nullptr passes.
    using TextureSource = std::function<const Texture*(const Graphic&)>;
    static void AddTextureSource(TextureSource source);

private:
    const Texture* TextureOf(const Graphic& graphic) const;
    // Where the texture holds plain white (atlas pages do), none elsewhere.
    static std::optional<Vector2> WhiteUvOf(const Texture* texture);

    Renderer& mRenderer;
    int mPassId = 0;
    std::vector<ScreenVertex> mVertices;
    std::vector<uint32_t> mIndices;
    std::vector<ScreenBatch> mBatches;
    /// The visible graphics of every root canvas in draw order, gathered before batching.
    struct Item {
        Canvas* canvas;
        DrawItem item;
        bool opaque;
    };
    std::vector<Item> mItems;
};

}  // namespace engine
