#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextSettings.h"

namespace engine {

/// A character placed by a layout. Characters without ink (spaces) have an empty quad.
struct TextGlyph {
    char32_t codepoint = 0;
    int32_t pixelSize = 0;
    FontStyle style = FontStyle::Normal;
    Color color;
    /// The bitmap quad: lower-left and upper-right corners.
    Vector2 min, max;
    /// Pen position on the baseline before the character, and its advance.
    Vector2 pen;
    float advance = 0.0f;
    int32_t line = 0;
    bool HasInk() const { return max.x > min.x && max.y > min.y; }
};

/// One line of a layout: its characters are glyphs [first, first + count).
struct TextLine {
    size_t first = 0, count = 0;
    float width = 0.0f;
    float height = 0.0f;
    /// y of the baseline, and x where the line starts.
    float baseline = 0.0f;
    float x = 0.0f;
};

/// UTF-8 text (rich-text tags optional) broken into lines and aligned in a rect: explicit line breaks,
/// word wrap at spaces, and breaks between any two CJK characters (not before closing punctuation).
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view utf8, const TextSettings& settings, Font& font = Font::Default());

    /// Every shown character, spaces included, in text order.
    const std::vector<TextGlyph>& Glyphs() const { return mGlyphs; }
    /// The shown lines (truncation drops the ones past the bottom).
    const std::vector<TextLine>& Lines() const { return mLines; }
    /// The widest shown line.
    float Width() const { return mWidth; }
    /// All shown lines together.
    float Height() const { return mHeight; }
    /// Whether lines were dropped at the bottom.
    bool Truncated() const { return mTruncated; }

    /// Width of the text without wrapping: its widest line.
    static float PreferredWidth(std::string_view utf8, const TextSettings& settings, Font& font = Font::Default());
    /// Height of the text wrapped at the rect's width and never truncated.
    static float PreferredHeight(std::string_view utf8, const TextSettings& settings, Font& font = Font::Default());

    /// Whether a line may break between any two such characters.
    static bool IsCjk(char32_t c);

private:
    std::vector<TextGlyph> mGlyphs;
    std::vector<TextLine> mLines;
    float mWidth = 0.0f, mHeight = 0.0f;
    bool mTruncated = false;
};

}  // namespace engine
