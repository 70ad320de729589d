#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteGenerator.h"

namespace engine {
namespace {

// A page's texture holds only the rows packed so far; the coordinates handed out stay those of the
// square page, and the scale a draw applies finds the same pixels after the page grew.
TEST(SpriteAtlasTest, APageGrowsByRowsAndItsSpritesKeepTheirPixels) {
    SpriteAtlas& atlas = SpriteAtlas::Instance();
    atlas.Clear();
    auto first = atlas.Find("AtlasGrow0");
    ASSERT_TRUE(first);
    const Texture* page = atlas.PageOf("AtlasGrow0");
    EXPECT_EQ(page->Height(), SpriteAtlas::kFirstRows);
    EXPECT_EQ(atlas.UvScale(page)->y, static_cast<float>(SpriteAtlas::kPageSize / SpriteAtlas::kFirstRows));
    for (int i = 1; page->Height() == SpriteAtlas::kFirstRows; ++i) {
        ASSERT_LT(i, 1000);
        atlas.Find("AtlasGrow" + std::to_string(i));
    }
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_EQ(page->Height(), 2 * SpriteAtlas::kFirstRows);
    EXPECT_EQ(atlas.UvScale(page)->y, static_cast<float>(SpriteAtlas::kPageSize / page->Height()));
    EXPECT_FALSE(atlas.UvScale(nullptr));

    auto pixelAt = [&](float u, float v) {
        Vector2 scale = *atlas.UvScale(page);
        return page->GetPixel(static_cast<int32_t>(u * scale.x * page->Width()), static_cast<int32_t>(v * scale.y * page->Height()));
    };
    const Texture& source = *SpriteGenerator::Get("AtlasGrow0")->texture;
    for (auto [x, y] : {std::pair{0, 0}, {32, 32}, {63, 10}}) {
        float u = first->uv.x + (static_cast<float>(x) + 0.5f) / SpriteAtlas::kPageSize;
        float v = first->uv.y + (static_cast<float>(y) + 0.5f) / SpriteAtlas::kPageSize;
        EXPECT_EQ(pixelAt(u, v), source.GetPixel(x, y)) << x << "," << y;
    }
    auto white = atlas.WhiteUv(page);
    EXPECT_EQ(pixelAt(white->x, white->y), Color::White());
    atlas.Clear();
}

}  // namespace
}  // namespace engine
