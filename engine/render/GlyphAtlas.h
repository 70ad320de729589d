#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// One rasterised glyph in the atlas; metrics in pixels at its size.
struct GlyphInfo {
    Rect uv;
    Vector2 size;
    /// Offset of the bitmap's lower-left corner from the pen on the baseline.
    Vector2 offset;
    float advance = 0.0f;
};

/// A quad of laid-out text: corners lower-left and upper-right, uv rect.
struct GlyphQuad {
    Vector2 min, max;
    Rect uv;
};

/// Glyphs of the default font rasterised into one atlas texture, white with the coverage in alpha,
/// so text draws with any colour. Its texture holds only the rows packed so far (see Texture::UvRowScale),
/// and keeps its pixels on the device only: a glyph added goes up as a block of its own.
class GlyphAtlas {
public:
    static constexpr int32_t kSize = 2048;
    /// The rows the texture starts with, and grows by as glyphs are added, under coordinates of the
    /// full square.
    static constexpr int32_t kFirstRows = 256;

    static GlyphAtlas& Instance();
    /// The font file (default: WenQuanYi Micro Hei from fonts-wqy-microhei). Clears the atlas.
    void SetFontFile(std::filesystem::path file);
    /// Whether a font could be opened.
    bool HasFont();

    /// The glyph of a code point at a pixel size (rasterised on first use).
    const GlyphInfo& Glyph(char32_t codepoint, int32_t pixelSize, FontStyle style = FontStyle::Normal);
    /// Answer the UI text's glyph look-ups from this atlas.
    static void InstallLookup();
    /// Line height in pixels at that size.
    float LineHeight(int32_t pixelSize);
    /// Lay out UTF-8 text (lines split at '\n'), each line centred on x = 0 and the block centred on y = 0.
    std::vector<GlyphQuad> Layout(std::string_view utf8, int32_t pixelSize);
    const std::shared_ptr<Texture>& Atlas() const { return mTexture; }
    /// A texture coordinate of opaque white in the atlas, so untextured UI quads can join a text batch.
    Vector2 WhiteUv() const;

    /// The code points of UTF-8 text; malformed bytes become U+FFFD.
    static std::u32string Decode(std::string_view utf8);

    ~GlyphAtlas();

private:
    GlyphAtlas();
    // Empty the atlas but for its white block.
    void Reset();

    /// A glyph's place in the atlas, to rasterise it there again when the pixels are read.
    struct Placement {
        char32_t codepoint = 0;
        int32_t pixelSize = 0;
        FontStyle style = FontStyle::Normal;
        int32_t x = 0, y = 0;
    };

    std::shared_ptr<Texture> mTexture;
    std::unordered_map<uint64_t, GlyphInfo> mGlyphs;
    std::shared_ptr<std::vector<Placement>> mPlaced;
    int32_t mX = 0, mY = 0, mRowHeight = 0;
    bool mFullLogged = false;
};

}  // namespace engine
