/*
 * Lays skid marks along the z axis and checks the strip mesh that joins them. Each mark is given
 * the index returned for the one before it, and -1 begins a new strip. The tests step a frame
 * before they read the segment count or the mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/fx/SkidMarks.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

class SkidMarksTest : public ::testing::Test {
protected:
    void SetUp() override { trail = GameObject::Create("Skidmarks")->AddComponent<SkidMarks>(); }
    int32_t Mark(float z, int32_t last, float intensity = 0.5f) { return trail->AddSkidMark({0, 0, z}, Vector3::Up(), intensity, last); }
    void Frame() { runtime.Step(0.02f); }
    Runtime runtime;
    SkidMarks* trail = nullptr;
};

TEST_F(SkidMarksTest, MarksOfOneStripAreJoinedByQuadsOnTheGroundAsDarkAsTheirIntensity) {
    EXPECT_EQ(trail->GetComponent<MeshFilter>()->mesh, trail->StripMesh());
    EXPECT_NE(trail->GetComponent<MeshRenderer>(), nullptr);
    int32_t a = Mark(0, -1);
    int32_t b = Mark(1, a);
    int32_t c = Mark(2, b, 2.0f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    Frame();
    // Three marks in a row have two gaps between them, hence two segments.
    ASSERT_EQ(trail->SegmentCount(), 2);
    const Mesh& mesh = *trail->StripMesh();
    for (Vector3 v : mesh.vertices) {
        EXPECT_FLOAT_EQ(v.y, trail->groundOffset);
        // The strip runs along z at x = 0, so its edges lie half a width to either side.
        EXPECT_NEAR(std::fabs(v.x), trail->markWidth * 0.5f, 1e-5f) << "both edges, also of the strip's first mark";
    }
    EXPECT_FLOAT_EQ(mesh.colors.front().a, 0.5f);
    EXPECT_FLOAT_EQ(mesh.colors.back().a, 1.0f) << "intensity is clamped to 1";
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        Vector3 p = mesh.vertices[mesh.triangles[i]], q = mesh.vertices[mesh.triangles[i + 1]], r = mesh.vertices[mesh.triangles[i + 2]];
        // The cross product of two edges gives the side the winding faces; a positive y is up.
        EXPECT_GT(Vector3::Cross(q - p, r - p).y, 0.0f) << "front faces up";
    }
}

TEST_F(SkidMarksTest, CloseMarksNegativeIntensityEndedTrailsAndAFullTrail) {
    int32_t a = Mark(0, -1);
    EXPECT_EQ(Mark(0.05f, a), a) << "too close: the same index, nothing added";
    EXPECT_EQ(Mark(3, a, -0.1f), -1);
    int32_t b = Mark(1, a);
    trail->EndTrail();
    // Passes b as the previous mark, but the ended trail breaks the link, so a to b remains the
    // one segment.
    int32_t c = Mark(2, b);
    Frame();
    EXPECT_EQ(trail->SegmentCount(), 1) << "the ended strip does not reach the new mark";
    Mark(3, c);
    Frame();
    EXPECT_EQ(trail->SegmentCount(), 2);

    auto* small = GameObject::Create("Small")->AddComponent<SkidMarks>();
    small->maxMarks = 4;
    int32_t last = -1;
    for (int i = 0; i < 7; ++i) last = small->AddSkidMark({0, 0, float(i)}, Vector3::Up(), 1.0f, last);
    // Seven marks go into four slots, so indices wrap and the last is 2. The marks at z = 3 to 6
    // survive, with three segments between them.
    EXPECT_EQ(last, 6 % 4);
    Frame();
    EXPECT_EQ(small->SegmentCount(), 3) << "the oldest marks gave way";
}

}  // namespace
}  // namespace engine
