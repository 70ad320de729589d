/*
 * Opens one font file through FreeType and answers with line metrics, glyph metrics and coverage
 * bitmaps. The file is opened on first need, through Open. Load renders into the face's single
 * glyph slot, so SlotMetrics and the copying in Rasterize have to run before the next Load
 * overwrites it. Metrics are cached by clamped size, glyphs by clamped size, style and codepoint,
 * until SetFile empties both caches.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int32_t size = 0;
    // The face belongs to the library and so is released first. Either can be null after a failed
    // open.
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Font& Font::Default() {
    static Font font;
    return font;
}

Font::Font(std::filesystem::path file) : mFile(std::move(file)) {}

// Defined here because destroying the unique_ptr needs the complete Face type.
Font::~Font() = default;

void Font::SetFile(std::filesystem::path file) {
    mFile = std::move(file);
    mFace.reset();
    mTriedOpen = false;
    mGlyphs.clear();
    mMetrics.clear();
}

bool Font::IsOpen() { return Open(); }

bool Font::Open() {
    if (mFace) return true;
    // A failure is remembered until SetFile, so a missing font is logged once and not for each
    // glyph.
    if (mTriedOpen) return false;
    mTriedOpen = true;
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, mFile.string().c_str(), 0, &face->face) != 0) {
        Log::Error("text: cannot open font " + mFile.string());
        return false;
    }
    mFace = std::move(face);
    return true;
}

int32_t Font::ClampSize(int32_t pixelSize) { return std::clamp(pixelSize, 1, kMaxPixelSize); }

uint64_t Font::Key(char32_t cp, int32_t size, FontStyle style) {
    // Size sits from bit 32 up, style from bit 24, codepoint below. 'A' (0x41) at size 16 in Bold
    // (1) gives 0x1001000041.
    return (static_cast<uint64_t>(ClampSize(size)) << 32) | (static_cast<uint64_t>(style) << 24) | (cp & 0xFFFFFF);
}

bool Font::SetSize(int32_t size) {
    if (!Open()) return false;
    // The stored size starts at 0, which no clamped size equals, so the first call does reach
    // FreeType.
    if (mFace->size != size) {
        if (FT_Set_Pixel_Sizes(mFace->face, 0, static_cast<FT_UInt>(size)) != 0) return false;
        mFace->size = size;
    }
    return true;
}

FontMetrics Font::Metrics(int32_t pixelSize) {
    int32_t size = ClampSize(pixelSize);
    if (auto it = mMetrics.find(size); it != mMetrics.end()) return it->second;
    auto px = static_cast<float>(size);
    FontMetrics m{px * 0.8f, px * 0.2f, px * 1.2f};
    if (SetSize(size)) {
        const FT_Size_Metrics& sm = mFace->face->size->metrics;
        // FreeType counts in 1/64 pixel, so 1216 means 19 pixels. Its descender is negative below
        // the baseline, hence the sign change.
        m.ascent = static_cast<float>(sm.ascender) / 64.0f;
        m.descent = -static_cast<float>(sm.descender) / 64.0f;
        m.lineHeight = static_cast<float>(sm.height) / 64.0f;
    }
    return mMetrics.emplace(size, m).first->second;
}

bool Font::Load(char32_t cp, int32_t size, FontStyle style) {
    if (!SetSize(size)) return false;
    FT_Face f = mFace->face;
    // Outlines only, so bold and italic can be synthesised at every size.
    if (FT_Load_Char(f, cp, FT_LOAD_NO_BITMAP) != 0) return false;
    // Both effects reshape the outline, so they must come before rendering.
    if (style == FontStyle::Italic || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Oblique(f->glyph);
    if (style == FontStyle::Bold || style == FontStyle::BoldAndItalic) FT_GlyphSlot_Embolden(f->glyph);
    return FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) == 0;
}

GlyphMetrics Font::SlotMetrics() const {
    FT_GlyphSlot g = mFace->face->glyph;
    GlyphMetrics m;
    auto h = static_cast<float>(g->bitmap.rows);
    m.advance = static_cast<float>(g->advance.x) / 64.0f;
    m.size = {static_cast<float>(g->bitmap.width), h};
    // bitmap_top runs from the baseline up to the top row. With top 10 and 13 rows the lower edge
    // lies at -3.
    m.offset = {static_cast<float>(g->bitmap_left), static_cast<float>(g->bitmap_top) - h};
    return m;
}

const GlyphMetrics& Font::Glyph(char32_t cp, int32_t pixelSize, FontStyle style) {
    uint64_t key = Key(cp, pixelSize, style);
    // The returned reference survives later insertions into the map, but not SetFile.
    if (auto it = mGlyphs.find(key); it != mGlyphs.end()) return it->second;
    int32_t size = ClampSize(pixelSize);
    GlyphMetrics m;
    if (Load(cp, size, style)) m = SlotMetrics();
    else if (!IsOpen()) m.advance = static_cast<float>(size) * 0.5f;
    return mGlyphs.emplace(key, m).first->second;
}

GlyphBitmap Font::Rasterize(char32_t cp, int32_t pixelSize, FontStyle style) {
    GlyphBitmap out;
    int32_t size = ClampSize(pixelSize);
    if (!Load(cp, size, style)) {
        out.metrics = Glyph(cp, size, style);
        return out;
    }
    out.metrics = SlotMetrics();
    // Spares a later Glyph call the rendering; an entry already there is kept.
    mGlyphs.emplace(Key(cp, size, style), out.metrics);
    const FT_Bitmap& bm = mFace->face->glyph->bitmap;
    out.width = static_cast<int32_t>(bm.width);
    out.height = static_cast<int32_t>(bm.rows);
    out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
    // Source rows lie pitch bytes apart, which can be more than the width; the copy packs them
    // without gaps.
    for (int32_t y = 0; y < out.height; ++y)
        std::copy_n(bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch, out.width, out.coverage.begin() + static_cast<ptrdiff_t>(y) * out.width);
    return out;
}

}  // namespace engine
