/*
 * Checks generated meshes by geometry and generated sprites by pixels, then fetches both by name
 * through Resources. Closed shapes share one helper that tests the winding of every triangle,
 * while the ribbon is checked by counts, normals and texture coordinates. The loader test must
 * register the loaders before its first Load, and it clears the resource cache when done.
 */
#include "engine/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include "engine/render/RenderLoaders.h"
#include "engine/render/SpriteGenerator.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Every face's winding normal points away from the centroid: front faces are outside.
void ExpectOutwardFaces(const Mesh& m, Vector3 inside) {
    // The cross product of two edges gives the normal that the winding implies, and it must point
    // away from the given inside point. The comparison is strict, so a triangle with no area fails
    // as well. The point has to lie behind every face, which is why each shape passes its own.
    for (size_t i = 0; i < m.triangles.size(); i += 3) {
        Vector3 a = m.vertices[m.triangles[i]], b = m.vertices[m.triangles[i + 1]], c = m.vertices[m.triangles[i + 2]];
        Vector3 n = Vector3::Cross(b - a, c - a);
        Vector3 centre = (a + b + c) * (1.0f / 3.0f);
        EXPECT_GT(Vector3::Dot(n, centre - inside), 0.0f) << m.name << " triangle " << i / 3;
    }
}

TEST(MeshBuilderTest, ClosedShapesFaceOutwards) {
    auto box = MeshBuilder::Box({2, 1, 3});
    EXPECT_EQ(box->TriangleCount(), 12u);
    ExpectOutwardFaces(*box, Vector3::Zero());
    ExpectOutwardFaces(*MeshBuilder::Wedge({2, 1, 2}), {0, 0.3f, 0.4f});
    auto cyl = MeshBuilder::Cylinder(1, 2, 16);
    // Sixteen sides at four triangles each give 64.
    EXPECT_EQ(cyl->TriangleCount(), 64u);
    ExpectOutwardFaces(*cyl, {0, 1, 0});
    auto [lo, hi] = box->Bounds();
    EXPECT_EQ(lo, Vector3(-1, -0.5f, -1.5f));
    EXPECT_EQ(hi, Vector3(1, 0.5f, 1.5f));
}

TEST(MeshBuilderTest, RoadRibbonFacesUpAndRunsAlongItsLength) {
    auto road = MeshBuilder::RoadRibbon({{0, 0, 0}, {0, 0, 10}, {5, 0, 15}}, 4);
    // Three path points give two vertices each, hence 6, and two stretches of two triangles each,
    // hence 4. Vertex 2 is the first of the second point, so its v is the 10 units travelled so
    // far.
    EXPECT_EQ(road->vertices.size(), 6u);
    EXPECT_EQ(road->TriangleCount(), 4u);
    for (const auto& n : road->normals) EXPECT_GT(n.y, 0.99f);
    EXPECT_FLOAT_EQ(road->uv[2].y, 10.0f);
    EXPECT_EQ(MeshBuilder::RoadRibbon({{0, 0, 0}}, 4)->TriangleCount(), 0u);
}

TEST(SpriteGeneratorTest, SameNameSameLookDifferentNamesDiffer) {
    auto a = SpriteGenerator::Generate("Btn_Ok");
    auto b = SpriteGenerator::Generate("Btn_Ok");
    EXPECT_EQ(a->texture->Pixels(), b->texture->Pixels());
    EXPECT_FALSE(SpriteGenerator::ColorFor("Btn_Ok") == SpriteGenerator::ColorFor("Btn_Cancel"));
    EXPECT_EQ(a->texture->GetPixel(0, 0).a, 0.0f);   // rounded corner
    EXPECT_EQ(a->texture->GetPixel(32, 32).a, 1.0f);
    // Get must return the same object both times, whereas the two Generate results above are
    // compared by their pixels.
    EXPECT_EQ(SpriteGenerator::Get("Btn_Ok"), SpriteGenerator::Get("Btn_Ok"));
}

TEST(RenderLoadersTest, MeshesAndSpritesByName) {
    RenderLoaders::Register();
    EXPECT_EQ(Resources::Load<Mesh>("Primitives/Box")->TriangleCount(), 12u);
    EXPECT_EQ(Resources::Load<Mesh>("Primitives/Teapot"), nullptr);
    EXPECT_EQ(Resources::Load<Sprite>("UISprites/Btn_Ok")->name, "Btn_Ok");
    EXPECT_EQ(Resources::Load<Texture>("No/Such/Texture"), nullptr);
    Resources::ClearCache();
}

}  // namespace
}  // namespace engine
