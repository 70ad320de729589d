/*
 * Keeps a string and its settings and turns them into a cached layout, a mesh and preferred sizes.
 * Setters ignore an equal value; a real change drops the cached layout, and one that can alter the
 * measured size also resets the cached width. Layout() rebuilds on demand, and both the mesh and
 * GlyphQuads() take their glyphs from it, skipping those without ink.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/text/GlyphLookup.h"
#include "engine/text/Utf8.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Changed() {
    mLayoutValid = false;
    mPreferredWidth = -1.0f;
    SetAllDirty();
}

void Text::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    Changed();
}

void Text::SetFontSize(int32_t size) {
    // Clamped before the comparison, so two out-of-range sizes that clamp to the same value cause
    // no second rebuild.
    size = Font::ClampSize(size);
    if (size == mSettings.fontSize) return;
    mSettings.fontSize = size;
    Changed();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == mSettings.style) return;
    mSettings.style = style;
    Changed();
}

void Text::SetAlignment(TextAnchor anchor) {
    if (anchor == mSettings.alignment) return;
    mSettings.alignment = anchor;
    // Alignment moves glyphs within the rect, so the cached preferred width is kept and only the
    // vertices are marked dirty.
    mLayoutValid = false;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    if (mode == mSettings.horizontalOverflow) return;
    mSettings.horizontalOverflow = mode;
    Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    if (mode == mSettings.verticalOverflow) return;
    mSettings.verticalOverflow = mode;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == mSettings.lineSpacing) return;
    mSettings.lineSpacing = spacing;
    Changed();
}

void Text::SetSupportRichText(bool on) {
    if (on == mSettings.richText) return;
    mSettings.richText = on;
    Changed();
}

void Text::OnRectTransformDimensionsChange() {
    mLayoutValid = false;
    Graphic::OnRectTransformDimensionsChange();
}

TextSettings Text::SettingsFor(Rect rect) const {
    TextSettings s = mSettings;
    s.rect = rect;
    s.color = GetColor();
    return s;
}

const TextLayout& Text::Layout() {
    RectTransform* rt = rectTransform();
    Rect rect = rt ? rt->GetRect() : Rect();
    // The rect is compared as well as the flag, so a new size is picked up even when no callback
    // cleared the flag.
    if (!mLayoutValid || !(rect == mLayoutRect)) {
        mLayout = TextLayout(mText, SettingsFor(rect));
        mLayoutRect = rect;
        mLayoutValid = true;
    }
    return mLayout;
}

std::vector<TextGlyph> Text::GlyphQuads() {
    std::vector<TextGlyph> out;
    for (const TextGlyph& g : Layout().Glyphs())
        if (g.HasInk()) out.push_back(g);
    return out;
}

float Text::Advance(char32_t codepoint) const { return Font::Default().Advance(codepoint, mSettings.fontSize, mSettings.style); }

float Text::MeasureWidth(std::string_view utf8) const {
    float w = 0.0f;
    // Next moves i past the character it decodes, so the loop has no step of its own. Tags are not
    // interpreted: "<b>" counts as three characters.
    for (size_t i = 0; i < utf8.size();) w += Advance(Utf8::Next(utf8, i));
    return w;
}

float Text::LineWidth(std::u32string_view line) const {
    float w = 0.0f;
    for (char32_t c : line) w += Advance(c);
    return w;
}

float Text::PreferredWidth() const {
    // A negative width means not measured yet.
    if (mPreferredWidth < 0.0f) mPreferredWidth = TextLayout::PreferredWidth(mText, SettingsFor(Rect()));
    return mPreferredWidth;
}

float Text::PreferredHeight() const {
    RectTransform* rt = rectTransform();
    // Not cached, unlike the width, because it depends on the current rect.
    return TextLayout::PreferredHeight(mText, SettingsFor(rt ? rt->GetRect() : Rect()));
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    mesh.Clear();
    // The colour reaches the glyphs through the layout, so it must be current.
    mLayoutValid = false;
    for (const TextGlyph& g : Layout().Glyphs()) {
        if (!g.HasInk()) continue;
        Rect uv = GlyphLookup::Uv(g.codepoint, g.pixelSize, g.style);
        // Positions and uvs must go round the corners in the same order, or the glyph would come
        // out mirrored or twisted.
        UIVertex quad[4];
        quad[0] = {{g.min.x, g.min.y, 0.0f}, g.color, {uv.XMin(), uv.YMin()}};
        quad[1] = {{g.min.x, g.max.y, 0.0f}, g.color, {uv.XMin(), uv.YMax()}};
        quad[2] = {{g.max.x, g.max.y, 0.0f}, g.color, {uv.XMax(), uv.YMax()}};
        quad[3] = {{g.max.x, g.min.y, 0.0f}, g.color, {uv.XMax(), uv.YMin()}};
        mesh.AddQuad(quad);
    }
}

}  // namespace engine
