#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Text drawn in the 3D world: glyph quads in the object's xy plane, facing -z, centred on the object.
/// Needs a MeshFilter and a MeshRenderer on the object (added when missing).
class TextMesh : public Component {
public:
    const std::string& Text() const { return mText; }
    void SetText(std::string text);
    Color GetColor() const { return mColor; }
    void SetColor(Color c);
    /// Pixel size the glyphs are rasterised at.
    int32_t FontSize() const { return mFontSize; }
    void SetFontSize(int32_t size);
    /// World units per glyph pixel.
    float CharacterSize() const { return mCharacterSize; }
    void SetCharacterSize(float size);

protected:
    void Awake() override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    void Rebuild();

    std::string mText;
    Color mColor = Color::White();
    int32_t mFontSize = 32;
    float mCharacterSize = 0.05f;
    std::shared_ptr<Mesh> mMesh;
};

}  // namespace engine
