/*
 * Turns a string into a mesh of glyph quads on the component's object. Each setter stores its
 * value and runs Rebuild, which finds or adds the filter and renderer, points the material at the
 * glyph atlas and refills the mesh from the atlas's layout. A rebuild redoes the whole mesh, so
 * several setters in a row cost one rebuild each.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void TextMesh::Awake() { Rebuild(); }

void TextMesh::SetText(std::string text) {
    mText = std::move(text);
    Rebuild();
}

void TextMesh::SetColor(Color c) {
    mColor = c;
    Rebuild();
}

void TextMesh::SetFontSize(int32_t size) {
    mFontSize = size;
    Rebuild();
}

void TextMesh::SetCharacterSize(float size) {
    mCharacterSize = size;
    Rebuild();
}

void TextMesh::Rebuild() {
    GameObject* o = gameObject();
    // Values set while there is no object are only stored; the Rebuild in Awake picks them up.
    if (!o) return;
    auto* filter = o->GetComponent<MeshFilter>();
    if (!filter) filter = o->AddComponent<MeshFilter>();
    auto* renderer = o->GetComponent<MeshRenderer>();
    if (!renderer) renderer = o->AddComponent<MeshRenderer>();
    auto material = renderer->GetMaterial();
    if (material->ShaderKind() != Shader::Kind::Text) material->SetShader("GUI/Text Shader");
    material->mainTexture = GlyphAtlas::Instance().Atlas();
    // One mesh is made and then refilled, so its arrays are cleared below before new quads go in.
    if (!mMesh) mMesh = std::make_shared<Mesh>("TextMesh");
    filter->mesh = mMesh;
    mMesh->vertices.clear();
    mMesh->normals.clear();
    mMesh->colors.clear();
    mMesh->uv.clear();
    mMesh->triangles.clear();
    float s = mCharacterSize;
    for (const GlyphQuad& q : GlyphAtlas::Instance().Layout(mText, mFontSize)) {
        auto base = static_cast<uint32_t>(mMesh->vertices.size());
        Vector2 lo = q.min * s, hi = q.max * s;
        // The corners go lower left, upper left, upper right, lower right; the uv pushes below
        // must keep that order.
        for (Vector3 v : {Vector3(lo.x, lo.y, 0), Vector3(lo.x, hi.y, 0), Vector3(hi.x, hi.y, 0), Vector3(hi.x, lo.y, 0)}) {
            mMesh->vertices.push_back(v);
            mMesh->normals.push_back(Vector3::Back());
            mMesh->colors.push_back(mColor);
        }
        mMesh->uv.push_back({q.uv.XMin(), q.uv.YMin()});
        mMesh->uv.push_back({q.uv.XMin(), q.uv.YMax()});
        mMesh->uv.push_back({q.uv.XMax(), q.uv.YMax()});
        mMesh->uv.push_back({q.uv.XMax(), q.uv.YMin()});
        // Indices count from the quad's first vertex: the second quad has base 4 and gives 4, 5, 6
        // and 4, 6, 7.
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mMesh->triangles.push_back(base + i);
    }
    mMesh->MarkChanged();
}

}  // namespace engine
