/*
 * Lays text out in three passes. RichText::Parse gives styled characters and the font their
 * advances; BreakLines cuts them into spans by index; the constructor then places lines and glyphs
 * with the block's top at y 0, and finally shifts everything into the rect, where y points up.
 * Alignment has to wait for that last step because it needs the width of each line and the total
 * height. The preferred sizes come from running the same layout with overflow settings, so
 * measuring costs as much as laying out.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/RichText.h"

namespace engine {
namespace {

// Closing punctuation that must not start a line.
bool NoLineStart(char32_t c) {
    switch (c) {
        case U'，': case U'。': case U'、': case U'！': case U'？': case U'；': case U'：': case U'）': case U'」':
        case U'』': case U'》': case U'〉': case U'】': case U'…': case U'’': case U'”': case U'!': case U'?':
        case U',': case U'.': case U';': case U':': case U')':
            return true;
        default:
            return false;
    }
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

struct Span {
    size_t begin, end;  // characters [begin, end)
};

// Lines as spans of characters; the spaces a wrap breaks at belong to no line.
std::vector<Span> BreakLines(const std::vector<StyledChar>& chars, const std::vector<float>& advances, bool wrap, float maxWidth) {
    std::vector<Span> lines;
    size_t start = 0;
    size_t breakAt = 0;  // a break opportunity before this character (0: none on this line)
    float width = 0.0f;
    // Keeps rounding in the summed advances from wrapping text that exactly fits.
    constexpr float kSlack = 0.01f;
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].codepoint;
        if (c == U'\n') {
            lines.push_back({start, i});
            start = i + 1;
            breakAt = 0;
            width = 0.0f;
            continue;
        }
        if (i > start) {
            char32_t prev = chars[i - 1].codepoint;
            // The break falls after the last of a run of spaces, so the next line starts with a
            // visible character.
            if (IsSpace(prev) && !IsSpace(c)) breakAt = i;
            else if ((TextLayout::IsCjk(c) || TextLayout::IsCjk(prev)) && !IsSpace(c) && !NoLineStart(c)) breakAt = i;
        }
        // Requiring i > start leaves at least one character on each wrapped line, however narrow
        // the rect. Spaces never trigger a wrap; they may hang over the edge.
        if (wrap && i > start && width + advances[i] > maxWidth + kSlack && !IsSpace(c)) {
            // A word with no opportunity on its line is cut right before the character that does
            // not fit.
            size_t end = breakAt > start ? breakAt : i;
            // The spaces before the break vanish into it.
            size_t trimmed = end;
            while (trimmed > start && IsSpace(chars[trimmed - 1].codepoint)) --trimmed;
            // With advances of 10 and a width of 35, "a bcd" overflows at 'c' (30 + 10). The break
            // is at 2, the trimmed line is [0, 1), and the next one starts at 'b'.
            lines.push_back({start, trimmed});
            start = end;
            breakAt = 0;
            width = 0.0f;
            // Characters between the break and i were already measured on the old line, so their
            // advances are counted again for the new one.
            for (size_t k = start; k < i; ++k) width += advances[k];
        }
        width += advances[i];
    }
    lines.push_back({start, chars.size()});
    return lines;
}

}  // namespace

bool TextLayout::IsCjk(char32_t c) {
    // The ranges include punctuation such as '。' (U+3002), which is why BreakLines also has to ask
    // NoLineStart.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

TextLayout::TextLayout(std::string_view utf8, const TextSettings& s, Font& font) {
    std::vector<StyledChar> chars = RichText::Parse(utf8, s.fontSize, s.style, s.color, s.richText);
    // Control characters other than line breaks take no room.
    std::erase_if(chars, [](const StyledChar& c) { return c.codepoint < 0x20 && c.codepoint != U'\n' && c.codepoint != U'\t'; });
    std::vector<float> advances(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].codepoint;
        // A line break ends its span and is never placed; a tab takes the room of four spaces.
        advances[i] = c == U'\n' ? 0.0f
                      : c == U'\t' ? font.Advance(U' ', chars[i].size, chars[i].style) * 4.0f
                                   : font.Advance(c, chars[i].size, chars[i].style);
    }
    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    std::vector<Span> spans = BreakLines(chars, advances, wrap, s.rect.width);

    // Relies on the anchors being numbered row by row, three to a row: 5 gives row 1 and column 2,
    // the middle row at the right.
    auto column = static_cast<int>(s.alignment) % 3;
    auto row = static_cast<int>(s.alignment) / 3;
    float spacing = std::max(0.0f, s.lineSpacing);
    float top = 0.0f;
    for (const Span& span : spans) {
        // The line is as tall as its largest character (an empty line keeps the size it stands in).
        int32_t size = span.begin < chars.size() ? chars[span.begin].size : s.fontSize;
        for (size_t k = span.begin; k < span.end; ++k) size = std::max(size, chars[k].size);
        FontMetrics m = font.Metrics(size);
        float height = m.lineHeight * spacing;
        // Truncation keeps the first line even when the rect is a little short for it.
        if (s.verticalOverflow == VerticalWrapMode::Truncate && !mLines.empty() && top + height > s.rect.height + 0.01f) {
            mTruncated = true;
            break;
        }
        TextLine line;
        line.first = mGlyphs.size();
        line.height = height;
        // Measured down from the block's top: a second line after one 17 high, with ascent 13,
        // gets -30.
        line.baseline = -top - m.ascent;
        float pen = 0.0f;
        for (size_t k = span.begin; k < span.end; ++k) {
            const StyledChar& c = chars[k];
            TextGlyph g;
            g.codepoint = c.codepoint;
            g.pixelSize = Font::ClampSize(c.size);
            g.style = c.style;
            g.color = c.color;
            g.pen = {pen, line.baseline};
            g.advance = advances[k];
            g.line = static_cast<int32_t>(mLines.size());
            // Spaces keep their pen and advance but an empty quad, so HasInk is false for them.
            if (!IsSpace(c.codepoint)) {
                const GlyphMetrics& gm = font.Glyph(c.codepoint, c.size, c.style);
                g.min = g.pen + gm.offset;
                g.max = g.min + gm.size;
            }
            mGlyphs.push_back(g);
            pen += advances[k];
        }
        line.count = mGlyphs.size() - line.first;
        line.width = pen;
        mLines.push_back(line);
        // Spaces before an explicit line break or at the end of the text still count towards the
        // width.
        mWidth = std::max(mWidth, pen);
        top += height;
    }
    mHeight = top;

    // Place the block in the rect.
    float blockTop = row == 0 ? s.rect.YMax() : row == 1 ? s.rect.YMax() - (s.rect.height - mHeight) * 0.5f : s.rect.YMin() + mHeight;
    for (TextLine& line : mLines) {
        line.x = column == 0 ? s.rect.XMin() : column == 1 ? s.rect.XMin() + (s.rect.width - line.width) * 0.5f : s.rect.XMax() - line.width;
        line.baseline += blockTop;
        // The pens already hold the line's baseline relative to the block's top, so adding
        // blockTop keeps them level with the baseline shifted above.
        Vector2 shift{line.x, blockTop};
        for (size_t k = line.first; k < line.first + line.count; ++k) {
            TextGlyph& g = mGlyphs[k];
            g.pen = g.pen + shift;
            if (g.HasInk()) {
                g.min = g.min + shift;
                g.max = g.max + shift;
            }
        }
    }
}

float TextLayout::PreferredWidth(std::string_view utf8, const TextSettings& settings, Font& font) {
    TextSettings s = settings;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    // Truncation has to be off as well, or a wide line below the rect would be left out of the
    // measurement.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return TextLayout(utf8, s, font).Width();
}

float TextLayout::PreferredHeight(std::string_view utf8, const TextSettings& settings, Font& font) {
    TextSettings s = settings;
    // The horizontal mode stays as given: under Overflow only explicit line breaks add height.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return TextLayout(utf8, s, font).Height();
}

}  // namespace engine
