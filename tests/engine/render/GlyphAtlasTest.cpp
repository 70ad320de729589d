#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/render/GlyphAtlas.h"

namespace engine {
namespace {

// The atlas texture holds only the rows packed so far; glyph coordinates stay those of the full square,
// and the glyphs placed before the texture grew keep their coverage on the same rows. Once the device holds
// it the pixels go, glyphs added after are blocks for the device, and read again the pixels are the same.
TEST(GlyphAtlasTest, TheTextureGrowsByRowsAndEarlierGlyphsKeepTheirCoverage) {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    if (!atlas.HasFont()) GTEST_SKIP() << "no font on this machine";
    const Texture& texture = *atlas.Atlas();
    auto coverage = [&](const GlyphInfo& g) {
        const auto x0 = static_cast<int32_t>(std::lround(g.uv.x * texture.Width()));
        const auto y0 = static_cast<int32_t>(std::lround(g.uv.y * GlyphAtlas::kSize));
        const auto w = static_cast<int32_t>(std::lround(g.uv.width * texture.Width()));
        const auto h = static_cast<int32_t>(std::lround(g.uv.height * GlyphAtlas::kSize));
        uint64_t sum = 0;
        for (int32_t y = y0; y < y0 + h; ++y)
            for (int32_t x = x0; x < x0 + w; ++x) sum += static_cast<uint64_t>(std::lround(texture.GetPixel(x, y).a * 255.0f));
        return sum;
    };
    const GlyphInfo first = atlas.Glyph(U'\u6C38', 64);
    const uint64_t before = coverage(first);
    EXPECT_GT(before, 0u);
    const int32_t rows = texture.Height();
    EXPECT_LT(rows, GlyphAtlas::kSize);
    texture.OnUploaded();
    EXPECT_FALSE(texture.HoldsPixels());
    for (char32_t cp = 0x4E00; texture.Height() == rows; ++cp) {
        ASSERT_LT(cp, 0x4E00 + 4000);
        atlas.Glyph(cp, 64);
    }
    EXPECT_EQ(texture.Height(), 2 * rows);
    EXPECT_FALSE(texture.HoldsPixels());
    EXPECT_FLOAT_EQ(texture.UvRowScale(), static_cast<float>(GlyphAtlas::kSize) / static_cast<float>(texture.Height()));
    EXPECT_EQ(coverage(first), before);
    const Vector2 white = atlas.WhiteUv();
    EXPECT_EQ(texture.GetPixel(static_cast<int32_t>(white.x * texture.Width()), static_cast<int32_t>(white.y * GlyphAtlas::kSize)), Color::White());
}

}  // namespace
}  // namespace engine
