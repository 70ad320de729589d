#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class RectTransform;

/// Base of everything drawn on a canvas: colour, material, raycast target, and a mesh built by
/// OnPopulateMesh and then by the mesh modifiers on the object. Subclasses build custom meshes.
class Graphic : public Component {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color c);
    /// A colour multiplier set by selectables' transitions, kept apart from the colour itself.
    Color Tint() const { return mTint; }
    void SetTint(Color c) { mTint = c; }
    /// Whether pointer hits may land on this graphic.
    bool RaycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool on) { mRaycastTarget = on; }
    /// Material override by name ("" draws with the default UI material).
    const std::string& Material() const { return mMaterial; }
    void SetMaterial(std::string name);
    /// Whether RectMask2D ancestors clip it.
    bool Maskable() const { return mMaskable; }
    void SetMaskable(bool on) { mMaskable = on; }

    RectTransform* rectTransform() const;
    /// The canvas this graphic is drawn on.
    Canvas* GetCanvas() const;

    /// The mesh in local space, rebuilt when dirty.
    const VertexHelper& Mesh();
    /// Counts mesh rebuilds, so a renderer can cache uploads.
    uint32_t MeshVersion() const { return mMeshVersion; }
    void SetVerticesDirty() { mVerticesDirty = true; }
    bool VerticesDirty() const { return mVerticesDirty; }
    /// The preferred size may have changed: queue a layout pass for the enclosing layout.
    void SetLayoutDirty();
    void SetAllDirty();

    /// Whether the screen point falls in the rect and passes the filters above (a single-graphic test).
    bool Raycast(Vector2 screenPoint) const;

protected:
    /// Fill the mesh; the default is one quad over the rect in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }
    bool WantsFrameCallbacks() const override { return false; }
    /// Add the quad of a local rect with uv from (0,0) to (1,1).
    void AddRectQuad(VertexHelper& mesh, float x0, float y0, float x1, float y1, Vector2 uv0, Vector2 uv1) const;

private:
    Color mColor = Color::White();
    Color mTint = Color::White();
    bool mRaycastTarget = true;
    bool mMaskable = true;
    std::string mMaterial;
    VertexHelper mMesh;
    bool mVerticesDirty = true;
    uint32_t mMeshVersion = 0;
};

}  // namespace engine
