/*
 * Turns the graphics of all root canvases into one vertex list, one index list and a run of
 * batches, then hands them to the device in a single call. Draw first gathers the visible items in
 * order, then drops whatever lies under the last opaque full-screen picture, and only then picks
 * textures and builds batches. Draw order decides what covers what, so an item can join only the
 * batch opened last. The gathered lists are members that stay filled until the next Draw, which is
 * what the batch getters read.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A function-local static is built on first use, so a source can be added even during static
// initialisation. All renderers share the list.
std::vector<UiRenderer::TextureSource>& Sources() {
    static std::vector<UiRenderer::TextureSource> sources;
    return sources;
}

// An inactive object hides its whole subtree. A disabled canvas does not: the search goes on below
// it, so an enabled canvas among its descendants becomes a root itself.
void CollectRootCanvases(GameObject* o, std::vector<Canvas*>& out) {
    if (!o->ActiveInHierarchy()) return;
    if (auto* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) {
        out.push_back(c);
        return;  // nested canvases draw with their root
    }
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectRootCanvases(o->Child(i), out);
}

// Any material other than the grey one, including an unknown name, falls back to the default UI
// shader, so no other shader kind reaches a UI batch.
Shader::Kind UiShader(const std::string& material) {
    if (material.empty()) return Shader::Kind::UIDefault;
    Shader::Kind k = Shader::Find(material);
    return k == Shader::Kind::UIGrey ? k : Shader::Kind::UIDefault;
}

// Whether every pixel the graphic draws is fully opaque: a plain image of an opaque sprite (or none) in
// opaque colours.
bool Opaque(Graphic& g, const DrawItem& item) {
    // Doubt must end in false here: a wrong true would let Draw discard graphics that still show
    // through.
    auto* image = dynamic_cast<const Image*>(&g);
    if (!image || image->GetType() != Image::Type::Simple || item.multiplier.a < 1.0f) return false;
    const auto& vertices = g.Mesh().Vertices();
    if (!std::all_of(vertices.begin(), vertices.end(), [](const UIVertex& v) { return v.color.a >= 1.0f; })) return false;
    // Without a sprite the quad samples plain white, so the vertex colours checked above settle
    // it.
    if (image->ActiveSprite().empty()) return true;
    auto sprite = SpriteAtlas::Instance().Find(image->ActiveSprite());
    return sprite && sprite->opaque;
}

// Whether an opaque graphic's quad fills the whole screen, so nothing drawn before it can show.
bool CoversScreen(const Canvas& canvas, const DrawItem& item, int32_t width, int32_t height) {
    const auto& vertices = item.graphic->Mesh().Vertices();
    // A clipped quad may be cut short of the screen's edge, and the corner test below only makes
    // sense for four vertices.
    if (item.clipped || vertices.size() != 4) return false;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    std::array<Vector2, 4> corners;
    for (size_t i = 0; i < 4; ++i) {
        corners[i] = canvas.WorldToScreenPoint(item.localToWorld.MultiplyPoint3x4(vertices[i].position));
        minX = std::min(minX, corners[i].x);
        minY = std::min(minY, corners[i].y);
        maxX = std::max(maxX, corners[i].x);
        maxY = std::max(maxY, corners[i].y);
    }
    // Upright: every corner lies on the box's edges (a turned quad leaves gaps at the screen's corners).
    constexpr float kEps = 0.01f;
    // For a 100x100 screen, a diamond with corners (50,-10), (110,50), (50,110) and (-10,50) has a
    // box from -10 to 110 that would pass the size test, yet it leaves the pixel at (0,0) bare.
    // Its corner x of 50 is near neither -10 nor 110, so it is refused.
    for (const Vector2& c : corners)
        if ((std::fabs(c.x - minX) > kEps && std::fabs(c.x - maxX) > kEps) || (std::fabs(c.y - minY) > kEps && std::fabs(c.y - maxY) > kEps))
            return false;
    return minX <= 0.0f && minY <= 0.0f && maxX >= static_cast<float>(width) && maxY >= static_cast<float>(height);
}

}  // namespace

UiRenderer::UiRenderer(Renderer& renderer) : mRenderer(renderer) {
    SpriteAtlas::InstallLookup();
    GlyphAtlas::InstallLookup();
    // The pass captures this, so the object must stay at one address and take the pass back before
    // it dies.
    mPassId = renderer.AddScreenPass(100, [this](GraphicsDevice& d, int32_t w, int32_t h) { Draw(d, w, h); });
}

UiRenderer::~UiRenderer() { mRenderer.RemoveScreenPass(mPassId); }

void UiRenderer::AddTextureSource(TextureSource source) { Sources().push_back(std::move(source)); }

std::vector<Canvas*> UiRenderer::RootCanvases() {
    std::vector<Canvas*> out;
    Runtime* rt = Runtime::Current();
    if (!rt) return out;
    std::vector<Scene*> scenes = rt->LoadedScenes();
    scenes.push_back(rt->KeptScene());
    for (Scene* s : scenes)
        if (s)
            for (GameObject* root : s->RootObjects()) CollectRootCanvases(root, out);
    // The stable sort keeps gathering order among equals: orders 5, 0, 5 become 0, then the first
    // 5, then the second.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return out;
}

// The result is not owned by the caller. Null means untextured, and Draw then substitutes a white
// texel. Image, Text and RawImage return from their own branch even with null, so added sources
// are asked only about other kinds.
const Texture* UiRenderer::TextureOf(const Graphic& g) const {
    if (auto* image = dynamic_cast<const Image*>(&g)) return SpriteAtlas::Instance().PageOf(image->ActiveSprite());
    if (dynamic_cast<const Text*>(&g)) return GlyphAtlas::Instance().Atlas().get();
    if (auto* raw = dynamic_cast<const RawImage*>(&g)) {
        if (raw->GetTexture()) return raw->GetTexture().get();
        if (!raw->TextureName().empty()) {
            auto tex = Resources::Load<Texture>(raw->TextureName());
            return tex ? tex.get() : nullptr;  // the resource cache keeps it alive
        }
        return nullptr;
    }
    // Sources are asked in the order they were added and the first non-null answer wins.
    for (const auto& source : Sources())
        if (const Texture* t = source(g)) return t;
    return nullptr;
}

std::optional<Vector2> UiRenderer::WhiteUvOf(const Texture* texture) {
    if (!texture) return std::nullopt;
    if (texture == GlyphAtlas::Instance().Atlas().get()) return GlyphAtlas::Instance().WhiteUv();
    return SpriteAtlas::Instance().WhiteUv(texture);
}

void UiRenderer::Draw(GraphicsDevice& device, int32_t width, int32_t height) {
    mVertices.clear();
    mIndices.clear();
    mBatches.clear();
    mItems.clear();
    const Texture* white = SpriteGenerator::White().get();
    for (Canvas* canvas : RootCanvases())
        for (const DrawItem& item : CanvasDrawList::Build(canvas)) {
            const VertexHelper& mesh = item.graphic->Mesh();
            // An empty mesh would otherwise open a batch with nothing in it and could break up a
            // run that merges.
            if (mesh.CurrentIndexCount() == 0) continue;
            // A graphic with nothing but clear vertices changes no pixel (invisible backdrops still take taps).
            if (item.multiplier.a <= 0.0f ||
                std::all_of(mesh.Vertices().begin(), mesh.Vertices().end(), [](const UIVertex& v) { return v.color.a <= 0.0f; }))
                continue;
            mItems.push_back({canvas, item, Opaque(*item.graphic, item)});
        }
    // What lies under the last opaque picture over the whole screen (a page's backdrop under its art) is never seen.
    size_t first = 0;
    // Searching from the back finds the topmost cover: with covers at 0 and 3 of five items, only
    // 3 and 4 are drawn. The test-then-decrement form also ends cleanly at zero and on an empty
    // list.
    for (size_t i = mItems.size(); i-- > 0;)
        if (mItems[i].opaque && CoversScreen(*mItems[i].canvas, mItems[i].item, width, height)) {
            first = i;
            break;
        }
    for (size_t n = first; n < mItems.size(); ++n) {
        Canvas* canvas = mItems[n].canvas;
        const DrawItem& item = mItems[n].item;
        Graphic& g = *item.graphic;
        const VertexHelper& mesh = g.Mesh();
        const Texture* tex = TextureOf(g);
        std::optional<Vector2> whiteUv;
        if (!tex) {
            // Untextured quads sample a white texel of the texture being batched, so the batch goes on.
            tex = mBatches.empty() ? nullptr : mBatches.back().texture;
            whiteUv = WhiteUvOf(tex);
            // There is no batch yet, or its texture has no white texel, so try the first sprite
            // page, which following sprites may share. Failing that, the separate white texture is
            // used with the mesh's own coordinates.
            if (!whiteUv) {
                tex = SpriteAtlas::Instance().FirstPage();
                whiteUv = WhiteUvOf(tex);
            }
            if (!whiteUv) tex = white;
        }
        Shader::Kind shader = UiShader(g.Material());
        // Only the last batch is compared, since joining an earlier one would draw this item
        // beneath those in between. Clip rectangles matter only when both are clipped.
        bool merge = !mBatches.empty() && mBatches.back().texture == tex && mBatches.back().shader == shader &&
                     mBatches.back().clipped == item.clipped && (!item.clipped || mBatches.back().clip == item.clip);
        if (!merge) {
            ScreenBatch b;
            b.texture = tex;
            b.shader = shader;
            b.clipped = item.clipped;
            b.clip = item.clip;
            // Starts true so that the running AND below leaves the batch opaque only if each of
            // its items is.
            b.opaque = true;
            b.firstIndex = static_cast<uint32_t>(mIndices.size());
            mBatches.push_back(b);
        }
        mBatches.back().opaque = mBatches.back().opaque && mItems[n].opaque;
        // Mesh indices count from the mesh's own first vertex. With 4 vertices already stored,
        // index 2 becomes 6.
        auto base = static_cast<uint32_t>(mVertices.size());
        for (const UIVertex& v : mesh.Vertices()) {
            Vector3 world = item.localToWorld.MultiplyPoint3x4(v.position);
            Vector2 screen = canvas->WorldToScreenPoint(world);
            mVertices.push_back({{screen.x, screen.y, 0.0f}, whiteUv.value_or(v.uv0), v.color * item.multiplier});
        }
        for (int i : mesh.Indices()) mIndices.push_back(base + static_cast<uint32_t>(i));
        mBatches.back().indexCount += static_cast<uint32_t>(mesh.CurrentIndexCount());
    }
    if (mBatches.empty()) {
        // The sprite atlas is told of the frame's end on both paths, even when nothing was drawn.
        SpriteAtlas::Instance().EndFrame();
        return;
    }
    // Atlases may have grown while the batches were gathered: their scale is taken once all is packed.
    for (ScreenBatch& b : mBatches)
        if (b.texture) b.uvScale = {1.0f, b.texture->UvRowScale()};
    // Vertices are already in screen pixels, so the projection spans exactly width by height, and
    // their z of 0 lies inside the -1 to 1 depth range.
    Matrix4x4 proj = Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
    device.DrawScreen(mVertices, mIndices, mBatches, proj);
    SpriteAtlas::Instance().EndFrame();
}

}  // namespace engine
