/*
 * Builds a graphic's mesh on demand and reports layout changes as they happen. Setters that affect
 * vertices only raise a dirty flag; the next Mesh() call empties the old mesh, lets OnPopulateMesh
 * fill it and passes it through the enabled modifiers. Layout marks, by contrast, go straight to
 * LayoutRebuilder.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetColor(Color c) {
    if (c == mColor) return;
    mColor = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::string name) { mMaterial = std::move(name); }

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::GetCanvas() const { return Canvas::Of(gameObject()); }

const VertexHelper& Graphic::Mesh() {
    if (mVerticesDirty) {
        // Cleared before the build, so a SetVerticesDirty() made while populating or modifying
        // survives and brings another rebuild on the next call.
        mVerticesDirty = false;
        mMesh.Clear();
        OnPopulateMesh(mMesh);
        for (auto* m : gameObject()->GetComponents<MeshModifier>())
            if (m->IsActiveAndEnabled()) m->ModifyMesh(mMesh);
        ++mMeshVersion;
    }
    return mMesh;
}

void Graphic::SetLayoutDirty() {
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::AddRectQuad(VertexHelper& mesh, float x0, float y0, float x1, float y1, Vector2 uv0, Vector2 uv1) const {
    // Corners run bottom-left, top-left, top-right, bottom-right, with uv0 on the first and uv1 on
    // the third. Only the colour goes into the vertices, so SetTint needs no rebuild.
    UIVertex q[4] = {
        {{x0, y0, 0}, mColor, {uv0.x, uv0.y}},
        {{x0, y1, 0}, mColor, {uv0.x, uv1.y}},
        {{x1, y1, 0}, mColor, {uv1.x, uv1.y}},
        {{x1, y0, 0}, mColor, {uv1.x, uv0.y}},
    };
    mesh.AddQuad(q);
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    RectTransform* rt = rectTransform();
    // Without a RectTransform the mesh stays empty, though Mesh() still advances the version.
    if (!rt) return;
    Rect r = rt->GetRect();
    AddRectQuad(mesh, r.XMin(), r.YMin(), r.XMax(), r.YMax(), {0, 0}, {1, 1});
}

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() {
    // Leaving the layout changes the layout too; the mark must go out while the parent still counts us.
    if (RectTransform* rt = rectTransform(); rt && rt->ParentRect())
        LayoutRebuilder::MarkLayoutForRebuild(rt->ParentRect());
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    return GraphicRaycaster::HitsGraphic(this, screenPoint);
}

void MeshModifier::MarkGraphic() {
    if (auto* g = GetComponent<Graphic>()) g->SetVerticesDirty();
}

}  // namespace engine
