/*
 * Packs glyph bitmaps left to right into rows that stack upward, and remembers each result under a
 * key of code point, size and style. On a miss, Glyph() rasterises, finds room, copies the
 * coverage into the texture and notes the place. Layout() and the installed look-up both go
 * through it. The list of places is shared with a callback given to the texture, which can paint
 * the same pixels again from the font. A font change has to be followed by Reset(), since entries
 * and places belong to the old font.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/GlyphLookup.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// An opaque block in the lower-left corner; glyphs pack beside it.
constexpr int32_t kWhiteBlock = 4;

void PaintWhiteBlock(std::vector<uint8_t>& px) {
    for (int32_t y = 0; y < kWhiteBlock; ++y)
        for (int32_t x = 0; x < kWhiteBlock; ++x) px[static_cast<size_t>(y) * GlyphAtlas::kSize + x] = 255;
}

// Copy a glyph's coverage into a block of its size: bitmap rows run top-down, the atlas bottom-up.
void CopyCoverage(const GlyphBitmap& bm, uint8_t* block, int32_t stride) {
    for (int32_t y = 0; y < bm.height; ++y)
        for (int32_t x = 0; x < bm.width; ++x)
            block[static_cast<size_t>(bm.height - 1 - y) * stride + x] = bm.coverage[static_cast<size_t>(y) * bm.width + x];
}

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

// White everywhere, coverage in alpha: an alpha-only texture holds it at a quarter of the memory.
GlyphAtlas::GlyphAtlas() : mTexture(std::make_shared<Texture>(kSize, kFirstRows, "GlyphAtlas", Texture::Format::Alpha8)) {
    mTexture->SetUvRows(kSize);
    Reset();
}

void GlyphAtlas::Reset() {
    mTexture->Resize(kSize, kFirstRows);
    PaintWhiteBlock(mTexture->MutablePixels());
    // A fresh list, made before the lambda captures it: glyphs placed later are seen through the
    // shared pointer, and the callback needs no pointer to the atlas.
    mPlaced = std::make_shared<std::vector<Placement>>();
    mTexture->KeepOnDeviceOnly([placed = mPlaced](std::vector<uint8_t>& px) {
        PaintWhiteBlock(px);
        for (const Placement& p : *placed)
            CopyCoverage(Font::Default().Rasterize(p.codepoint, p.pixelSize, p.style), &px[static_cast<size_t>(p.y) * kSize + p.x], kSize);
    });
    mGlyphs.clear();
    // Packing starts at (5, 1), one texel clear of the block. A 20x30 glyph put there moves mX to
    // 26 and the row height to 30, so the next row begins at y = 32.
    mX = kWhiteBlock + 1;
    mY = 1;
    mRowHeight = kWhiteBlock;
}

Vector2 GlyphAtlas::WhiteUv() const {
    // 2 / 2048 is the middle of the 4x4 block, so blending with neighbouring texels still gives
    // full white.
    float centre = static_cast<float>(kWhiteBlock / 2) / static_cast<float>(kSize);
    return {centre, centre};
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::SetFontFile(std::filesystem::path file) {
    Font::Default().SetFile(std::move(file));
    Reset();
}

bool GlyphAtlas::HasFont() { return Font::Default().IsOpen(); }

void GlyphAtlas::InstallLookup() {
    GlyphLookup::Set([](char32_t cp, int32_t size, FontStyle style) { return Instance().Glyph(cp, size, style).uv; });
}

// The reference stays good as more glyphs are added, but not past Reset(), which clears the map.
const GlyphInfo& GlyphAtlas::Glyph(char32_t cp, int32_t pixelSize, FontStyle style) {
    uint64_t key = Font::Key(cp, pixelSize, style);
    if (auto it = mGlyphs.find(key); it != mGlyphs.end()) return it->second;
    GlyphBitmap bm = Font::Default().Rasterize(cp, pixelSize, style);
    GlyphInfo info;
    info.advance = bm.metrics.advance;
    info.size = bm.metrics.size;
    info.offset = bm.metrics.offset;
    int32_t w = bm.width, h = bm.height;
    if (w > 0 && h > 0) {
        if (mX + w + 1 > kSize) {
            mX = 1;
            mY += mRowHeight + 1;
            mRowHeight = 0;
        }
        if (mY + h + 1 > kSize) {
            if (!mFullLogged) Log::Warning("text: glyph atlas is full");
            mFullLogged = true;
            // Zero size makes Layout() drop the glyph. The entry is cached too, so it isn't tried
            // again until Reset().
            info.size = {0, 0};
        } else {
            mTexture->GrowToHoldRows(mY + h, kFirstRows, kSize);
            Texture::Block block = mTexture->ChangeBlock(mX, mY, w, h);
            CopyCoverage(bm, block.data, block.stride);
            mPlaced->push_back({cp, pixelSize, style, mX, mY});
            // Divided by the full square rather than the rows held, so stored rects stay right as
            // the texture grows.
            float s = static_cast<float>(kSize);
            info.uv = Rect(mX / s, mY / s, w / s, h / s);
            mX += w + 1;
            mRowHeight = std::max(mRowHeight, h);
        }
    }
    return mGlyphs.emplace(key, info).first->second;
}

float GlyphAtlas::LineHeight(int32_t pixelSize) { return Font::Default().Metrics(pixelSize).lineHeight; }

std::vector<GlyphQuad> GlyphAtlas::Layout(std::string_view utf8, int32_t pixelSize) {
    TextSettings s;
    s.fontSize = pixelSize;
    s.alignment = TextAnchor::MiddleCenter;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.richText = false;
    std::vector<GlyphQuad> quads;
    TextLayout layout(utf8, s);
    for (const TextGlyph& g : layout.Glyphs()) {
        if (!g.HasInk()) continue;
        const GlyphInfo& info = Glyph(g.codepoint, g.pixelSize, g.style);
        if (info.size.x > 0 && info.size.y > 0) quads.push_back({g.min, g.max, info.uv});
    }
    return quads;
}

std::u32string GlyphAtlas::Decode(std::string_view utf8) { return Utf8::Decode(utf8); }

}  // namespace engine
