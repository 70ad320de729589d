/*
 * Checks what rays report: the closest collider, the hit's point, normal and distance, and which
 * colliders they leave out by layer mask, length, trigger flag or because the ray starts inside
 * them. Tests place shapes at round numbers and work out the expected surface by hand. Switching
 * off, layers and sizes reach the rays at once; a moved object is brought over by a frame or by
 * SyncTransforms before the rays are cast.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

using namespace physics_test;

constexpr int kGround = 10;
constexpr int kRails = 11;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class RaycastTest : public ::testing::Test {
protected:
    Runtime runtime;
};

TEST_F(RaycastTest, HitsBoxesAndMeshesAtTheSurfaceWithTheNormalFacingTheOrigin) {
    Box("Cube", {0, 0, 0}, {2, 2, 2});
    GameObject* tilted = Box("Tilted", {20, 0, 0}, {2, 2, 2});
    tilted->transform()->SetRotation(Quaternion::Euler(30, 0, 0));
    GameObject* wide = Box("Wide", {-20, 0, 0});
    wide->transform()->SetLocalScale({4, 1, 1});
    MeshObject("Floor", Floor(10, 2))->transform()->SetPosition({0, 0, 40});
    // Objects were turned, scaled and moved after their colliders were made, and no frame runs in
    // this test to pass that on.
    Physics::SyncTransforms();

    struct Case {
        const char* what;
        Vector3 origin, direction;
        const char* name;
        Vector3 point, normal;
    };
    // up30 is (0, 0.866, 0.5), the tilted face's normal and, with a half size of 1, also a point
    // on it as seen from the box's centre. At z = 0.2 the height is (1 - 0.5 * 0.2) / 0.866, about
    // 1.04.
    Vector3 up30 = Quaternion::Euler(30, 0, 0) * Vector3::Up();
    // The tilted top face holds (20, 0, 0) + up30; a ray straight down through x = 20, z = 0.2 meets it there.
    float tiltedY = (Vector3::Dot(up30, up30) - up30.z * 0.2f) / up30.y;
    // The wide box is 4 long after scaling, so its near face is at -20 + 2 = -18. The ray with
    // direction (0, -2, 0) shows that the direction need not have length 1: the distance is still
    // 10 - 2 = 8. The floor is hit from both sides, with the normal turned to the ray's origin.
    const Case cases[] = {
        {"from above", {0, 5, 0}, {0, -1, 0}, "Cube", {0, 1, 0}, {0, 1, 0}},
        {"from the side", {-5, 0.5f, 0.5f}, {1, 0, 0}, "Cube", {-1, 0.5f, 0.5f}, {-1, 0, 0}},
        {"a rotated box", {20, 5, 0.2f}, {0, -1, 0}, "Tilted", {20, tiltedY, 0.2f}, up30},
        {"a scaled box", {-10, 0, 0}, {-1, 0, 0}, "Wide", {-18, 0, 0}, {1, 0, 0}},
        {"a mesh from above", {3, 10, 43}, {0, -2, 0}, "Floor", {3, 2, 43}, {0, 1, 0}},
        {"a mesh from below", {3, -10, 43}, {0, 1, 0}, "Floor", {3, 2, 43}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit)) << c.what;
        EXPECT_EQ(hit.gameObject->Name(), c.name) << c.what;
        EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<Collider>()) << c.what;
        ExpectNear(hit.point, c.point, c.what);
        ExpectNear(hit.normal, c.normal, c.what);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.origin, c.point), 1e-3f) << c.what;
    }
}

TEST_F(RaycastTest, TakesTheClosestHitWithinTheLengthOnTheLayersOfTheMask) {
    Box("Near", {0, 0, 5}, {2, 2, 2}, kGround);
    Box("Far", {0, 0, 15}, {2, 2, 2}, kRails);
    Box("Hidden", {0, 0, 25}, {2, 2, 2}, 2);  // "Ignore Raycast"
    struct Case {
        const char* what;
        float length;
        int32_t mask;
        const char* expected;  // nullptr: no hit
    };
    // The near box's face is at z = 4, which is why 3.9 misses and 4.1 hits. In the default mask
    // case, ground and rails are taken out so that the box on layer 2 is the one left to hit, and
    // it is not.
    const Case cases[] = {
        {"closest of two", 100, Physics::AllLayers, "Near"},
        {"ground only", 100, 1 << kGround, "Near"},
        {"rails only", 100, 1 << kRails, "Far"},
        {"neither layer", 100, 1 << 3, nullptr},
        {"too short", 3.9f, Physics::AllLayers, nullptr},
        {"just long enough", 4.1f, Physics::AllLayers, "Near"},
        {"default mask skips layer 2", 100, Physics::DefaultRaycastLayers & ~(1 << kGround) & ~(1 << kRails), nullptr},
        {"all layers reach layer 2", 100, 1 << 2, "Hidden"},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool found = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, c.length, c.mask);
        EXPECT_EQ(found, c.expected != nullptr) << c.what;
        EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, c.length, c.mask), found) << c.what;
        if (found && c.expected) {
            EXPECT_EQ(hit.gameObject->Name(), c.expected) << c.what;
        }
    }
}

TEST_F(RaycastTest, TriggersAndSolidsHoldingTheOriginAreNotHit) {
    Trigger("Pad", {0, 0, 5}, {4, 4, 1});
    Box("Wall", {0, 0, 10}, {4, 4, 1});
    // Holds the origin, so rays that start there pass out of it without a hit. Forward the pad is
    // passed too, and the wall's face at 10 - 0.5 = 9.5 comes first.
    Box("Around", {0, 0, 0}, {3, 3, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject->Name(), "Wall");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, -1}, 100)) << "out of the box it starts in, nothing behind";
    EXPECT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, 100)) << "from outside the same box is hit";
}

TEST_F(RaycastTest, ConvexPartsAreSolidsOfTheirOwnAndStartingInOneStillHitsTheNext) {
    // Two rail boxes of one mesh, as the tracks build their guardrails.
    auto rails = std::make_shared<Mesh>("Rails");
    rails->Append(*MeshBuilder::Box({1, 2, 10}), {-5, 0, 0});
    rails->Append(*MeshBuilder::Box({1, 2, 10}), {5, 0, 0});
    GameObject* hulan = MeshObject("Hulan", rails, kRails, true);
    auto* collider = hulan->GetComponent<MeshCollider>();
    // Contains goes by part: the origin lies between the two boxes but in neither.
    EXPECT_TRUE(collider->Contains({-5, 0, 0}));
    EXPECT_FALSE(collider->Contains({0, 0, 0}));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50, 1 << kRails));
    ExpectNear(hit.point, {4.5f, 0, 0}, "inner face of the right rail");
    ExpectNear(hit.normal, {-1, 0, 0}, "facing the line");
    // Starting inside one part rules out that part and not the whole collider, so the other part
    // of the same mesh is still hit at 5 - 0.5 = 4.5.
    ASSERT_TRUE(Physics::Raycast({-5, 0, 0}, {1, 0, 0}, hit, 50, 1 << kRails));
    ExpectNear(hit.point, {4.5f, 0, 0}, "out of the left rail and on to the right one");
    EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {-1, 0, 0}, 50, 1 << kRails)) << "nothing beyond the left rail";
}

TEST_F(RaycastTest, CollidersFollowTheirObjectsAndLeaveTheWorldWhileSwitchedOff) {
    GameObject* box = Box("Mover", {0, 0, 5}, {2, 2, 2});
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
    box->transform()->SetPosition({30, 0, 5});
    // The frame carries the new position into the physics world; the switches and the new size
    // below take effect without one.
    runtime.Step(0.02f);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100));
    EXPECT_TRUE(Physics::Raycast({30, 0, 0}, {0, 0, 1}, 100));

    box->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({30, 0, 0}, {0, 0, 1}, 100));
    box->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({30, 0, 0}, {0, 0, 1}, 100));
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({30, 0, 0}, {0, 0, 1}, 100));
    box->GetComponent<BoxCollider>()->SetEnabled(true);

    // From z = 5 with a half length of 10 the box now starts at -5, which is 5 units from the
    // ray's start at -10.
    box->GetComponent<BoxCollider>()->SetSize({2, 2, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({30, 0, -10}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f) << "the grown box";

    GameObject::Destroy(box);
    runtime.Step(0.02f);
    EXPECT_FALSE(Physics::Raycast({30, 0, 0}, {0, 0, 1}, 100));
    EXPECT_EQ(PhysicsWorld::Current().ColliderCount(), 0u);
}

// Rays on layers of a few colliders test them one by one, on crowded layers through the broadphase:
// both give the same hits, and both see layers, triggers and bodies change.
TEST_F(RaycastTest, FewOrManyCollidersOnTheLayersGiveTheSameHitsAndFollowChanges) {
    GameObject* ground = MeshObject("Ground", Floor(20, 0), kGround);
    // The ramp's top is at 0.5 + 0.5 = 1, so a ray from y = 5 meets it after 4, before the road at
    // 5.
    GameObject* ramp = Box("Ramp", {5, 0.5f, 0}, {2, 1, 2}, kGround);
    GameObject* car = Vehicle("Car", {-5, 0.75f, 0});
    struct Case {
        const char* what;
        Vector3 origin;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {"road", {0, 5, 0}, "Ground", 5.0f},
        {"ramp on the road", {5, 5, 0}, "Ramp", 4.0f},
        {"off the road", {30, 5, 0}, nullptr, 0.0f},
    };
    auto check = [&](const char* crowd) {
        for (const Case& c : cases) {
            RaycastHit hit;
            bool found = Physics::Raycast(c.origin, Vector3::Down(), hit, 50, 1 << kGround);
            ASSERT_EQ(found, c.expected != nullptr) << crowd << ": " << c.what;
            if (!found) continue;
            EXPECT_EQ(hit.gameObject->Name(), c.expected) << crowd << ": " << c.what;
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << crowd << ": " << c.what;
        }
        EXPECT_FALSE(Physics::Raycast({-5, 5, 0}, Vector3::Down(), 3.0f, 1 << kGround)) << crowd << ": the car is not ground";
        // No frame runs between the change and the ray, so the new layer has to count at once. It
        // is put back afterwards, as is the trigger flag, because the checks run a second time on
        // the same scene.
        car->FindChild("PhsRoot")->SetLayer(kGround);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({-5, 5, 0}, Vector3::Down(), hit, 50, 1 << kGround)) << crowd;
        EXPECT_EQ(hit.gameObject->Name(), "PhsRoot") << crowd << ": a layer changed since the last ray";
        car->FindChild("PhsRoot")->SetLayer(0);
        ramp->GetComponent<BoxCollider>()->isTrigger = true;
        ASSERT_TRUE(Physics::Raycast({5, 5, 0}, Vector3::Down(), hit, 50, 1 << kGround)) << crowd;
        EXPECT_EQ(hit.gameObject, ground) << crowd << ": rays pass a trigger";
        ramp->GetComponent<BoxCollider>()->isTrigger = false;
    };
    check("few");
    // Twelve more boxes on the ground layer, from x = 100 to 133, far from the rays: they change
    // how many colliders share the layer and not what is hit.
    for (int i = 0; i < 12; ++i) Box("Far", {100.0f + 3.0f * static_cast<float>(i), 0, 0}, {1, 1, 1}, kGround);
    check("many");
}

}  // namespace
}  // namespace engine
