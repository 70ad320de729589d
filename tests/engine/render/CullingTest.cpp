/*
 * Checks what the renderer leaves out and what it joins together: boxes tested against the view
 * frustum, large meshes split into clusters, and whole frames with their draws merged. The frame
 * tests place objects, run one Step and read the draw call and triangle counters of a
 * NullGraphicsDevice, so they need no window. Grid supplies a mesh whose triangle count is known,
 * 2 * n * n.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLayout.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// A flat grid of n x n cells of two triangles each, 1 unit a cell, from the origin along +x and +z.
std::shared_ptr<Mesh> Grid(int n) {
    auto mesh = std::make_shared<Mesh>("Grid");
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x) mesh->vertices.push_back({static_cast<float>(x), 0, static_cast<float>(z)});
    // Vertices lie row by row along x with n + 1 in a row, so for n = 64 the corner (1, 1) has
    // index 66.
    auto at = [n](int x, int z) { return static_cast<uint32_t>(z * (n + 1) + x); };
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            mesh->triangles.insert(mesh->triangles.end(), {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
    // The vertex and index lists were filled directly, so the mesh is told of the change once both
    // are complete.
    mesh->MarkChanged();
    return mesh;
}

TEST(FrustumTest, BoxesInFrontPassAndBoxesBehindBeyondOrBesideAreCut) {
    Runtime runtime;
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->farClipPlane = 100.0f;
    // Projection times world-to-camera takes world points to clip space, so the boxes below are
    // given in world space. The camera is unmoved and looks along +z, with an aspect of 2.
    Frustum frustum(cam->ProjectionMatrix(2.0f) * cam->WorldToCameraMatrix());
    auto box = [](Vector3 c, float half) { return Bounds{c - Vector3::One() * half, c + Vector3::One() * half}; };
    EXPECT_TRUE(frustum.Intersects(box({0, 0, 10}, 1)));
    EXPECT_TRUE(frustum.Intersects(box({0, 0, 0}, 1)));  // around the eye
    EXPECT_TRUE(frustum.Intersects(box({0, 0, 100.5f}, 1)));  // across the far plane
    EXPECT_FALSE(frustum.Intersects(box({0, 0, -5}, 1)));
    EXPECT_FALSE(frustum.Intersects(box({0, 0, 120}, 1)));
    // Well inside the depth range but far to the side: at depth 10 the box only starts at x = 59.
    EXPECT_FALSE(frustum.Intersects(box({60, 0, 10}, 1)));
    EXPECT_FALSE(frustum.Intersects(box({0, 30, 10}, 1)));
    // A default Bounds, given no corners, has to count as out of view.
    EXPECT_FALSE(frustum.Intersects(Bounds{}));
}

TEST(MeshLayoutTest, ALargeSolidMeshIsSplitIntoClustersThatHoldEveryTriangleOnce) {
    auto grid = Grid(64);  // 8192 triangles
    grid->mayReorder = true;
    std::vector<uint32_t> order;
    MeshLayout layout = MeshLayout::Build(*grid, &order);
    // More than 16 clusters out of 8192 triangles means fewer than 512 in each on average.
    ASSERT_GT(layout.clusters.size(), 16u);
    EXPECT_EQ(layout.bounds.min, Vector3(0, 0, 0));
    EXPECT_EQ(layout.bounds.max, Vector3(64, 0, 64));
    // The clusters tile the draw order, which holds the same triangles as the mesh.
    uint32_t next = 0;
    for (const MeshLayout::Cluster& c : layout.clusters) {
        // Each cluster has to start where the one before ended; together with the total checked
        // after the loop, this rules out gaps and overlaps.
        EXPECT_EQ(c.firstIndex, next);
        next += c.indexCount;
        for (uint32_t i = c.firstIndex; i < c.firstIndex + c.indexCount; ++i) {
            // Only the indices are reordered, so order still points into the mesh's own vertices.
            // The grid is flat, which is why comparing x and z is enough.
            Vector3 v = grid->vertices[order[i]];
            EXPECT_TRUE(v.x >= c.bounds.min.x && v.x <= c.bounds.max.x && v.z >= c.bounds.min.z && v.z <= c.bounds.max.z);
        }
    }
    EXPECT_EQ(next, grid->triangles.size());
    // Sorts whole triangles but leaves the three corners of each as they are, so a triangle may
    // move within the order but not change its winding or first corner.
    auto triangleSet = [](const std::vector<uint32_t>& indices) {
        std::vector<std::vector<uint32_t>> tris;
        for (size_t i = 0; i < indices.size(); i += 3) tris.push_back({indices[i], indices[i + 1], indices[i + 2]});
        std::sort(tris.begin(), tris.end());
        return tris;
    };
    EXPECT_EQ(triangleSet(order), triangleSet(grid->triangles));

    // Small meshes, and meshes whose order counts (blended), are drawn whole and as they are.
    auto small = Grid(8);
    small->mayReorder = true;
    EXPECT_TRUE(MeshLayout::Build(*small).clusters.empty());
    // The same size as the first grid but without mayReorder, so the flag alone decides that it
    // stays whole and in its order.
    auto blended = Grid(64);
    EXPECT_TRUE(MeshLayout::Build(*blended, &order).clusters.empty());
    EXPECT_EQ(order, blended->triangles);
}

class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() : renderer(device) {
        renderer.Attach(runtime);
        cam = GameObject::Create("Cam")->AddComponent<Camera>();
        cam->farClipPlane = 200.0f;
    }
    // Returns the renderer so that a test can go on to change its material.
    MeshRenderer* Place(const std::shared_ptr<Mesh>& mesh, Vector3 at, Color color = Color::White()) {
        auto* o = GameObject::Create("Thing");
        o->transform()->SetPosition(at);
        o->AddComponent<MeshFilter>()->mesh = mesh;
        auto* r = o->AddComponent<MeshRenderer>();
        r->GetMaterial()->color = color;
        return r;
    }
    // The order of these members matters: the device has to exist before the renderer built on it,
    // and is destroyed after it.
    Runtime runtime;
    NullGraphicsDevice device;
    Renderer renderer;
    Camera* cam = nullptr;
};

TEST_F(DrawListTest, CopiesOfAMeshInOneLookAreOneDrawAndWhatIsOutOfViewIsSkipped) {
    auto box = MeshBuilder::Box(Vector3::One());
    // Five columns by ten rows at z 10 to 19, in ten shades of red: a difference in colour alone
    // must not split the draw.
    for (int i = 0; i < 50; ++i) Place(box, {static_cast<float>(i % 5) - 2.0f, 0, 10.0f + static_cast<float>(i / 5)}, Color(0.1f * (i % 10), 0, 0));
    for (int i = 0; i < 20; ++i) Place(box, {0, 0, -10.0f - static_cast<float>(i)});  // behind the camera
    Place(box, {0, 0, 12})->GetMaterial()->SetShader("Unlit");  // another look
    runtime.Step(0.02f);
    // One draw for the 50 boxes and one for the box with the other shader. At 12 triangles a box,
    // the 20 behind the camera would show up in the count.
    EXPECT_EQ(device.drawCalls, 2u);
    EXPECT_EQ(device.triangles, 51u * 12u);
}

TEST_F(DrawListTest, ALargeMeshDrawsOnlyItsClustersInView) {
    auto grid = Grid(64);
    grid->mayReorder = true;
    // The camera stands over one corner of the grid looking out over it, away from the rest.
    cam->transform()->SetPosition({-1, 2, -1});
    cam->transform()->LookAt({2, 0, 2});
    // A far plane at 12 leaves only a small corner of the 64 by 64 grid in view.
    cam->farClipPlane = 12.0f;
    Place(grid, {0, 0, 0});
    runtime.Step(0.02f);
    // The visible clusters still go out as one draw, with fewer than 8192 / 4 = 2048 triangles.
    EXPECT_EQ(device.drawCalls, 1u);
    EXPECT_GT(device.triangles, 0u);
    EXPECT_LT(device.triangles, grid->TriangleCount() / 4);
}

TEST_F(DrawListTest, NeighbouringParticleSystemsOfOneMaterialAreOneDraw) {
    for (float x : {-1.0f, 1.0f}) {
        auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
        ps->transform()->SetPosition({x, 0, 10});
        ps->rateOverTime = 8;
        ps->startLifetime = 1.0f;
        ps->randomSeed = 7;
    }
    auto* far = GameObject::Create("Behind")->AddComponent<ParticleSystem>();
    far->transform()->SetPosition({0, 0, -50});
    // Without speed its particles stay at z = -50, behind the camera.
    far->startSpeed = 0.0f;
    far->rateOverTime = 8;
    runtime.Step(0.25f);
    EXPECT_EQ(device.drawCalls, 1u);
    // Eight a second over 0.25 s is 2 particles in each system, so 4 in view with 2 triangles
    // each; the system behind the camera would raise the count to 12.
    EXPECT_EQ(device.triangles, 8u);
}

}  // namespace
}  // namespace engine
