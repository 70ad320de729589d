#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/MeshModifier.h"

namespace engine {

/// Draws a copy of the graphic's mesh behind it, offset and in the effect colour.
class Shadow : public MeshModifier {
public:
    Color EffectColor() const { return mEffectColor; }
    void SetEffectColor(Color c);
    /// Offset of the copy in canvas units.
    Vector2 EffectDistance() const { return mEffectDistance; }
    void SetEffectDistance(Vector2 d);
    /// Whether the copy's alpha is multiplied by the vertex alpha.
    bool UseGraphicAlpha() const { return mUseGraphicAlpha; }
    void SetUseGraphicAlpha(bool on);

    void ModifyMesh(VertexHelper& mesh) override;

protected:
    /// Append the source mesh moved by offset, in the effect colour or unchanged.
    void Append(VertexHelper& mesh, const VertexHelper& source, Vector2 offset, bool shadowColour) const;

private:
    Color mEffectColor{0, 0, 0, 0.5f};
    Vector2 mEffectDistance{1, -1};
    bool mUseGraphicAlpha = true;
};

}  // namespace engine
