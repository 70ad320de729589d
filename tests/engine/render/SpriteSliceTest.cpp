// Nine-slice borders of the PNG sprites: the slice table's lines, and the UI kit's shipped sprites drawn sliced
// with their corners at the picture's own size however large the panel.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/resources/ResourcePath.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// The generator, atlas and lookup are global, so the fixture empties them on both sides of each
// test: sprites made earlier, perhaps under another resource root, cannot leak in or out. The
// lookup is installed last, once the atlas is empty, and removed first, before the atlas it serves
// is cleared.
struct SpriteSliceTest : ::testing::Test, test::UiTestScene {
    SpriteSliceTest() {
        ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        SpriteGenerator::Clear();
        SpriteAtlas::Instance().Clear();
        SpriteAtlas::InstallLookup();
    }
    ~SpriteSliceTest() override {
        SpriteLookup::Set(nullptr);
        SpriteAtlas::Instance().Clear();
        SpriteGenerator::Clear();
    }
};

}  // namespace

TEST_F(SpriteSliceTest, TheTableGivesBordersByNameAndSkipsWhatItCannotRead) {
    // The last four fields of a line are the numbers and whatever precedes them is the name, which
    // is how a name may contain spaces. The comment, the blank line, the line with three numbers,
    // the negative one and the one with letters are dropped, leaving two names.
    auto borders = SpriteGenerator::ParseSlices(
        "# name left bottom right top\n"
        "Kit/Panel 26 32 26 24\n"
        "A name with spaces 1 2 3 4\n"
        "\n"
        "Short 1 2 3\n"
        "Negative -1 2 3 4\n"
        "Words a b c d\n"
        "Kit/Panel 10 10 10 10\n");
    // The size is asserted first because operator[] would add a missing name with an empty border.
    ASSERT_EQ(borders.size(), 2u);
    EXPECT_EQ(borders["Kit/Panel"], Vector4(10, 10, 10, 10)) << "a later line wins";
    EXPECT_EQ(borders["A name with spaces"], Vector4(1, 2, 3, 4));
}

TEST_F(SpriteSliceTest, EveryKitSpriteInTheTableIsShippedAndSlicesWithinItsPicture) {
    auto table = ResourcePath::ReadText("UISprites/Slices");
    ASSERT_TRUE(table) << "UISprites/Slices.txt";
    auto borders = SpriteGenerator::ParseSlices(*table);
    ASSERT_GE(borders.size(), 5u);
    for (const auto& [name, border] : borders) {
        // The PNG is looked for directly, so a sprite obtained some other way cannot hide a
        // missing file.
        ASSERT_TRUE(ResourcePath::Resolve("UISprites/" + name, {".png"})) << name;
        auto sprite = SpriteGenerator::Get(name);
        EXPECT_EQ(sprite->border, border) << name;
        // A border holds left, bottom, right and top in x, y, z and w. Opposite sides may not
        // overlap: 26 on the left and 26 on the right need a picture at least 52 wide.
        EXPECT_LE(border.x + border.z, sprite->rect.width) << name;
        EXPECT_LE(border.y + border.w, sprite->rect.height) << name;
    }
}

TEST_F(SpriteSliceTest, AKitPanelDrawnLargeKeepsItsCornersAtThePicturesSize) {
    auto info = SpriteLookup::Find("Kit/Panel");
    ASSERT_TRUE(info);
    // With a zero border there would be no corners to measure.
    ASSERT_NE(info->border, Vector4());
    Image* panel = ImageBox("panel", 100, 100, 900, 500);
    panel->SetSprite("Kit/Panel");
    panel->SetType(Image::Type::Sliced);
    const auto& v = panel->Mesh().Vertices();
    // Slicing makes a 3 x 3 grid of quads with four vertices each, 36 in all.
    ASSERT_EQ(v.size(), 9u * 4u);
    // The first quad is the lower-left corner: as wide and high as the border, its uv the border's share.
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY, maxU = -INFINITY;
    // Taking the extremes makes the check independent of the order of the vertices within the
    // quad.
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
        maxU = std::max(maxU, v[i].uv0.x);
    }
    EXPECT_NEAR(maxX - minX, info->border.x, 1e-3f);
    EXPECT_NEAR(maxY - minY, info->border.y, 1e-3f);
    // The corner's share of the sprite's uv width equals the border's share of the picture's
    // width: a border of 16 in a picture 64 wide would take a quarter.
    EXPECT_NEAR(maxU - info->uv.x, info->uv.width * info->border.x / info->size.x, 1e-5f);
}
