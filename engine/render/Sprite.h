#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture.h"

namespace engine {

/// A region of a texture drawn by UI images, with a 9-slice border in pixels.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// The region of the texture, in pixels from the bottom left.
    Rect rect;
    /// Slice border in pixels: x left, y bottom, z right, w top.
    Vector4 border;
    /// Pivot in the rect, normalized.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    /// The region as texture coordinates: x, y minimum; z, w maximum.
    Vector4 UvRect() const {
        if (!texture) return {0, 0, 1, 1};
        float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        return {rect.x / w, rect.y / h, rect.XMax() / w, rect.YMax() / h};
    }
};

}  // namespace engine
