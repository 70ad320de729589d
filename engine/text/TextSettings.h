#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/text/Font.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// What happens to text wider than its rect.
enum class HorizontalWrapMode { Wrap, Overflow };
/// What happens to lines below the bottom of the rect.
enum class VerticalWrapMode { Truncate, Overflow };

/// How a text is laid out.
struct TextSettings {
    /// The box to align in, in the space the glyph quads come out in.
    Rect rect;
    int32_t fontSize = 14;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Multiplies the font's line height.
    float lineSpacing = 1.0f;
    /// Whether <color>, <size>, <b> and <i> tags style the text (otherwise they are shown).
    bool richText = true;
    Color color = Color::White();
};

}  // namespace engine
