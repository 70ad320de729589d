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

// What the device sends of a texture it holds at some version: the changed rows, or all of it.
TEST(TextureTest, ChangedRowsSinceAVersionHoldEveryChangeOrTheWholeTexture) {
    Texture t(4, 16, "rows");
    const uint32_t fresh = t.Version();
    t.MutableRows(2, 3);
    const uint32_t afterFirst = t.Version();
    t.MutableRows(10, 1)[10 * 4 * 4] = 7;
    EXPECT_EQ(t.Pixels()[10 * 4 * 4], 7);
    struct Case {
        uint32_t since;
        int32_t first, end;
    };
    // Since before the first row change or in between: one band over both; never held: everything.
    for (Case c : {Case{fresh, 2, 11}, Case{afterFirst, 2, 11}, Case{0, 0, 16}}) {
        Texture::RowBand band = t.ChangedRowsSince(c.since);
        EXPECT_EQ(band.first, c.first) << c.since;
        EXPECT_EQ(band.end, c.end) << c.since;
    }
    // A change not of rows makes it all new; rows past the end are clipped.
    t.MutablePixels();
    EXPECT_EQ(t.ChangedRowsSince(afterFirst).end, 16);
    const uint32_t whole = t.Version();
    t.MutableRows(14, 5);
    EXPECT_EQ(t.ChangedRowsSince(whole).first, 14);
    EXPECT_EQ(t.ChangedRowsSince(whole).end, 16);
    EXPECT_EQ(t.ChangedRowsSince(afterFirst).first, 0);
}

TEST(TextureTest, AHeightChangeKeepsTheRowsBothHeightsHave) {
    Texture t(2, 2, "grow");
    t.SetPixel(1, 1, Color::Red());
    uint32_t before = t.Version();
    t.SetHeightKeepingRows(8);
    EXPECT_GT(t.Version(), before);
    EXPECT_EQ(t.Height(), 8);
    EXPECT_EQ(t.Pixels().size(), 2u * 8u * 4u);
    EXPECT_EQ(t.GetPixel(1, 1), Color::Red());
    EXPECT_EQ(t.GetPixel(1, 7), Color::FromBytes(0, 0, 0, 0));
    EXPECT_EQ(t.ChangedRowsSince(before).end, 8);
}

// A texture kept on the device only lets its pixels go once uploaded, and gives the same bytes when read
// again; a change first takes them back for good.
TEST(TextureTest, PixelsKeptOnTheDeviceOnlyComeBackWhenReadAndStayOnceChanged) {
    Texture t(3, 2, "sealed");
    t.SetPixel(2, 1, Color::Red());
    const std::vector<uint8_t> original = t.Pixels();
    const bool opaque = t.Opaque();
    int remade = 0;
    t.KeepOnDeviceOnly([&](std::vector<uint8_t>& px) {
        ++remade;
        px = original;
    });
    const uint32_t version = t.Version();
    t.OnUploaded();
    EXPECT_FALSE(t.HoldsPixels());
    EXPECT_EQ(t.Opaque(), opaque);
    EXPECT_EQ(remade, 0);
    EXPECT_EQ(t.GetPixel(2, 1), Color::Red());
    EXPECT_EQ(t.Pixels(), original);
    EXPECT_EQ(remade, 1);
    EXPECT_EQ(t.Version(), version);

    // Uploaded again (a new device), then changed: the change is on the bytes remade, and they stay.
    t.OnUploaded();
    t.SetPixel(0, 0, Color::Blue());
    EXPECT_EQ(remade, 2);
    t.OnUploaded();
    EXPECT_TRUE(t.HoldsPixels());
    EXPECT_EQ(t.GetPixel(2, 1), Color::Red());
    EXPECT_EQ(t.GetPixel(0, 0), Color::Blue());

    // Without a source the pixels are never let go.
    Texture plain(2, 2, "plain");
    plain.OnUploaded();
    EXPECT_TRUE(plain.HoldsPixels());
}

}  // namespace
}  // namespace engine
