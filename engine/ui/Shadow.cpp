/*
 * Rebuilds a graphic's mesh with tinted, shifted copies placed before the original. Both
 * ModifyMesh versions save the mesh, clear it and refill it through Append, the original last so
 * that it lies on top. Inactive effects and empty meshes are left untouched.
 */
#include "engine/ui/Shadow.h"

#include "engine/ui/Outline.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

void Shadow::SetEffectColor(Color c) {
    mEffectColor = c;
    MarkGraphic();
}

void Shadow::SetEffectDistance(Vector2 d) {
    mEffectDistance = d;
    MarkGraphic();
}

void Shadow::SetUseGraphicAlpha(bool on) {
    mUseGraphicAlpha = on;
    MarkGraphic();
}

void Shadow::Append(VertexHelper& mesh, const VertexHelper& source, Vector2 offset, bool shadowColour) const {
    // Source indices count from zero, so they are shifted by the vertices already present: index 2
    // of a second quad becomes 6.
    int base = mesh.CurrentVertCount();
    for (UIVertex v : source.Vertices()) {
        v.position.x += offset.x;
        v.position.y += offset.y;
        if (shadowColour) {
            Color c = mEffectColor;
            // An effect alpha of 0.5 on a vertex alpha of 0.5 gives 0.25, so the shadow fades with
            // its graphic.
            if (mUseGraphicAlpha) c.a *= v.color.a;
            v.color = c;
        }
        mesh.AddVert(v);
    }
    const auto& idx = source.Indices();
    for (size_t i = 0; i + 2 < idx.size(); i += 3) mesh.AddTriangle(base + idx[i], base + idx[i + 1], base + idx[i + 2]);
}

void Shadow::ModifyMesh(VertexHelper& mesh) {
    if (!IsActiveAndEnabled() || mesh.CurrentVertCount() == 0) return;
    // The copy goes first so it is drawn behind the original.
    VertexHelper original = mesh;
    mesh.Clear();
    Append(mesh, original, mEffectDistance, true);
    Append(mesh, original, {0, 0}, false);
}

void Outline::ModifyMesh(VertexHelper& mesh) {
    if (!IsActiveAndEnabled() || mesh.CurrentVertCount() == 0) return;
    VertexHelper original = mesh;
    mesh.Clear();
    Vector2 d = EffectDistance();
    // One copy per diagonal; with the original, a quad of 4 vertices grows to 20.
    for (Vector2 o : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
        Append(mesh, original, o, true);
    Append(mesh, original, {0, 0}, false);
}

}  // namespace engine
