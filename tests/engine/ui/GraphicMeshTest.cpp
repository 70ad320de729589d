/*
 * Checks the triangles that images generate: filled shapes by covered area, sliced sprites by quad
 * count and area, and shadow and outline effects by the copies they add. Images are changed
 * through their setters and the mesh is read back directly, with no frame stepped in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteLookup.h"

using namespace engine;

namespace {

struct GraphicMeshTest : ::testing::Test, test::UiTestScene {
    // The sprite lookup is global, so it is cleared even when a test stops early at a failed
    // assertion.
    ~GraphicMeshTest() override { SpriteLookup::Set(nullptr); }
};

// Adds up the triangle areas from half the absolute cross product. Winding does not matter, but
// overlapping triangles count twice. A 200 x 100 quad gives two triangles of 10000 each.
float Area(const VertexHelper& mesh) {
    float area = 0;
    const auto& v = mesh.Vertices();
    const auto& i = mesh.Indices();
    for (size_t k = 0; k + 2 < i.size(); k += 3) {
        Vector3 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

}  // namespace

TEST_F(GraphicMeshTest, FilledImageCoversTheFilledShare) {
    Image* img = ImageBox("img", 0, 0, 200, 100);
    img->SetType(Image::Type::Filled);
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount, area;
    };
    // The full image covers 200 x 100 = 20000. The radial amounts are quarters, halves and full
    // turns, where the symmetry of the rect fixes the expected area.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.25f, 5000},
        {Image::FillMethod::Vertical, 1, true, 0.5f, 10000},
        {Image::FillMethod::Radial360, 0, true, 0.5f, 10000},
        {Image::FillMethod::Radial360, 2, false, 0.25f, 5000},
        {Image::FillMethod::Radial360, 0, true, 1.0f, 20000},
        {Image::FillMethod::Radial90, 0, true, 1.0f, 20000},
        {Image::FillMethod::Radial180, 0, true, 0.5f, 10000},
        {Image::FillMethod::Horizontal, 0, true, 0.0f, 0},
    };
    for (const auto& c : cases) {
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillClockwise(c.clockwise);
        img->SetFillAmount(c.amount);
        EXPECT_NEAR(Area(img->Mesh()), c.area, 1.0f) << static_cast<int>(c.method) << " " << c.amount;
    }
    // Horizontal from the right keeps the right part.
    img->SetFillMethod(Image::FillMethod::Horizontal);
    img->SetFillOrigin(1);
    img->SetFillAmount(0.25f);
    // A quarter of 200 is 50, so the part kept at the right starts at x = 150.
    EXPECT_NEAR(img->Mesh().Vertices()[0].position.x, 150, 1e-3f);
}

TEST_F(GraphicMeshTest, SlicedImageKeepsBordersAndShadowsDrawBehind) {
    SpriteLookup::Set([](const std::string& name) -> std::optional<SpriteInfo> {
        if (name != "frame") return std::nullopt;
        return SpriteInfo{{64, 64}, {10, 10, 10, 10}, {0, 0, 1, 1}, 100};
    });
    Image* img = ImageBox("img", 0, 0, 200, 100);
    img->SetSprite("frame");
    img->SetType(Image::Type::Sliced);
    EXPECT_EQ(img->Mesh().CurrentVertCount(), 9 * 4);
    EXPECT_NEAR(Area(img->Mesh()), 20000, 1e-2f);
    img->SetFillCenter(false);
    // Borders of 10 leave a centre of 180 x 80 = 14400; without it 5600 remains.
    EXPECT_NEAR(Area(img->Mesh()), 20000 - 180 * 80, 1e-2f);
    // The preferred width comes from the sprite's 64, not from the rect's 200.
    EXPECT_FLOAT_EQ(img->PreferredWidth(), 64);

    Image* plain = ImageBox("plain", 0, 0, 10, 10);
    plain->SetColor(Color::Red());
    auto* shadow = plain->gameObject()->AddComponent<Shadow>();
    shadow->SetEffectDistance({2, -2});
    const auto& mesh = plain->Mesh();
    // Four vertices of the image plus four of its shadow. The assertion stops the test before
    // index 4 is read from a shorter list.
    ASSERT_EQ(mesh.CurrentVertCount(), 8);
    EXPECT_EQ(mesh.Vertices()[0].position.x, 2) << "the copy comes first";
    EXPECT_EQ(mesh.Vertices()[0].color, Color(0, 0, 0, 0.5f));
    EXPECT_EQ(mesh.Vertices()[4].color, Color::Red());
    GameObject::DestroyImmediate(plain->gameObject());

    Image* outlined = ImageBox("outlined", 0, 0, 10, 10);
    outlined->gameObject()->AddComponent<Outline>();
    // Four offset copies and the image itself make five quads.
    EXPECT_EQ(outlined->Mesh().CurrentVertCount(), 5 * 4);
    EXPECT_EQ(outlined->Mesh().CurrentIndexCount(), 5 * 6);
}
