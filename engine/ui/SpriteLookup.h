#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

/// What the UI needs to know of a sprite in an atlas.
struct SpriteInfo {
    /// Size in pixels (the native size of an image).
    Vector2 size;
    /// Nine-slice borders in pixels: left, bottom, right, top.
    Vector4 border;
    /// Texture coordinates of the sprite in its atlas.
    Rect uv{0, 0, 1, 1};
    /// Pixels per canvas unit.
    float pixelsPerUnit = 100.0f;
    /// Whether every pixel of the sprite is fully opaque.
    bool opaque = false;
};

/// Looks sprites up by name; the renderer installs its atlas here. Unknown names give none.
class SpriteLookup {
public:
    using Resolver = std::function<std::optional<SpriteInfo>(const std::string&)>;
    static void Set(Resolver resolver);
    static std::optional<SpriteInfo> Find(const std::string& name);
};

}  // namespace engine
