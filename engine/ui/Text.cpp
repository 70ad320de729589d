#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/render/GlyphAtlas.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    Changed();
}

void Text::SetFontSize(int32_t size) {
    mFontSize = std::max(size, 1);
    Changed();
}

void Text::SetAlignment(TextAnchor anchor) {
    mAlignment = anchor;
    SetVerticesDirty();
}

void Text::SetHorizontalOverflow(WrapMode mode) {
    mHorizontalOverflow = mode;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    mLineSpacing = spacing;
    Changed();
}

void Text::Changed() {
    SetVerticesDirty();
    SetLayoutDirty();
}

float Text::LineHeight() const { return GlyphAtlas::Instance().LineHeight(mFontSize) * mLineSpacing; }

float Text::LineWidth(const std::u32string& line) const {
    float width = 0.0f;
    for (char32_t c : line) width += GlyphAtlas::Instance().Glyph(c, mFontSize).advance;
    return width;
}

std::vector<std::u32string> Text::Lines(float maxWidth) const {
    std::vector<std::u32string> lines(1);
    auto& atlas = GlyphAtlas::Instance();
    float width = 0.0f;
    for (char32_t c : GlyphAtlas::Decode(mText)) {
        if (c == U'\n') {
            lines.emplace_back();
            width = 0.0f;
            continue;
        }
        float advance = atlas.Glyph(c, mFontSize).advance;
        std::u32string& line = lines.back();
        if (maxWidth > 0.0f && !line.empty() && width + advance > maxWidth) {
            // Latin words move whole to the next line; Chinese breaks between any two characters.
            size_t space = line.find_last_of(U' ');
            std::u32string carry;
            if (c != U' ' && c < 0x2E80 && space != std::u32string::npos && line.back() < 0x2E80) {
                carry = line.substr(space + 1);
                line.erase(space);
            }
            lines.push_back(carry);
            width = LineWidth(carry);
            if (c == U' ') continue;
        }
        lines.back().push_back(c);
        width += advance;
    }
    return lines;
}

float Text::PreferredWidth() const {
    float widest = 0.0f;
    for (const auto& line : Lines(0.0f)) widest = std::max(widest, LineWidth(line));
    return widest;
}

float Text::PreferredHeight() const {
    float maxWidth = 0.0f;
    if (mHorizontalOverflow == WrapMode::Wrap)
        if (auto* rt = rectTransform()) maxWidth = rt->GetRect().width;
    return LineHeight() * static_cast<float>(Lines(maxWidth).size());
}

void Text::OnPopulateMesh(VertexHelper& mesh) {
    mesh.Clear();
    auto* rt = rectTransform();
    if (!rt || mText.empty()) return;
    auto& atlas = GlyphAtlas::Instance();
    Rect r = rt->GetRect();
    auto lines = Lines(mHorizontalOverflow == WrapMode::Wrap ? r.width : 0.0f);
    float lineHeight = LineHeight();
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    int anchor = static_cast<int>(mAlignment);
    int column = anchor % 3;  // left, centre, right
    int row = anchor / 3;     // upper, middle, lower
    float top = row == 0 ? r.YMax() : row == 1 ? r.y + (r.height + blockHeight) * 0.5f : r.y + blockHeight;
    float ascent = static_cast<float>(mFontSize) * 0.8f + (lineHeight - atlas.LineHeight(mFontSize)) * 0.5f;
    Color color = GetColor();
    for (size_t li = 0; li < lines.size(); ++li) {
        float width = LineWidth(lines[li]);
        float pen = column == 0 ? r.x : column == 1 ? r.x + (r.width - width) * 0.5f : r.XMax() - width;
        float baseline = top - static_cast<float>(li) * lineHeight - ascent;
        for (char32_t c : lines[li]) {
            const GlyphInfo& g = atlas.Glyph(c, mFontSize);
            if (g.size.x > 0 && g.size.y > 0) {
                Vector2 min{pen + g.offset.x, baseline + g.offset.y};
                Vector2 max = min + g.size;
                int base = mesh.CurrentVertCount();
                mesh.AddVert({min.x, min.y, 0}, color, {g.uv.XMin(), g.uv.YMin()});
                mesh.AddVert({min.x, max.y, 0}, color, {g.uv.XMin(), g.uv.YMax()});
                mesh.AddVert({max.x, max.y, 0}, color, {g.uv.XMax(), g.uv.YMax()});
                mesh.AddVert({max.x, min.y, 0}, color, {g.uv.XMax(), g.uv.YMin()});
                mesh.AddTriangle(base, base + 1, base + 2);
                mesh.AddTriangle(base, base + 2, base + 3);
            }
            pen += g.advance;
        }
    }
}

}  // namespace engine

KIVO_REGISTER_COMPONENT(engine::Text, "Text") {
    using engine::Text;
    type.Property("color", &Text::GetColor, &Text::SetColor)
        .Property("raycastTarget", &Text::RaycastTarget, &Text::SetRaycastTarget)
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Accessor<int64_t>(
            "alignment", [](const Text& t) { return static_cast<int64_t>(t.Alignment()); },
            [](Text& t, const int64_t& v) { t.SetAlignment(static_cast<engine::TextAnchor>(v)); })
        .Accessor<int64_t>(
            "horizontalOverflow", [](const Text& t) { return static_cast<int64_t>(t.HorizontalOverflow()); },
            [](Text& t, const int64_t& v) { t.SetHorizontalOverflow(static_cast<Text::WrapMode>(v)); })
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing);
}
