/*
 * Draws one quad over the object's rect with the stored texture coordinates; the setters store
 * their value and mark the vertices dirty, even when nothing differs.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    mTexture = std::move(texture);
    SetVerticesDirty();
}

void RawImage::SetTextureName(std::string name) {
    mTextureName = std::move(name);
    SetVerticesDirty();
}

void RawImage::SetUvRect(Rect uv) {
    mUvRect = uv;
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& mesh) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->GetRect();
    AddRectQuad(mesh, r.XMin(), r.YMin(), r.XMax(), r.YMax(), mUvRect.Min(), mUvRect.Max());
}

}  // namespace engine
