/*
 * Measures a string character by character with the glyph atlas at the text's font size and
 * shortens it when it reaches the control's width. Work is done on decoded code points, so a cut
 * cannot split a UTF-8 sequence.
 */
#include "ui/TextWithEllipsis.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Utf.h"

// Finds the character at which the sum reaches the width, then walks back until the dropped
// advances make room for the dots. With advances of 10, dots of 4 and width 35, the sum reaches 40
// at index 3; room goes 12, 2, -8, so 2 characters stay and 20 + 12 fits. An exact fit counts as
// too wide, and the first character is never dropped.
std::optional<size_t> TextWithEllipsis::CutLength(const std::vector<float>& advances, float dotAdvance,
                                                  int32_t width) {
    float sum = 0.0f;
    for (size_t i = 0; i < advances.size(); ++i) {
        sum += advances[i];
        if (sum < static_cast<float>(width)) continue;
        float room = 3.0f * dotAdvance;  // the width of "..."
        for (size_t j = i; j >= 1; --j) {
            room -= advances[j];
            if (room <= 0.0f) return j;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool TextWithEllipsis::SetTxtWithEllipsis(const std::string& str) {
    if (!m_Text.Get()) m_Text = GetComponent<engine::Text>();
    engine::Text* text = m_Text.Get();
    if (!text) return false;
    auto* rt = dynamic_cast<engine::RectTransform*>(text->transform());
    const int32_t width = rt ? static_cast<int32_t>(rt->SizeDelta().x) : 0;

    auto& atlas = engine::GlyphAtlas::Instance();
    const int32_t size = text->FontSize();
    const float dot = atlas.Glyph(U'.', size).advance;
    const std::u32string chars = engine::GlyphAtlas::Decode(str);
    std::vector<float> advances;
    advances.reserve(chars.size());
    for (char32_t c : chars) advances.push_back(atlas.Glyph(c, size).advance);

    if (auto keep = CutLength(advances, dot, width)) {
        text->SetText(KivoUtility::Utf::EncodeUtf8(std::span<const char32_t>(chars.data(), *keep)) + "...");
        return true;
    }
    // Also reached when the string is too wide but cannot be cut, for example at width 0; it is
    // then shown whole.
    text->SetText(str);
    return false;
}

KIVO_REGISTER_COMPONENT(TextWithEllipsis, "TextWithEllipsis") {}
