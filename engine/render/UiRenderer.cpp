#include "engine/render/UiRenderer.h"

#include <algorithm>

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

std::vector<UiRenderer::TextureSource>& Sources() {
    static std::vector<UiRenderer::TextureSource> sources;
    return sources;
}

void CollectRootCanvases(GameObject* o, std::vector<Canvas*>& out) {
    if (!o->ActiveInHierarchy()) return;
    if (auto* c = o->GetComponent<Canvas>(); c && c->IsEnabled()) {
        out.push_back(c);
        return;  // nested canvases draw with their root
    }
    for (size_t i = 0; i < o->ChildCount(); ++i) CollectRootCanvases(o->Child(i), out);
}

Shader::Kind UiShader(const std::string& material) {
    if (material.empty()) return Shader::Kind::UIDefault;
    Shader::Kind k = Shader::Find(material);
    return k == Shader::Kind::UIGrey ? k : Shader::Kind::UIDefault;
}

}  // namespace

UiRenderer::UiRenderer(Renderer& renderer) : mRenderer(renderer) {
    SpriteAtlas::InstallLookup();
    GlyphAtlas::InstallLookup();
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
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return out;
}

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
    const Texture* white = SpriteGenerator::White().get();
    for (Canvas* canvas : RootCanvases()) {
        for (const DrawItem& item : CanvasDrawList::Build(canvas)) {
            Graphic& g = *item.graphic;
            const VertexHelper& mesh = g.Mesh();
            if (mesh.CurrentIndexCount() == 0) continue;
            // A graphic with nothing but clear vertices changes no pixel (invisible backdrops still take taps).
            if (item.multiplier.a <= 0.0f ||
                std::all_of(mesh.Vertices().begin(), mesh.Vertices().end(), [](const UIVertex& v) { return v.color.a <= 0.0f; }))
                continue;
            const Texture* tex = TextureOf(g);
            std::optional<Vector2> whiteUv;
            if (!tex) {
                // Untextured quads sample a white texel of the texture being batched, so the batch goes on.
                tex = mBatches.empty() ? nullptr : mBatches.back().texture;
                whiteUv = WhiteUvOf(tex);
                if (!whiteUv) {
                    tex = SpriteAtlas::Instance().FirstPage();
                    whiteUv = WhiteUvOf(tex);
                }
                if (!whiteUv) tex = white;
            }
            Shader::Kind shader = UiShader(g.Material());
            bool merge = !mBatches.empty() && mBatches.back().texture == tex && mBatches.back().shader == shader &&
                         mBatches.back().clipped == item.clipped && (!item.clipped || mBatches.back().clip == item.clip);
            if (!merge) {
                ScreenBatch b;
                b.texture = tex;
                b.shader = shader;
                b.clipped = item.clipped;
                b.clip = item.clip;
                b.firstIndex = static_cast<uint32_t>(mIndices.size());
                mBatches.push_back(b);
            }
            auto base = static_cast<uint32_t>(mVertices.size());
            for (const UIVertex& v : mesh.Vertices()) {
                Vector3 world = item.localToWorld.MultiplyPoint3x4(v.position);
                Vector2 screen = canvas->WorldToScreenPoint(world);
                mVertices.push_back({{screen.x, screen.y, 0.0f}, whiteUv.value_or(v.uv0), v.color * item.multiplier});
            }
            for (int i : mesh.Indices()) mIndices.push_back(base + static_cast<uint32_t>(i));
            mBatches.back().indexCount += static_cast<uint32_t>(mesh.CurrentIndexCount());
        }
    }
    if (mBatches.empty()) return;
    // Pages may have grown while the batches were gathered: their scale is taken once all is packed.
    for (ScreenBatch& b : mBatches)
        if (auto scale = SpriteAtlas::Instance().UvScale(b.texture)) b.uvScale = *scale;
    Matrix4x4 proj = Matrix4x4::Ortho(0, static_cast<float>(width), 0, static_cast<float>(height), -1, 1);
    device.DrawScreen(mVertices, mIndices, mBatches, proj);
}

}  // namespace engine
