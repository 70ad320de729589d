#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(TextureTest, AnAlphaOnlyTextureIsWhiteWithItsAlphaInAQuarterOfTheBytes) {
    Texture rgba(8, 4, "rgba");
    Texture alpha(8, 4, "alpha", Texture::Format::Alpha8);
    EXPECT_EQ(rgba.Pixels().size(), 8u * 4u * 4u);
    EXPECT_EQ(alpha.Pixels().size(), 8u * 4u);
    EXPECT_EQ(alpha.GetPixel(1, 1), Color::FromBytes(255, 255, 255, 0));
    alpha.SetPixel(1, 1, Color::FromBytes(10, 20, 30, 128));
    EXPECT_EQ(alpha.GetPixel(1, 1), Color::FromBytes(255, 255, 255, 128));
    EXPECT_EQ(alpha.Pixels()[1 * 8 + 1], 128);
    EXPECT_EQ(alpha.GetPixel(8, 0), Color::Clear());
}

}  // namespace
}  // namespace engine
