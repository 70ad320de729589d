/*
 * Checks which contact and trigger calls the physics world makes, to whom and in what order. A
 * test builds a scene with the shared helpers, moves objects by setting their positions, runs a
 * frame and compares the lines that recorders on the objects have written down. Take empties a log
 * as it reads it, so the next comparison covers just the frames since. The last test compares
 * whole runs of one drive, each in a runtime of its own.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine {
namespace {

using namespace physics_test;
using Lines = std::vector<std::string>;

class ContactTest : public ::testing::Test {
protected:
    void Frame() { runtime.Step(0.02f); }
    // Reuses a recorder that is already there, as on a Vehicle, so repeated calls read the same
    // log.
    static Recorder* Listen(GameObject* o) {
        auto* r = o->GetComponent<Recorder>();
        return r ? r : o->AddComponent<Recorder>();
    }
    Runtime runtime;
};

TEST_F(ContactTest, BothSidesHearEnterThenStayEveryFrameWithNormalsTowardThemselves) {
    GameObject* car = Vehicle("Car", {0, 0, 0});
    GameObject* rail = Box("Hulan", {1.2f, 0, 0}, {1, 4, 10});  // overlaps the car's right side by 0.3
    Recorder* carLog = Listen(car);
    Recorder* railLog = Listen(rail);

    Frame();
    EXPECT_EQ(carLog->Take(), Lines{"enter Hulan"});
    EXPECT_EQ(railLog->Take(), Lines{"enter PhsRoot"});
    // A reference into the recorder, which the next collision call overwrites, so it is read
    // before another frame runs. Take empties the log but leaves last as it is.
    const Collision& c = carLog->last;
    EXPECT_EQ(c.bodyRoot.Get(), rail) << "a static collider is its own body root";
    EXPECT_EQ(c.rigidbody.Get(), nullptr);
    ASSERT_FALSE(c.contacts.empty());
    for (const ContactPoint& p : c.contacts) {
        EXPECT_NEAR(p.normal.x, -1.0f, 1e-3f) << "from the rail toward the car";
        // The rail's near face is at 1.2 - 0.5 = 0.7 and the car's side at 1.0; their middle is
        // 0.85, and the tolerance reaches just past both faces.
        EXPECT_NEAR(p.point.x, 0.85f, 0.16f) << "between the two faces";
        EXPECT_LT(p.separation, 0.0f);
        EXPECT_EQ(p.thisCollider.Get(), car->FindChild("PhsRoot")->GetComponent<Collider>());
        EXPECT_EQ(p.otherCollider.Get(), rail->GetComponent<Collider>());
    }
    ASSERT_FALSE(railLog->last.contacts.empty());
    EXPECT_NEAR(railLog->last.contacts[0].normal.x, 1.0f, 1e-3f) << "from the car toward the rail";
    // Two objects are told apart here: gameObject is the child that holds the collider, bodyRoot
    // the parent that holds the Rigidbody.
    EXPECT_EQ(railLog->last.bodyRoot.Get(), car) << "the car's body root carries its behaviour";
    EXPECT_EQ(railLog->last.gameObject->Name(), "PhsRoot");

    Frame();
    Frame();
    EXPECT_EQ(carLog->Take(), (Lines{"stay Hulan", "stay Hulan"}));
    EXPECT_EQ(railLog->Take(), (Lines{"stay PhsRoot", "stay PhsRoot"}));

    car->transform()->SetPosition({-10, 0, 0});
    Frame();
    EXPECT_TRUE(carLog->Take().empty()) << "a contact that ends says nothing";
    car->transform()->SetPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(carLog->Take(), Lines{"enter Hulan"});
}

TEST_F(ContactTest, GroundMeshesAndRailsOfConvexPartsTouchWithTheirSurfaceNormals) {
    GameObject* car = Vehicle("Car", {0, 10, 0});
    MeshObject("Ground001", Floor(50, 0), 10);
    // Both rails are one mesh on one collider, split into parts. Their inner faces are at x = -1.5
    // and 1.5 and their tops at y = 2, so a centred car, reaching from -1 to 1, fits between them.
    auto rails = std::make_shared<Mesh>("Rails");
    rails->Append(*MeshBuilder::Box({1, 2, 40}), {-2, 1, 0});
    rails->Append(*MeshBuilder::Box({1, 2, 40}), {2, 1, 0});
    MeshObject("Hulan", rails, 11, true);
    Recorder* log = Listen(car);
    struct Case {
        const char* what;
        Vector3 at;  // the car's box is 2 wide and 1.5 high about its root
        Lines heard;
        Vector3 normal;
    };
    // With half a height of 0.75, y = 0.5 puts the car's underside 0.25 below the floor, while y =
    // 1.2 leaves it 0.45 above. At x = 0.8 its side is at 1.8, which is 0.3 into the right rail.
    // At y = 4 the underside is at 3.25, over the rails.
    const Case cases[] = {
        {"on the floor", {0, 0.5f, 0}, {"enter Ground001"}, {0, 1, 0}},
        {"against the right rail, above the floor", {0.8f, 1.2f, 0}, {"enter Hulan"}, {-1, 0, 0}},
        {"against the left rail", {-0.8f, 1.2f, 0}, {"enter Hulan"}, {1, 0, 0}},
        {"in the air", {0, 4, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        // A frame high up first ends the contacts of the previous case; without it a collider
        // touched twice in a row, as Hulan is, would be heard as stay.
        car->transform()->SetPosition({0, 10, 0});
        Frame();
        log->Take();
        car->transform()->SetPosition(c.at);
        Frame();
        EXPECT_EQ(log->Take(), c.heard) << c.what;
        if (c.heard.empty()) continue;
        ASSERT_FALSE(log->last.contacts.empty()) << c.what;
        for (const ContactPoint& p : log->last.contacts) {
            EXPECT_NEAR(p.normal.x, c.normal.x, 1e-3f) << c.what;
            EXPECT_NEAR(p.normal.y, c.normal.y, 1e-3f) << c.what;
        }
    }
}

TEST_F(ContactTest, BodiesMeetStaticsAndEachOtherButStaticsAndOneBodysCollidersDoNot) {
    GameObject* a = Vehicle("A", {0, 0, 0});
    GameObject* b = Vehicle("B", {1.5f, 0, 0});
    Box("Wall1", {100, 0, 0}, {4, 4, 4});
    Listen(Box("Wall2", {101, 0, 0}, {4, 4, 4}));  // two statics overlapping
    // The spoiler has no Rigidbody of its own; as a child of A its collider counts toward A's
    // body.
    GameObject* extra = GameObject::Create("Spoiler", a);
    extra->AddComponent<BoxCollider>()->SetSize({2, 2, 2});  // a second collider of A's body, inside the first

    Frame();
    // One call per pair of colliders: A's two colliders both touch B's box.
    EXPECT_EQ(Listen(a)->Take(), (Lines{"enter PhsRoot", "enter PhsRoot"}));
    EXPECT_EQ(Listen(b)->Take(), (Lines{"enter PhsRoot", "enter Spoiler"}));
    EXPECT_EQ(Listen(a)->last.bodyRoot.Get(), b);
    EXPECT_EQ(Listen(b)->last.bodyRoot.Get(), a);
    EXPECT_EQ(Listen(b)->last.rigidbody.Get(), a->GetComponent<Rigidbody>());
    EXPECT_TRUE(GameObject::Find("Wall2")->GetComponent<Recorder>()->log.empty());
}

TEST_F(ContactTest, TriggersTellEnterAndExitToBothSides) {
    GameObject* car = Vehicle("Car", {0, 0, -20});
    GameObject* pad = Trigger("JiaSu", {0, 0, 0}, {10, 2, 4});
    Recorder* carLog = Listen(car);
    Recorder* padLog = Listen(pad);
    Frame();
    EXPECT_TRUE(carLog->Take().empty());

    car->transform()->SetPosition({0, 0, 0});
    Frame();
    EXPECT_EQ(carLog->Take(), Lines{"trigger+ JiaSu"});
    EXPECT_EQ(padLog->Take(), Lines{"trigger+ PhsRoot"});
    Frame();
    EXPECT_TRUE(carLog->Take().empty()) << "staying inside says nothing";

    car->transform()->SetPosition({0, 0, 20});
    Frame();
    EXPECT_EQ(carLog->Take(), Lines{"trigger- JiaSu"});
    EXPECT_EQ(padLog->Take(), Lines{"trigger- PhsRoot"});
    // The ray goes down through the middle of the pad; the car is 20 units away by now, so nothing
    // solid is in its path.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10) == false) << "rays pass through triggers";
}

TEST_F(ContactTest, PassingFromOneZoneIntoTheNextLeavesTheOldOneFirst) {
    // The next zone is made first, so in collider order it would come first.
    Trigger("Next", {0, 0, 10}, {6, 4, 6});
    Trigger("Old", {0, 0, 0}, {6, 4, 6});
    // The car is 4 long, and the old zone ends at z = 3 while the next begins at z = 7, so it
    // stands in one or the other but not in both.
    GameObject* car = Vehicle("Car", {0, 0, 0});
    Recorder* log = Listen(car);
    Frame();
    EXPECT_EQ(log->Take(), Lines{"trigger+ Old"});
    car->transform()->SetPosition({0, 0, 10});
    Frame();
    // The exit is told before the enter, so a receiver that keeps track of one current zone does
    // not end up with none.
    EXPECT_EQ(log->Take(), (Lines{"trigger- Old", "trigger+ Next"}));
}

TEST_F(ContactTest, SwitchingATriggerOffSaysNothingAndOnAgainWithTheCarInsideIsAFreshEnter) {
    GameObject* car = Vehicle("Car", {0, 0, 0});
    GameObject* coin = Trigger("Coin", {0, 0, 0}, {2, 2, 2});
    Recorder* carLog = Listen(car);
    Frame();
    EXPECT_EQ(carLog->Take(), Lines{"trigger+ Coin"});

    // Switching off forgets the touch without a trigger- line; that is why the return below is an
    // enter although the car has not moved.
    coin->SetActive(false);
    Frame();
    Frame();
    EXPECT_TRUE(carLog->Take().empty());
    coin->SetActive(true);
    Frame();
    EXPECT_EQ(carLog->Take(), Lines{"trigger+ Coin"});
}

// Hides what it touches, as the car hides a coin it picks up.
class Picker : public Component, public CollisionListener {
public:
    // Runs in the middle of the frame's calls, so the collider is switched off while others are
    // still to be told.
    void OnTriggerEnter(Collider* other) override {
        picked.push_back(other->gameObject()->Name());
        other->gameObject()->SetActive(false);
    }
    std::vector<std::string> picked;
};

TEST_F(ContactTest, AReceiverMaySwitchOffWhatItTouchesAndTheRestOfTheFrameSkipsIt) {
    GameObject* car = Vehicle("Car", {0, 0, 0});
    auto* picker = car->AddComponent<Picker>();
    GameObject* coin = Trigger("Coin", {0, 0, 0}, {2, 2, 2});
    Recorder* coinLog = Listen(coin);
    GameObject* other = Vehicle("Other", {0, 0, 0.5f});  // touches the coin and the car as well
    Frame();
    EXPECT_EQ(picker->picked, Lines{"Coin"});
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_TRUE(coinLog->log.empty()) << "a switched-off collider hears nothing more this frame";
    EXPECT_EQ(Listen(other)->Take(), Lines{"enter PhsRoot"}) << "only the car; the coin went first";
    EXPECT_EQ(Listen(car)->Take(), (Lines{"trigger+ Coin", "enter PhsRoot"}));
    GameObject::Destroy(other);
    Frame();
    EXPECT_EQ(Listen(car)->Take(), Lines{"stay PhsRoot"}) << "destroys wait for the end of the frame";
    Frame();
    EXPECT_TRUE(Listen(car)->Take().empty());
}

// A listener whose class names the listener side first, and a component that listens to nothing.
class Counter : public CollisionListener, public Component {
public:
    void OnTriggerEnter(Collider*) override { ++enters; }
    int enters = 0;
};
class Bystander : public Component {};

// Recorder names Component first and Counter the listener first, so the listener part can sit at a
// different offset in the two. Code that assumed one layout would call through a wrong pointer.
// Bystander, added before Counter, checks that a component without the listener side is passed
// over.
TEST_F(ContactTest, EachListenerIsToldWhereverItsClassPutsTheListenerSide) {
    GameObject* pad = Trigger("Pad", {0, 0, 0}, {2, 2, 2});
    std::vector<GameObject*> cars;
    for (int i = 0; i < 3; ++i) {
        // Centres at x = -0.6, 0 and 0.6 with a width of 0.5 leave gaps of 0.1, so the cars do not
        // touch each other, and the outer edges at 0.85 are still inside the pad, which ends at 1.
        cars.push_back(Vehicle("Car" + std::to_string(i), {0.6f * static_cast<float>(i - 1), 0, 0}, {0.5f, 0.5f, 0.5f}));
        cars.back()->AddComponent<Bystander>();
        cars.back()->AddComponent<Counter>();
    }
    Recorder* padLog = Listen(pad);
    Frame();
    for (GameObject* car : cars) {
        EXPECT_EQ(car->GetComponent<Counter>()->enters, 1) << car->Name();
        EXPECT_EQ(Listen(car)->Take(), Lines{"trigger+ Pad"}) << car->Name();
    }
    EXPECT_EQ(padLog->Take(), (Lines{"trigger+ PhsRoot", "trigger+ PhsRoot", "trigger+ PhsRoot"}));
}

TEST_F(ContactTest, NothingIsDetectedWhileScaledTimeStandsStill) {
    GameObject* car = Vehicle("Car", {0, 0, 0});
    Box("Hulan", {1.2f, 0, 0}, {1, 4, 10});
    Recorder* carLog = Listen(car);
    // Frames still run at scale 0 but bring no calls, and they do not count as a first touch: the
    // enter comes when time moves again.
    runtime.SetTimeScale(0.0f);
    Frame();
    Frame();
    EXPECT_TRUE(carLog->Take().empty());
    runtime.SetTimeScale(1.0f);
    Frame();
    EXPECT_EQ(carLog->Take(), Lines{"enter Hulan"});
}

// Writes down the order of detection and the frame's updates.
class Order : public Component, public CollisionListener {
public:
    // Enter and stay write the same word, since the test is about order and not about which call
    // it was.
    void OnCollisionEnter(const Collision&) override { log.push_back("contact"); }
    void OnCollisionStay(const Collision&) override { log.push_back("contact"); }
    void Update() override { log.push_back("update"); }
    std::vector<std::string> log;
};

TEST_F(ContactTest, DetectionRunsOncePerFrameBeforeTheUpdates) {
    GameObject* car = Vehicle("Car", {0, 0, 0});
    auto* order = car->AddComponent<Order>();
    Box("Hulan", {1.2f, 0, 0}, {1, 4, 10});
    Frame();
    Frame();
    EXPECT_EQ(order->log, (Lines{"contact", "update", "contact", "update"}));
}

TEST_F(ContactTest, ABodyAddedOrRemovedLaterChangesWhatItsCollidersMeet) {
    // The crate ends at x = 1 and the rail starts at 0.5, so they overlap from the start; what
    // changes is whether one side has a body.
    GameObject* crate = Box("Crate", {0, 0, 0}, {2, 2, 2});
    Box("Hulan", {1.5f, 0, 0}, {2, 2, 2});
    Recorder* log = Listen(crate);
    Frame();
    EXPECT_TRUE(log->Take().empty()) << "two statics";
    auto* body = crate->AddComponent<Rigidbody>();
    Frame();
    EXPECT_EQ(log->Take(), Lines{"enter Hulan"});
    GameObject::Destroy(body);
    Frame();
    EXPECT_EQ(log->Take(), Lines{"stay Hulan"}) << "the body goes at the end of the frame";
    Frame();
    EXPECT_TRUE(log->Take().empty());
}

TEST_F(ContactTest, IgnoredLayersTouchSilentlyWhileRaysStillHitThem) {
    GameObject* car = Vehicle("Car", {0, 10, 0});
    MeshObject("Ground001", Floor(50, 0), 10);
    GameObject* pad = Trigger("JiaSu", {0, 0.5f, 0}, {10, 2, 4});
    pad->SetLayer(12);
    Recorder* log = Listen(car);
    Frame();
    car->transform()->SetPosition({0, 0.5f, 0});
    Frame();
    EXPECT_EQ(log->Take(), (Lines{"enter Ground001", "trigger+ JiaSu"}));

    Physics::IgnoreLayerCollision(10, 0);
    Physics::IgnoreLayerCollision(0, 12);
    // Set as (10, 0) and read as (0, 10): the order of the layers makes no difference. Two layers
    // that both ignore layer 0 do not thereby ignore each other.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 10));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 0));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(10, 12));
    Frame();
    EXPECT_EQ(log->Take(), Lines{"trigger- JiaSu"}) << "the contact goes; the trigger is left once";
    Frame();
    car->transform()->SetPosition({0, 10, 0});
    Frame();
    car->transform()->SetPosition({0, 0.5f, 0});
    Frame();
    EXPECT_TRUE(log->Take().empty());
    // At x = 3 the ray misses the car, whose side is at 1, and passes the pad, a trigger, down to
    // the floor at y = 0.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3, 5, 0}, {0, -1, 0}, hit, 10));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f) << "the ground still answers rays";

    Physics::IgnoreLayerCollision(10, 0, false);
    Physics::IgnoreLayerCollision(0, 12, false);
    // The car has not moved since its last silent frame, so lifting the rule is enough for fresh
    // enters.
    Frame();
    EXPECT_EQ(log->Take(), (Lines{"enter Ground001", "trigger+ JiaSu"}));
}

/// A wedge along z, of a triangle's cross-section: a convex part that is no box.
std::shared_ptr<Mesh> Wedge(float halfWidth, float halfHeight, float fromZ, float toZ) {
    auto mesh = std::make_shared<Mesh>("Wedge");
    const Color c = Color::White();
    Vector3 l0{-halfWidth, -halfHeight, fromZ}, r0{halfWidth, -halfHeight, fromZ}, t0{0, halfHeight, fromZ};
    Vector3 l1{-halfWidth, -halfHeight, toZ}, r1{halfWidth, -halfHeight, toZ}, t1{0, halfHeight, toZ};
    // The two ends list their corners in opposite order, so that both face outward, as the three
    // sides do, when fromZ is below toZ.
    MeshBuilder::AddTriangle(*mesh, l0, t0, r0, c);
    MeshBuilder::AddTriangle(*mesh, l1, r1, t1, c);
    MeshBuilder::AddQuad(*mesh, l0, r0, r1, l1, c);
    MeshBuilder::AddQuad(*mesh, l0, l1, t1, t0, c);
    MeshBuilder::AddQuad(*mesh, r0, t0, t1, r1, c);
    return mesh;
}

TEST_F(ContactTest, IgnoredCollidersTouchSilentlyUntilEitherGoesWhileTheirOtherPairsStillMeet) {
    GameObject* car = Vehicle("Car", {0, 0, 0});
    GameObject* other = Vehicle("Other", {0, 0, 30});
    GameObject* pad = Trigger("JiaSu", {0, 0, 0}, {10, 2, 4});
    Box("Hulan", {1.2f, 0, 0}, {1, 4, 10});
    Collider* carBox = car->FindChild("PhsRoot")->GetComponent<Collider>();
    Collider* padBox = pad->GetComponent<Collider>();
    Physics::IgnoreCollision(carBox, padBox);
    EXPECT_TRUE(Physics::GetIgnoreCollision(padBox, carBox));
    Recorder* log = Listen(car);
    Frame();
    EXPECT_EQ(log->Take(), Lines{"enter Hulan"});
    // Other now overlaps the car, the pad and the rail together, so the ignored pair's two
    // colliders each have another partner to meet.
    other->transform()->SetPosition({0, 0, 0.5f});
    Frame();
    EXPECT_EQ(Listen(other)->Take(), (Lines{"enter PhsRoot", "trigger+ JiaSu", "enter Hulan"})) << "only the one pair is ignored";
    EXPECT_EQ(log->Take(), (Lines{"enter PhsRoot", "stay Hulan"}));

    Physics::IgnoreCollision(carBox, padBox, false);
    Frame();
    EXPECT_EQ(log->Take(), (Lines{"stay PhsRoot", "trigger+ JiaSu", "stay Hulan"}));
    Physics::IgnoreCollision(carBox, padBox);
    Frame();
    EXPECT_EQ(log->Take(), (Lines{"trigger- JiaSu", "stay PhsRoot", "stay Hulan"})) << "the trigger is left once";

    // Destroyed at once rather than at the frame's end, so the new pad's collider may be given the
    // old one's address; the ignored pair must not pass on to it.
    GameObject::DestroyImmediate(pad);
    GameObject* next = Trigger("JiaSu", {0, 0, 0}, {10, 2, 4});
    EXPECT_FALSE(Physics::GetIgnoreCollision(carBox, next->GetComponent<Collider>())) << "the pair went with the pad";
    Frame();
    // The first pad was made before the rail and was told before it; this one was made after, and
    // comes last.
    EXPECT_EQ(log->Take(), (Lines{"stay PhsRoot", "stay Hulan", "trigger+ JiaSu"}));
}

// How the car and the volume are kept apart: not at all, by their pair of colliders, or by layers
// 0 and 12.
enum class Volume { Met, PairIgnored, LayersIgnored };

/// The car's contacts with two rail parts after it has left a trigger volume it drove through, the volume
/// ignored or not: its part's manifold comes and goes in the world's list either way.
std::vector<std::string> RailContactsAfterAVolume(Volume volumeIs, Lines& heard) {
    Runtime runtime;
    GameObject* car = Vehicle("Car", {0, 0, -40});
    auto rails = std::make_shared<Mesh>("Rails");
    // The parts span z = -5.9 to 0.9 and 1.1 to 7.9, with inner faces at x = 1.1. A car at x = 0
    // ends at 1 and misses them; at x = 0.2 it is 0.1 inside.
    rails->Append(*MeshBuilder::Box({1, 2, 6.8f}), {1.6f, 0, -2.5f});
    rails->Append(*MeshBuilder::Box({1, 2, 6.8f}), {1.6f, 0, 4.5f});
    MeshObject("Hulan", rails, 0, true);
    GameObject* volume = GameObject::Create("Section");
    volume->SetLayer(12);
    auto* parts = volume->AddComponent<MeshCollider>();
    parts->isTrigger = true;
    parts->SetConvexParts(true);
    parts->SetSharedMesh(Wedge(6, 3, -14, -1));
    if (volumeIs == Volume::PairIgnored) Physics::IgnoreCollision(car->FindChild("PhsRoot")->GetComponent<Collider>(), parts);
    if (volumeIs == Volume::LayersIgnored) Physics::IgnoreLayerCollision(0, 12);
    Recorder* log = car->GetComponent<Recorder>();
    // Into the volume alone, then against both rail parts while still in it, then out of it.
    for (Vector3 at : {Vector3{0, 0, -8}, Vector3{0.2f, 0, 0}, Vector3{0.2f, 0, 2.5f}}) {
        // The car covers z = -10 to -6, then -2 to 2, then 0.5 to 4.5, and the volume ends at z =
        // -1: in, still in, and out. Both rail parts are touched at the last two places.
        car->transform()->SetPosition(at);
        runtime.Step(0.02f);
    }
    heard = log->Take();
    std::vector<std::string> points;
    // Trigger calls do not write last, so these are the points of the final stay against the rail.
    // As text they can be compared exactly, order included.
    for (const ContactPoint& p : log->last.contacts) {
        char text[48];
        std::snprintf(text, sizeof text, "%.3f %.3f %.3f", p.point.x, p.point.y, p.point.z);
        points.emplace_back(text);
    }
    return points;
}

TEST(IgnoredCompoundTest, AnIgnoredVolumeOfPartsLeavesTheOrderOfOtherContactsAsItWas) {
    Lines heard;
    std::vector<std::string> met = RailContactsAfterAVolume(Volume::Met, heard);
    EXPECT_EQ(heard, (Lines{"trigger+ Section", "enter Hulan", "trigger- Section", "stay Hulan"}));
    // The number after the last space is z. The first part ends at 0.9 and the second starts at
    // 1.1, so a value below 1 belongs to the first.
    ASSERT_GE(met.size(), 2u);
    // The volume's manifold leaving the world's list brought the first rail part's contacts to the front
    // (without it, the second part's come first).
    EXPECT_LT(std::stof(met.front().substr(met.front().rfind(' '))), 1.0f);
    // Ignoring must silence the volume's calls and change nothing else: the same points have to
    // come back in the same order.
    for (Volume ignored : {Volume::PairIgnored, Volume::LayersIgnored}) {
        EXPECT_EQ(RailContactsAfterAVolume(ignored, heard), met) << static_cast<int>(ignored);
        EXPECT_EQ(heard, (Lines{"enter Hulan", "stay Hulan"})) << static_cast<int>(ignored);
    }
}

}  // namespace
}  // namespace engine
