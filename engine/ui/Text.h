#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

/// UTF-8 text (Chinese included) drawn from the glyph atlas inside its rect: size, alignment,
/// wrapping or overflowing lines, line spacing; the colour is the graphic's.
class Text : public Graphic, public LayoutItem {
public:
    enum class WrapMode { Wrap, Overflow };

    const std::string& GetText() const { return mText; }
    void SetText(std::string text);
    /// Pixel size of the glyphs.
    int32_t FontSize() const { return mFontSize; }
    void SetFontSize(int32_t size);
    TextAnchor Alignment() const { return mAlignment; }
    void SetAlignment(TextAnchor anchor);
    /// Whether lines wider than the rect wrap.
    WrapMode HorizontalOverflow() const { return mHorizontalOverflow; }
    void SetHorizontalOverflow(WrapMode mode);
    /// Multiplier of the line height.
    float LineSpacing() const { return mLineSpacing; }
    void SetLineSpacing(float spacing);

    /// The lines as laid out for a width (no width: only the line breaks of the text).
    std::vector<std::u32string> Lines(float maxWidth) const;
    /// Width of one line in pixels.
    float LineWidth(const std::u32string& line) const;
    float LineHeight() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0.0f; }
    float MinHeight() const override { return 0.0f; }

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    void Changed();

    std::string mText;
    int32_t mFontSize = 24;
    TextAnchor mAlignment = TextAnchor::UpperLeft;
    WrapMode mHorizontalOverflow = WrapMode::Wrap;
    float mLineSpacing = 1.0f;
};

}  // namespace engine
