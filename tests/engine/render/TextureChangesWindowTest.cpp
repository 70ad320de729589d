#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "engine/support/Screenshot.h"
#include "engine/support/ScreenshotWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A texture on the device only that gets a block and grows after the device took it: the device copies the
// rows it held into the taller texture, puts the block in place and clears the new rows, all without the
// pixels coming back.
TEST(TextureChangesWindowTest, TheDeviceTakesBlocksAndAGrowthWithoutThePixels) {
    Runtime runtime;
    testing::ScreenshotWindow screen(runtime, 800, 400);
    if (!screen.SkipReason().empty()) GTEST_SKIP() << screen.SkipReason();

    auto texture = std::make_shared<Texture>(4, 2, "changes");
    texture->filter = Texture::Filter::Point;
    for (int32_t x = 0; x < 4; ++x) {
        texture->SetPixel(x, 0, Color::Red());
        texture->SetPixel(x, 1, Color::Green());
    }
    int remade = 0;
    texture->KeepOnDeviceOnly([&](std::vector<uint8_t>&) { ++remade; });

    RectTransform* root = RectTransform::Create("UIRoot");
    root->gameObject()->AddComponent<Canvas>();
    RectTransform* rt = RectTransform::Create("Raw", root->gameObject());
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->gameObject()->AddComponent<RawImage>()->SetTexture(texture);
    runtime.Step(0.016f);
    ASSERT_FALSE(texture->HoldsPixels());

    auto paint = [&](int32_t x, int32_t y, int32_t w, int32_t h, Color c) {
        Texture::Block block = texture->ChangeBlock(x, y, w, h);
        const uint8_t bytes[4] = {static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255), static_cast<uint8_t>(c.b * 255), 255};
        for (int32_t row = 0; row < h; ++row)
            for (int32_t col = 0; col < w; ++col) std::copy(bytes, bytes + 4, block.data + (static_cast<size_t>(row) * block.stride + col) * 4);
    };
    paint(1, 0, 2, 1, Color::Blue());
    texture->SetHeightKeepingRows(4);
    paint(0, 3, 4, 1, Color::Yellow());
    runtime.Step(0.016f);
    EXPECT_FALSE(texture->HoldsPixels());
    EXPECT_EQ(remade, 0);

    auto shot = std::filesystem::temp_directory_path() / "kivo_texture_changes.png";
    ASSERT_TRUE(screen.GetRenderer().SaveScreenshot(shot));
    testing::Png png = testing::ReadPng(shot);
    ASSERT_EQ(png.w, 800);
    // Each texel covers 200 x 100 pixels; rows from the bottom.
    auto texel = [&](int x, int y) { return png.At(x * 200 + 100, y * 100 + 50); };
    struct Case {
        int x, y;
        Color want;
    };
    for (Case c : {Case{0, 0, Color::Red()}, {1, 0, Color::Blue()}, {2, 0, Color::Blue()}, {3, 0, Color::Red()}, {0, 1, Color::Green()},
                   {3, 1, Color::Green()}, {1, 3, Color::Yellow()}})
        EXPECT_TRUE(testing::ColorNear(texel(c.x, c.y), c.want, 0.02f)) << c.x << "," << c.y;
    // The row added and not painted is clear: what lies under it shows, the same in every column.
    EXPECT_TRUE(testing::ColorNear(texel(0, 2), texel(3, 2), 0.02f));
    EXPECT_FALSE(testing::ColorNear(texel(0, 2), Color::Green(), 0.2f));
    EXPECT_FALSE(testing::ColorNear(texel(0, 2), Color::Yellow(), 0.2f));
}

}  // namespace
}  // namespace engine
