#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/resources/ResourcePath.h"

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
    // It grows by steps of its first rows, never to twice what it holds.
    for (int i = 1000; page->Height() == 2 * SpriteAtlas::kFirstRows; ++i) {
        ASSERT_LT(i, 2000);
        atlas.Find("AtlasGrow" + std::to_string(i));
    }
    EXPECT_EQ(page->Height(), 3 * SpriteAtlas::kFirstRows);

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

// A page lets its pixels go once the device holds it, the one being filled too: a sprite packed into it
// after that is a block of its own for the device, growing is a change of height, and read again the pixels
// are the same bytes as those of a page that kept them.
TEST(SpriteAtlasTest, APageLivesOnTheDeviceOnlyWhileFilledAndIsMadeAgainWhenRead) {
    SpriteAtlas& atlas = SpriteAtlas::Instance();
    atlas.Clear();
    ASSERT_TRUE(atlas.Find("Seal0"));
    const Texture* page = atlas.PageOf("Seal0");
    page->OnUploaded();
    EXPECT_FALSE(page->HoldsPixels());
    const uint32_t held = page->Version();
    int count = 1;
    for (; page->Height() == SpriteAtlas::kFirstRows; ++count) {
        ASSERT_LT(count, 3000);
        atlas.Find("Seal" + std::to_string(count));
    }
    EXPECT_FALSE(page->HoldsPixels());
    EXPECT_FALSE(page->ChangesSince(held - 1));
    const std::vector<Texture::Change>* changes = page->ChangesSince(held);
    ASSERT_TRUE(changes);
    ASSERT_EQ(changes->size(), static_cast<size_t>(count));  // a block a sprite, and the one change of height
    const Texture::Change& grow = (*changes)[changes->size() - 2];
    EXPECT_TRUE(grow.pixels.empty());
    EXPECT_EQ(grow.y, SpriteAtlas::kFirstRows);
    EXPECT_EQ(grow.height, 2 * SpriteAtlas::kFirstRows);
    const Texture::Change& block = changes->front();
    auto info = atlas.Find("Seal1");
    EXPECT_EQ(block.x + 1, static_cast<int32_t>(info->uv.x * SpriteAtlas::kPageSize));
    EXPECT_EQ(block.y + 1, static_cast<int32_t>(info->uv.y * SpriteAtlas::kPageSize));
    EXPECT_EQ(block.width, static_cast<int32_t>(info->size.x) + 2);
    EXPECT_EQ(block.pixels.size(), static_cast<size_t>(block.width) * block.height * 4);
    const std::vector<uint8_t> remade = page->Pixels();

    atlas.Clear();
    for (int i = 0; i < count; ++i) atlas.Find("Seal" + std::to_string(i));
    EXPECT_TRUE(atlas.FirstPage()->HoldsPixels());
    EXPECT_TRUE(atlas.FirstPage()->Pixels() == remade);
    atlas.Clear();
}

// A full-screen picture gets a texture of its own instead of most of a page: the same pixels under its
// coordinates, kept on the device only, and the pages go on packing the small sprites from their corner.
TEST(SpriteAtlasTest, AFullScreenPictureHasATextureOfItsOwnOnTheDeviceOnly) {
    ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    SpriteAtlas& atlas = SpriteAtlas::Instance();
    atlas.Clear();
    auto art = atlas.Find("BootArt");
    ASSERT_TRUE(art);
    const Texture* own = atlas.PageOf("BootArt");
    ASSERT_TRUE(own);
    EXPECT_EQ(atlas.PageCount(), 0u);
    EXPECT_FALSE(atlas.UvScale(own));
    EXPECT_FALSE(atlas.WhiteUv(own));
    EXPECT_TRUE(art->opaque);

    const auto source = SpriteGenerator::Make("BootArt");
    EXPECT_EQ(art->size, Vector2(source->rect.width, source->rect.height));
    auto check = [&] {
        for (auto [x, y] : {std::pair{0, 0}, {799, 369}, {1599, 739}, {1234, 56}}) {
            float u = art->uv.x + (static_cast<float>(x) + 0.5f) / art->size.x * art->uv.width;
            float v = art->uv.y + (static_cast<float>(y) + 0.5f) / art->size.y * art->uv.height;
            EXPECT_EQ(own->GetPixel(static_cast<int32_t>(u * own->Width()), static_cast<int32_t>(v * own->Height())),
                      source->texture->GetPixel(x, y))
                << x << "," << y;
        }
    };
    check();
    own->OnUploaded();
    EXPECT_FALSE(own->HoldsPixels());
    check();

    ASSERT_TRUE(atlas.Find("AfterTheArt"));
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_EQ(atlas.PageOf("AfterTheArt"), atlas.FirstPage());
    EXPECT_EQ(atlas.FirstPage()->Height(), SpriteAtlas::kFirstRows);

    // Drawn every frame it stays; not drawn for a while, the device is told to let it go, and the next draw
    // has it made again with the same pixels.
    int released = 0;
    GpuResource::SetReleaseHook([&](const GpuResource&) { ++released; });
    own->gpuHandle[0] = 1;
    for (uint64_t i = 0; i < 2 * SpriteAtlas::kOwnTextureFrames; ++i) {
        ASSERT_TRUE(atlas.PageOf("BootArt"));
        atlas.EndFrame();
    }
    EXPECT_EQ(released, 0);
    for (uint64_t i = 0; i <= SpriteAtlas::kOwnTextureFrames; ++i) atlas.EndFrame();
    EXPECT_EQ(released, 1);
    GpuResource::SetReleaseHook({});
    own = atlas.PageOf("BootArt");
    ASSERT_TRUE(own);
    check();
    atlas.Clear();
}

// A picture packed ahead of a wait keeps its texture however long the wait, until it has been drawn; then
// the usual rule lets it go when no draw asks for it.
TEST(SpriteAtlasTest, APicturePackedAheadWaitsForItsFirstDraw) {
    ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    SpriteAtlas& atlas = SpriteAtlas::Instance();
    atlas.Clear();
    SpriteAtlas::InstallLookup();
    atlas.Prefetch("BootArt");
    for (uint64_t i = 0; i <= 3 * SpriteAtlas::kOwnTextureFrames; ++i) atlas.EndFrame();
    EXPECT_TRUE(atlas.HoldsOwnTexture("BootArt"));
    ASSERT_TRUE(atlas.PageOf("BootArt"));
    for (uint64_t i = 0; i <= SpriteAtlas::kOwnTextureFrames + 1; ++i) atlas.EndFrame();
    EXPECT_FALSE(atlas.HoldsOwnTexture("BootArt"));
    // A sprite of a page packed ahead is simply there.
    atlas.Prefetch("AfterTheArt");
    EXPECT_EQ(atlas.PageCount(), 1u);
    atlas.Clear();
}

}  // namespace
}  // namespace engine
