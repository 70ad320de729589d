/*
 * Builds sky domes from a look, a light direction and a light colour, and inspects the vertex
 * colours that come back. One test searches the vertices for the zenith, the horizon and the sun;
 * the other compares mesh versions to see when a dome is rebuilt, then compares a clear sky with a
 * cloudy one vertex by vertex.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/SkyDome.h"

namespace engine {
namespace {

// Sums the differences of the three colour channels and ignores alpha, so a limit of 0.05 covers
// all three together.
float Distance(Color a, Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST(SkyDomeTest, ColoursRunFromTheHorizonToTheZenithWithTheSunWhereTheLightComesFrom) {
    const SkyLook look{Color(0.1f, 0.3f, 0.9f), Color(0.9f, 0.95f, 1.0f), 0.0f};
    const Vector3 light = Vector3(0.0f, -0.5f, 1.0f).Normalized();  // low in the sky behind the eye looking +z
    SkyDome dome;
    const Mesh& mesh = dome.For(look, light, Color::White());
    ASSERT_EQ(mesh.vertices.size(), mesh.colors.size());
    ASSERT_FALSE(mesh.triangles.empty());
    // The straight-up vertex takes the zenith, a level one away from the sun the horizon.
    const Vector3 towardsSun = -light;
    // The horizon is sampled only where the dot product is below -0.5, more than 120 degrees from
    // the sun, to keep its glow out of the comparison. The disc is sought within about 2.6 degrees
    // of the sun, and red above 0.99 tells it from the look's own colours, whose red is at most
    // 0.9.
    bool zenith = false, horizon = false;
    int sunDisc = 0;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vector3 v = mesh.vertices[i];
        if (v.y > 0.999f && Distance(mesh.colors[i], look.zenith) < 0.05f) zenith = true;
        if (std::abs(v.y) < 1e-4f && Vector3::Dot(v, towardsSun) < -0.5f && Distance(mesh.colors[i], look.horizon) < 0.05f) horizon = true;
        if (Vector3::Dot(v.Normalized(), towardsSun) > 0.999f && mesh.colors[i].r > 0.99f && mesh.colors[i].g > 0.99f) ++sunDisc;
    }
    EXPECT_TRUE(zenith);
    EXPECT_TRUE(horizon);
    EXPECT_GT(sunDisc, 10) << "the sun's disc";
    // Every vertex is a direction round the eye.
    for (const Vector3& v : mesh.vertices) EXPECT_NEAR(v.Magnitude(), 1.0f, 0.02f);
}

TEST(SkyDomeTest, TheDomeIsRebuiltOnlyWhenTheLookOrTheLightChanges) {
    SkyDome dome;
    SkyLook look{Color(0.1f, 0.3f, 0.9f), Color(0.9f, 0.95f, 1.0f), 0.3f};
    const Vector3 light = Vector3(0.3f, -0.8f, 0.5f).Normalized();
    // The version is kept as a number because For returns a reference to a mesh that later calls
    // on the same dome may change.
    const uint32_t first = dome.For(look, light, Color::White()).Version();
    EXPECT_EQ(dome.For(look, light, Color::White()).Version(), first);
    look.clouds = 0.5f;
    const uint32_t cloudier = dome.For(look, light, Color::White()).Version();
    EXPECT_NE(cloudier, first);
    EXPECT_NE(dome.For(look, light, Color(1.0f, 0.8f, 0.6f)).Version(), cloudier);
    // Clouds brighten some of the sky above the horizon; none below it.
    SkyDome clear;
    const Mesh& a = clear.For({look.zenith, look.horizon, 0.0f}, light, Color::White());
    // The colours are copied before the next call on the same dome, which would otherwise leave
    // nothing of the clear sky to compare with.
    std::vector<Color> plain = a.colors;
    const Mesh& b = clear.For({look.zenith, look.horizon, 0.6f}, light, Color::White());
    int whiter = 0;
    for (size_t i = 0; i < b.colors.size(); ++i) {
        if (b.vertices[i].y < 0.0f) EXPECT_LT(Distance(b.colors[i], plain[i]), 1e-4f);
        else if (b.colors[i].r > plain[i].r + 0.2f) ++whiter;
    }
    EXPECT_GT(whiter, 50);
}

}  // namespace
}  // namespace engine
