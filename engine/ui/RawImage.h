#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// A whole texture (a loaded one or a render texture) drawn over the rect.
class RawImage : public Graphic {
public:
    /// The texture object the renderer draws (a render texture for model previews), or none.
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    /// A texture by resource name, used when no texture object is set.
    const std::string& TextureName() const { return mTextureName; }
    void SetTextureName(std::string name);
    /// The part of the texture shown, in texture coordinates.
    Rect UvRect() const { return mUvRect; }
    void SetUvRect(Rect uv);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    std::shared_ptr<Texture> mTexture;
    std::string mTextureName;
    Rect mUvRect{0, 0, 1, 1};
};

}  // namespace engine
