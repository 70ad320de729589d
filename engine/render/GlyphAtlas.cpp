#include "engine/render/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

const char* kDefaultFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// An opaque block in the lower-left corner; glyphs pack beside it.
constexpr int32_t kWhiteBlock = 4;

uint64_t Key(char32_t cp, int32_t size) { return (static_cast<uint64_t>(size) << 32) | cp; }

}  // namespace

struct GlyphAtlas::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int32_t size = 0;
    ~Face() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

GlyphAtlas& GlyphAtlas::Instance() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas() : mFontFile(kDefaultFont), mTexture(std::make_shared<Texture>(kSize, kSize, "GlyphAtlas")) { Reset(); }

void GlyphAtlas::Reset() {
    // White everywhere, coverage in alpha.
    auto& px = mTexture->MutablePixels();
    for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255, px[i + 3] = 0;
    for (int32_t y = 0; y < kWhiteBlock; ++y)
        for (int32_t x = 0; x < kWhiteBlock; ++x) px[(static_cast<size_t>(y) * kSize + x) * 4 + 3] = 255;
    mGlyphs.clear();
    mX = kWhiteBlock + 1;
    mY = 1;
    mRowHeight = kWhiteBlock;
}

Vector2 GlyphAtlas::WhiteUv() const {
    float centre = static_cast<float>(kWhiteBlock / 2) / static_cast<float>(kSize);
    return {centre, centre};
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::SetFontFile(std::filesystem::path file) {
    mFontFile = std::move(file);
    mFace.reset();
    mTriedOpen = false;
    Reset();
}

bool GlyphAtlas::HasFont() { return Open(); }

bool GlyphAtlas::Open() {
    if (mFace) return true;
    if (mTriedOpen) return false;
    mTriedOpen = true;
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->library) != 0 || FT_New_Face(face->library, mFontFile.string().c_str(), 0, &face->face) != 0) {
        Log::Error("text: cannot open font " + mFontFile.string());
        return false;
    }
    mFace = std::move(face);
    return true;
}

const GlyphInfo& GlyphAtlas::Glyph(char32_t cp, int32_t pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 256);
    uint64_t key = Key(cp, pixelSize);
    if (auto it = mGlyphs.find(key); it != mGlyphs.end()) return it->second;
    GlyphInfo info;
    if (Open()) {
        FT_Face f = mFace->face;
        if (mFace->size != pixelSize) {
            FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize));
            mFace->size = pixelSize;
        }
        if (FT_Load_Char(f, cp, FT_LOAD_RENDER) == 0) {
            const FT_Bitmap& bm = f->glyph->bitmap;
            int32_t w = static_cast<int32_t>(bm.width), h = static_cast<int32_t>(bm.rows);
            info.advance = static_cast<float>(f->glyph->advance.x) / 64.0f;
            info.size = {static_cast<float>(w), static_cast<float>(h)};
            info.offset = {static_cast<float>(f->glyph->bitmap_left), static_cast<float>(f->glyph->bitmap_top - h)};
            if (w > 0 && h > 0) {
                if (mX + w + 1 > kSize) {
                    mX = 1;
                    mY += mRowHeight + 1;
                    mRowHeight = 0;
                }
                if (mY + h + 1 > kSize) {
                    if (!mFullLogged) Log::Warning("text: glyph atlas is full");
                    mFullLogged = true;
                    info.size = {0, 0};
                } else {
                    auto& px = mTexture->MutablePixels();
                    // FreeType rows run top-down; the atlas runs bottom-up.
                    for (int32_t y = 0; y < h; ++y)
                        for (int32_t x = 0; x < w; ++x)
                            px[(static_cast<size_t>(mY + h - 1 - y) * kSize + mX + x) * 4 + 3] =
                                bm.buffer[static_cast<size_t>(y) * static_cast<size_t>(bm.pitch) + x];
                    float s = static_cast<float>(kSize);
                    info.uv = Rect(mX / s, mY / s, w / s, h / s);
                    mX += w + 1;
                    mRowHeight = std::max(mRowHeight, h);
                }
            }
        }
    }
    return mGlyphs.emplace(key, info).first->second;
}

float GlyphAtlas::LineHeight(int32_t pixelSize) {
    if (!Open() || !mFace->face->units_per_EM) return static_cast<float>(pixelSize) * 1.2f;
    FT_Face f = mFace->face;
    return static_cast<float>(f->height) * static_cast<float>(pixelSize) / static_cast<float>(f->units_per_EM);
}

std::vector<GlyphQuad> GlyphAtlas::Layout(std::string_view utf8, int32_t pixelSize) {
    std::vector<GlyphQuad> quads;
    std::u32string text = Decode(utf8);
    float lineHeight = LineHeight(pixelSize);
    std::vector<std::u32string> lines(1);
    for (char32_t c : text) {
        if (c == U'\n') lines.emplace_back();
        else lines.back().push_back(c);
    }
    float ascent = static_cast<float>(pixelSize) * 0.8f;
    float top = lineHeight * static_cast<float>(lines.size()) * 0.5f;
    for (size_t li = 0; li < lines.size(); ++li) {
        float width = 0.0f;
        for (char32_t c : lines[li]) width += Glyph(c, pixelSize).advance;
        float pen = -width * 0.5f;
        float baseline = top - static_cast<float>(li) * lineHeight - ascent;
        for (char32_t c : lines[li]) {
            const GlyphInfo& g = Glyph(c, pixelSize);
            if (g.size.x > 0 && g.size.y > 0) {
                Vector2 min{pen + g.offset.x, baseline + g.offset.y};
                quads.push_back({min, min + g.size, g.uv});
            }
            pen += g.advance;
        }
    }
    return quads;
}

std::u32string GlyphAtlas::Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (n < 0) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = n == 0 ? b : (b & (0x3F >> n));
        bool ok = true;
        for (int k = 1; k <= n; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(n) + 1;
    }
    return out;
}

}  // namespace engine
