#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutItem.h"

namespace engine {

/// A text graphic: UTF-8 with optional <color=#rrggbb>, <size=N>, <b> and <i> tags, laid out in its rect.
/// Its mesh is one quad per inked glyph, with the glyph texture's uvs from GlyphLookup.
class Text : public Graphic, public LayoutItem {
public:
    using WrapMode = HorizontalWrapMode;

    const std::string& GetText() const { return mText; }
    void SetText(std::string text);
    /// Pixel size of the characters in canvas units.
    int32_t FontSize() const { return mSettings.fontSize; }
    void SetFontSize(int32_t size);
    FontStyle GetFontStyle() const { return mSettings.style; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return mSettings.alignment; }
    void SetAlignment(TextAnchor anchor);
    HorizontalWrapMode HorizontalOverflow() const { return mSettings.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return mSettings.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    float LineSpacing() const { return mSettings.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool SupportRichText() const { return mSettings.richText; }
    void SetSupportRichText(bool on);

    /// The text laid out in the current rect, in local space.
    const TextLayout& Layout();
    /// The inked glyphs of the layout, for the renderer.
    std::vector<TextGlyph> GlyphQuads();
    /// Width of one character at this text's size and style (for cutting text to fit with an ellipsis).
    float Advance(char32_t codepoint) const;
    /// Width of a run of plain text at this text's size and style.
    float MeasureWidth(std::string_view utf8) const;
    float LineWidth(std::u32string_view line) const;

    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }
    /// The widest line, unwrapped.
    float PreferredWidth() const override;
    /// The height wrapped at the current width.
    float PreferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    void OnRectTransformDimensionsChange() override;

private:
    TextSettings SettingsFor(Rect rect) const;
    // The text or a setting changed: new mesh, new layout, new preferred sizes.
    void Changed();

    std::string mText;
    TextSettings mSettings;
    TextLayout mLayout;
    bool mLayoutValid = false;
    Rect mLayoutRect;
    mutable float mPreferredWidth = -1.0f;
};

}  // namespace engine
