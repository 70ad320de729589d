#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Rect.h"
#include "engine/text/Font.h"

namespace engine {

/// Where a glyph lies in the glyph texture; the renderer installs its atlas here. Without one, every
/// glyph maps to an empty uv rect.
class GlyphLookup {
public:
    using Resolver = std::function<Rect(char32_t codepoint, int32_t pixelSize, FontStyle style)>;
    static void Set(Resolver resolver);
    static Rect Uv(char32_t codepoint, int32_t pixelSize, FontStyle style);
};

}  // namespace engine
