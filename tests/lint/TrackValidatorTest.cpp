// Drives every race track in both directions through the collision world the race uses and checks what
// the race relies on: checkpoints, ground under every drivable point and every jump, rails, sections,
// the start grids, the start and duel spots, layers and tags.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLoaders.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "foundation/SectionVision.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::RaycastHit;
using engine::Vector3;

// Masks for the ray casts: bit 10 is the ground layer and bit 11 the rail layer, the same numbers
// the layer test compares with Layer(). A cast with one mask passes through objects of the other
// layer.
constexpr int32_t kGround = 1 << 10;
constexpr int32_t kRails = 1 << 11;

// The race's start grids: one heading and five cars per track and direction.
struct GridRow {
    // Degrees about the up axis: 0 looks along +z and 90 along +x, so 269 runs almost exactly
    // along -x.
    float yaw;
    std::array<Vector3, 5> cars;
};
// Indexed by map - 1, then 0 for forward and 1 for backward. Each car's height must lie at most
// one unit above the road under it.
const GridRow kGrids[5][2] = {
    {{269.0f, {{{296, 0.9f, -243.5f}, {282.4f, 0.9f, -226.6f}, {280.3f, 0.9f, -234.4f}, {304, 0.9f, -215}, {313.8f, 0.9f, -233.7f}}}},
     {90.6f, {{{234.02f, 0.89f, -226.5f}, {225.28f, 0.89f, -241.12f}, {221.19f, 0.89f, -218.37f}, {217.96f, 0.89f, -229.83f}, {213.19f, 0.89f, -244.87f}}}}},
    {{271.0f, {{{20.49f, 20, 48.05f}, {13.3f, 20, 75.6f}, {-7.7f, 20, 58.7f}, {6.5f, 20, 48.6f}, {0.8f, 20, 65.9f}}}},
     {92.0f, {{{-81.8f, 20, 60.1f}, {-104.2f, 20, 68.3f}, {-113.34f, 20, 58.96f}, {-121.36f, 20, 64.83f}, {-126.21f, 20, 71.52f}}}}},
    {{179.8f, {{{-335.3f, -3.1f, 613.6f}, {-334.5f, -3.1f, 584.5f}, {-347.8f, -3.1f, 593.6f}, {-340.1f, -3.1f, 602.1f}, {-346.8f, -3.1f, 613.9f}}}},
     {356.0f, {{{-339.3f, -3.1f, 486.9f}, {-329.9f, -3.1f, 491.1f}, {-348.45f, -3.1f, 493.21f}, {-320.6f, -3.1f, 504.8f}, {-337.4f, -3.1f, 508.1f}}}}},
    {{223.0f, {{{-67.7f, -31, -126.9f}, {-54.29f, -31, -116.63f}, {-69.3f, -31, -145.5f}, {-57.24f, -31, -128.38f}, {-76.4f, -31, -140.3f}}}},
     {43.9f, {{{-102.5f, -31, -172.8f}, {-117.6f, -31, -175.2f}, {-100.1f, -31, -185.8f}, {-115.3f, -31, -187.5f}, {-125.16f, -31, -187.74f}}}}},
    {{214.4f, {{{-295.2f, -45.8f, 295.5f}, {-281.8f, -45.8f, 303.2f}, {-289.01f, -45.8f, 316.79f}, {-277.1f, -45.8f, 316.78f}, {-282.04f, -45.8f, 329.09f}}}},
     {35.2f, {{{-332.3f, -45.8f, 243.9f}, {-331.4f, -45.8f, 230.8f}, {-340.2f, -45.8f, 243.2f}, {-352.37f, -45.8f, 224.33f}, {-342.48f, -45.8f, 221.15f}}}}},
};
// Where checkpoint 0 lies, about.
const Vector3 kCheckpointZero[5] = {{257, 0, -231}, {-45, 0, 62}, {-338, 0, 546}, {-89, 0, -157}, {-314, 0, 270}};

// A checkpoint in world space. The plane through point with normal dir is what a racer crosses; up
// and right are unit axes taken from the same rotation, so right * metres gives a lateral offset.
struct CheckPoint {
    Vector3 point, dir, up, right;
};

struct Track {
    int map;
    bool forward;
};

// Builds the suffix of each test instance, such as "Map3Backward". GoogleTest needs these to be
// unique and free of spaces and punctuation.
std::string Name(const ::testing::TestParamInfo<Track>& info) {
    return "Map" + std::to_string(info.param.map) + (info.param.forward ? "Forward" : "Backward");
}

// Loads one track for one driving direction and reduces its checkpoint list to a ring of planes in
// driving order. The tests place points on that ring, let Advance find the checkpoint that holds
// each point, and then cast rays for ground and rails. The helpers are const, and a racer's
// progress lives in a separate Racer, so checks do not influence one another.
class TrackValidatorTest : public ::testing::TestWithParam<Track> {
protected:
    void SetUp() override {
        engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
        engine::RenderLoaders::Register();
        map = GetParam().map;
        forward = GetParam().forward;
        char scene[16], cps[40];
        // "Scenes/shouji01" has 15 characters, so with its terminator it fills this buffer
        // exactly. A longer scene path needs a larger one, or snprintf cuts it short.
        std::snprintf(scene, sizeof scene, "Scenes/shouji%02d", map);
        std::snprintf(cps, sizeof cps, "CheckPoints/Map%02d_CheckPoint", map);
        auto tpl = engine::Resources::Load<engine::Template>(scene);
        ASSERT_NE(tpl, nullptr) << scene;
        roots = tpl->InstantiateRoots();
        // As the race does: only the ramps of the driving direction stay.
        for (GameObject* flag : GameObject::FindGameObjectsWithTag("TiaotaiZhengFlag")) flag->SetActive(forward);
        // The opposite switch for the other direction. The jump test relies on it, since it flies
        // from the ramps it finds by tag after this setup.
        for (GameObject* flag : GameObject::FindGameObjectsWithTag("TiaotaiFanFlag")) flag->SetActive(!forward);
        GameObject* list = engine::Instantiate(cps);
        ASSERT_NE(list, nullptr) << cps;
        // With the list at the origin and unrotated, the checkpoints' world positions are the ones
        // stored in it.
        EXPECT_EQ(list->transform()->Position(), Vector3::Zero());
        EXPECT_EQ(list->transform()->Rotation(), Quaternion::Identity());
        const size_t n = list->ChildCount();
        for (size_t i = 0; i < n; ++i) {
            // Backward: 0, n-1, ..., 1, each turned half round about its own up.
            engine::Transform* t = list->Child(forward || i == 0 ? i : n - i)->transform();
            // The turn is multiplied on the right, so it acts in the checkpoint's own frame: dir
            // and right flip while up stays, even on banked road. With n = 100 the backward order
            // reads children 0, 99, 98, ..., 1.
            Quaternion r = forward ? t->Rotation() : t->Rotation() * Quaternion::Euler(0, 180, 0);
            checkpoints.push_back({t->Position(), r * Vector3::Forward(), r * Vector3::Up(), r * Vector3::Right()});
        }
        // The checkpoints hold copied vectors by now, so the list can go before the tests run.
        GameObject::DestroyImmediate(list);
        // Borrowed pointers. An object without a collider leaves a null entry, which InSection
        // skips.
        for (GameObject* s : GameObject::FindGameObjectsWithTag("TSectionVision")) sections.push_back(s->GetComponent<engine::Collider>());
    }

    size_t N() const { return checkpoints.size(); }
    // Wraps round the ring, so At(i + 1) after the last checkpoint is checkpoint 0. The list must
    // not be empty, as the index is taken modulo N().
    const CheckPoint& At(size_t i) const { return checkpoints[i % N()]; }

    // The race's rule: step until the point lies on or past checkpoint k's plane and not past the next one's.
    struct Racer {
        int cur = 0;
        int lap = 0;
    };
    // Moves r to the checkpoint whose segment holds p, one step at a time, and counts laps on the
    // way. The planes have no edges, so a distant part of the track can also lie between two of
    // them; the answer therefore depends on where r.cur starts. Returns false if no segment fits.
    bool Advance(Racer& r, Vector3 p) const {
        // Two rounds of steps bound the search, so a point that sends it back and forth between
        // neighbours ends in false and not in an endless loop.
        for (size_t guard = 0; guard < 2 * N(); ++guard) {
            const CheckPoint& k = At(r.cur);
            const CheckPoint& next = At(r.cur + 1);
            float intoK = Vector3::Dot(k.dir, p - k.point);
            if (intoK >= 0.0f && Vector3::Dot(next.dir, p - next.point) <= 0.0f) return true;
            int stepped = intoK <= 0.0f ? r.cur - 1 : r.cur + 1;
            stepped = stepped < 0 ? static_cast<int>(N()) - 1 : stepped % static_cast<int>(N());
            // Stepping from the last checkpoint to 0 adds a lap; stepping back from 1 to 0 does
            // not. Reversing over the line takes a lap back, but never below zero. With N = 100, a
            // fresh racer placed in segment 97 goes 0, 99, 98, 97 and keeps lap 0; driving on over
            // the line then makes it 1.
            if (stepped == 0 && r.cur != 1) ++r.lap;
            else if (stepped == static_cast<int>(N()) - 1 && r.cur == 0 && r.lap >= 1) --r.lap;
            r.cur = stepped;
        }
        return false;
    }

    // The ground under a point as the racers pick it: 5 above, 50 down, ground layer only.
    bool Ground(Vector3 p, RaycastHit* hit = nullptr) const {
        RaycastHit h;
        bool found = engine::Physics::Raycast(p + Vector3::Up() * 5.0f, Vector3::Down(), h, 50.0f, kGround);
        if (hit) *hit = h;
        return found;
    }
    bool RailBetween(Vector3 a, Vector3 b) const {
        Vector3 d = b - a;
        float len = d.Magnitude();
        // Two points that coincide give no direction to cast along and count as having no rail
        // between them.
        return len > 1e-4f && engine::Physics::Raycast(a, d, len, kRails);
    }
    bool InSection(Vector3 p) const {
        for (engine::Collider* s : sections)
            if (s && s->Contains(p)) return true;
        return false;
    }
    // Distance from a checkpoint to the rail on a side (-1 left, 1 right), at 1.5 above the road.
    float RailDistance(const CheckPoint& cp, float side) const {
        RaycastHit hit;
        Vector3 dir = cp.right * side;
        if (!engine::Physics::Raycast(cp.point + cp.up * 1.5f, dir, hit, 50.0f, kRails)) return 1e9f;
        EXPECT_LT(Vector3::Dot(hit.normal, dir), -0.7f) << "the rail faces the line";
        return hit.distance;
    }
    // Checks one spot on its own: ground below it, a segment that holds it, and a clear line from
    // that segment's checkpoint. The search starts at checkpoint 0, which suits spots near the
    // start line. Missing ground ends the check early.
    bool OnRoad(Vector3 p, const char* what) const {
        RaycastHit hit;
        if (!Ground(p, &hit)) {
            ADD_FAILURE() << what << " has no ground";
            return false;
        }
        Racer r;
        EXPECT_TRUE(Advance(r, p)) << what;
        EXPECT_FALSE(RailBetween(At(r.cur).point, p)) << what << " lies beyond a rail";
        return true;
    }
    // How far the player's start lies before the last checkpoint, counted in checkpoints. With N =
    // 100 the index N - 1 - PlacesBack() is 96 on map 3, 91 on map 2 backward and 97 elsewhere.
    int PlacesBack() const { return map == 3 ? 3 : (map == 2 && !forward ? 8 : 2); }
    const GridRow& Grid() const { return kGrids[map - 1][forward ? 0 : 1]; }

    // Declared first, so it exists before SetUp creates objects and is destroyed after the other
    // members.
    engine::Runtime runtime;
    int map = 0;
    bool forward = true;
    std::vector<GameObject*> roots;
    std::vector<CheckPoint> checkpoints;
    std::vector<engine::Collider*> sections;
};

TEST_P(TrackValidatorTest, CheckpointsRingTheLapEveryFifteenToTwentyFiveUnitsAndAreCrossedInOrderOnceALap) {
    ASSERT_GE(N(), 100u);
    ASSERT_LE(N(), 500u);
    for (size_t i = 0; i < N(); ++i) {
        float d = Vector3::Distance(At(i).point, At(i + 1).point);
        EXPECT_GE(d, 15.0f) << "checkpoint " << i;
        EXPECT_LE(d, 25.0f) << "checkpoint " << i;
        RaycastHit hit;
        // Fatal on a miss, because the following lines read the object and normal out of the hit.
        ASSERT_TRUE(Ground(At(i).point, &hit)) << "checkpoint " << i;
        if (hit.gameObject->Name().rfind("Ground00", 0) == 0) {  // not on a ramp
            EXPECT_NEAR(hit.point.y, At(i).point.y, 0.05f) << "checkpoint " << i << " at road height";
        }
        // A dot product of 0.99 allows about 8 degrees between the two up directions. The 0.96
        // used for the heading below allows about 16.
        EXPECT_GT(Vector3::Dot(hit.normal, At(i).up), 0.99f) << "checkpoint " << i << " up is the track's up";
        // The chord to the next one leaves the tangent by 13 degrees on the tightest bend (radius 45).
        EXPECT_GT(Vector3::Dot(At(i).dir, (At(i + 1).point - At(i).point).Normalized()), 0.96f) << "checkpoint " << i << " faces the travel";
    }
    // Two laps along the line from the player's start: each change one checkpoint on, one lap per loop.
    Racer r;
    size_t startIndex = N() - 1 - PlacesBack();
    // The fresh racer starts at checkpoint 0 and walks back to the start spot. That crosses the
    // line in reverse at lap 0, so the lap must still be 0 afterwards.
    ASSERT_TRUE(Advance(r, At(startIndex).point + Vector3{10, 0.005f, 0}));
    EXPECT_EQ(r.lap, 0);
    int changes = 0;
    const auto from = static_cast<size_t>(r.cur);
    // Quarter-segment steps for two laps and half a segment more, into the checkpoint it began in.
    for (size_t step = 1; step <= 8 * N() + 2; ++step) {
        // Step / 4 picks the segment and step % 4 the quarter within it. With N = 100 the loop
        // ends at step 802, halfway along segment from + 200. A point exactly on a plane may
        // belong to either side, so the extra half segment makes sure the last change has
        // happened.
        size_t i = from + step / 4;
        Vector3 p = Vector3::Lerp(At(i).point, At(i + 1).point, static_cast<float>(step % 4) / 4.0f);
        int before = r.cur;
        ASSERT_TRUE(Advance(r, p)) << "no checkpoint holds a point after " << i;
        if (r.cur != before) {
            // One step on, with wrap-around: a skipped checkpoint or a step back would both fail
            // here.
            EXPECT_EQ(r.cur, static_cast<int>((before + 1) % N())) << "after checkpoint " << before;
            ++changes;
        }
    }
    // The drive begins before checkpoint 0 and passes it twice.
    EXPECT_EQ(r.lap, 2);
    EXPECT_EQ(changes, static_cast<int>(2 * N()));
}

TEST_P(TrackValidatorTest, EveryDrivablePointHasGroundNoRailToItsCheckpointAndASection) {
    int points = 0;
    for (size_t i = 0; i < N(); ++i) {
        const CheckPoint& a = At(i);
        const CheckPoint& b = At(i + 1);
        // The narrower end of the segment sets the width on each side, so the sample points stay
        // inside the rails where the road widens or narrows.
        float left = std::min(RailDistance(a, -1), RailDistance(b, -1)), right = std::min(RailDistance(a, 1), RailDistance(b, 1));
        EXPECT_GE(left, 14.0f - 0.05f) << "half-width at checkpoint " << i;
        EXPECT_GE(right, 14.0f - 0.05f) << "half-width at checkpoint " << i;
        // Rails are chords of a metre's boxes: on the inside of a curve they stand a little further out.
        EXPECT_LE(std::max(left, right), 20.25f) << "half-width at checkpoint " << i;
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
            for (int k = 0; k <= 8; ++k) {
                // Nine points across the road, from 1.3 inside the left rail to 1.3 inside the
                // right. With 14 on both sides they run from -12.7 to 12.7 in steps of 3.175.
                float lateral = -(left - 1.3f) + (left + right - 2.6f) * static_cast<float>(k) / 8.0f;
                // Blending two unit vectors gives a shorter one on a bend; normalizing keeps
                // lateral a true distance.
                Vector3 q = Vector3::Lerp(a.point, b.point, t) + Vector3::Lerp(a.right, b.right, t).Normalized() * lateral;
                RaycastHit hit;
                ASSERT_TRUE(Ground(q, &hit)) << "no ground near checkpoint " << i << " at " << lateral;
                Vector3 p = hit.point;
                // Starts just above the surface so that it does not hit the road itself. Another
                // ground surface this close overhead could be picked by Ground, whose ray begins 5
                // above the point.
                EXPECT_FALSE(engine::Physics::Raycast(p + Vector3::Up() * 0.05f, Vector3::Up(), 5.0f, kGround))
                    << "ground within 5 above a point near checkpoint " << i;
                Racer r;
                // Starts the search at the segment being sampled, so that a distant segment whose
                // planes also enclose the point is not taken first.
                r.cur = static_cast<int>(i);
                ASSERT_TRUE(Advance(r, p)) << "no checkpoint holds a point near " << i;
                EXPECT_FALSE(RailBetween(At(r.cur).point, p)) << "a rail between checkpoint " << r.cur << " and a point at " << lateral;
                EXPECT_TRUE(InSection(p + Vector3::Up() * 0.5f)) << "no section near checkpoint " << i << " at " << lateral;
                ++points;
            }
    }
    // Each segment gives 5 * 9 = 45 points, so passing takes at least 134 segments.
    EXPECT_GT(points, 6000);
}

TEST_P(TrackValidatorTest, EveryJumpFlightHasGroundUnderIt) {
    int flights = 0;
    for (const char* tag : {"Tiaotai", "Tiaotai2"})
        for (GameObject* ramp : GameObject::FindGameObjectsWithTag(tag)) {
            // SetUp switches ramps through these parents, so a ramp elsewhere would stay active in
            // both directions.
            ASSERT_TRUE(ramp->Parent() && (ramp->Parent()->CompareTag("TiaotaiZhengFlag") || ramp->Parent()->CompareTag("TiaotaiFanFlag")));
            engine::Transform* t = ramp->transform();
            // Flattened, so the forward speed is covered along the ground and the ramp's slope
            // adds no height of its own.
            Vector3 heading = Vector3{t->Forward().x, 0, t->Forward().z}.Normalized();
            const float jump = std::string(tag) == "Tiaotai2" ? 13.5f : 11.2f;
            for (float speed : {25.0f, 60.0f, 95.0f, 120.0f})
                for (float lateral : {-8.0f, 0.0f, 8.0f}) {
                    // The racers' own vertical motion: the jump speed fades by the fall speed, which grows by 10.2 per second.
                    Vector3 p = t->Position() - t->Up() * 1.0f + t->Right() * lateral;
                    // Over level ground a jump of 11.2 peaks near 4.8 units after about 0.8
                    // seconds and is back at its starting height after about 1.5. At speed 120
                    // that is roughly 177 units of road to cover. The 300 frames allow 5 seconds.
                    float up = jump, fall = 0.0f, dt = 1.0f / 60.0f;
                    for (int frame = 0; frame < 300; ++frame) {
                        RaycastHit hit;
                        ASSERT_TRUE(Ground(p, &hit)) << tag << " flight at " << speed << " missed the ground after " << frame << " frames";
                        // The flight starts close to the ramp's surface, where a landing check
                        // could end it at once. By frame 11 the weaker jump has risen about 1.9
                        // units.
                        if (frame > 10 && p.y <= hit.point.y) break;
                        Vector3 move = heading * (speed * dt);
                        if (up > 0) {
                            move.y += up * dt;
                            // Uses the fall speed from before this frame's increase, so the first
                            // frame rises at the full jump speed. Raising fall earlier in the loop
                            // would shorten the flight.
                            up -= fall * dt;
                        }
                        move.y -= fall * dt;
                        fall += 10.2f * dt;
                        p += move;
                    }
                    ++flights;
                }
        }
    EXPECT_GT(flights, 0) << "every track has a ramp for each direction";
}

TEST_P(TrackValidatorTest, TheGridsTheStartAndTheDuelSpotsLieOnTheRoadAroundCheckpointZero) {
    const GridRow& grid = Grid();
    Vector3 about = kCheckpointZero[map - 1];
    // Measured in the ground plane, since the table carries no heights.
    EXPECT_LT(std::hypot(At(0).point.x - about.x, At(0).point.z - about.z), 12.0f) << "checkpoint 0";
    Vector3 yaw{std::sin(grid.yaw * 0.0174533f), 0, std::cos(grid.yaw * 0.0174533f)};
    for (const Vector3& car : grid.cars) {
        RaycastHit hit;
        ASSERT_TRUE(Ground(car, &hit)) << "grid car at " << car.x << "," << car.z;
        EXPECT_LE(hit.point.y, car.y) << "the road under a grid car";
        EXPECT_GE(hit.point.y, car.y - 1.0f) << "the road under a grid car";
        // A negative value puts the car before the line, so its first crossing of checkpoint 0
        // still lies ahead.
        EXPECT_LT(Vector3::Dot(At(0).dir, car - At(0).point), 0.0f) << "a grid car behind checkpoint 0";
        EXPECT_FALSE(RailBetween(At(0).point + At(0).up, car + Vector3::Up())) << "a grid car beyond a rail";
        // The straight through the grid runs along the grid's heading, 20 or more to each rail.
        Racer r;
        ASSERT_TRUE(Advance(r, car));
        const CheckPoint& cp = At(r.cur);
        // The car's own segment must head within 4 degrees of the grid's yaw. The slope is removed
        // first so that it does not count as a deviation.
        EXPECT_GT(Vector3::Dot(Vector3{cp.dir.x, 0, cp.dir.z}.Normalized(), yaw), std::cos(4.0f * 0.0174533f)) << "the grid's straight";
        EXPECT_GE(std::min(RailDistance(cp, -1), RailDistance(cp, 1)), 19.9f) << "half-width at the grid";
    }
    Vector3 start = At(N() - 1 - PlacesBack()).point + Vector3{10, 0.005f, 0};
    OnRoad(start, "the start spot");
    for (const Vector3& car : grid.cars) EXPECT_GE(Vector3::Distance(car, start), 5.0f) << "the start spot by a grid car";
    Racer r;
    ASSERT_TRUE(Advance(r, start));
    // Two checkpoints on from the one that holds the start spot; At wraps if this passes the end
    // of the ring.
    const CheckPoint& duelCp = At(r.cur + 2);
    // One unit past the plane, so the spot does not sit on the border between two segments.
    OnRoad(duelCp.point + duelCp.dir, "the duel spot");
}

TEST_P(TrackValidatorTest, LayersTagsAndSectionsHoldWhatTheRaceLooksFor) {
    // A std::function, because the lambda calls itself through its captured name. inSection
    // becomes true for everything below a section, while the section's own collider stays allowed.
    std::function<void(GameObject*, bool)> walk = [&](GameObject* o, bool inSection) {
        if (o->Layer() == 10) {
            bool ground = o->Name() == "Ground001" || o->Name() == "Ground002" || o->Name() == "Ground003";
            // Ramps are recognized by their direct parent's tag, so their own names are free.
            bool ramp = o->Parent() && (o->Parent()->CompareTag("TiaotaiZhengFlag") || o->Parent()->CompareTag("TiaotaiFanFlag"));
            EXPECT_TRUE(ground || ramp) << o->Name() << " on the ground layer";
        }
        if (o->Layer() == 11) {
            EXPECT_EQ(o->Name(), "Hulan") << "on the rail layer";
        }
        if (inSection) {
            EXPECT_EQ(o->GetComponent<engine::Collider>(), nullptr) << o->Name() << " collides inside a section";
        }
        bool section = o->CompareTag("TSectionVision");
        if (section) {
            EXPECT_NE(o->GetComponent<SectionVision>(), nullptr);
            EXPECT_EQ(o->GetComponent<engine::MeshRenderer>(), nullptr) << o->Name();
            EXPECT_FALSE(o->GetComponent<SectionVision>()->VisibleSections.empty());
            // An entry must be set and point at a section again.
            for (const auto& other : o->GetComponent<SectionVision>()->VisibleSections) EXPECT_TRUE(other && other->CompareTag("TSectionVision"));
        }
        for (size_t i = 0; i < o->ChildCount(); ++i) walk(o->Child(i), inSection || section);
    };
    for (GameObject* r : roots) walk(r, false);
    for (const char* name : {"Ground001", "Hulan"}) EXPECT_NE(GameObject::Find(name), nullptr) << name;
    EXPECT_EQ(GameObject::Find("Ground001")->Layer(), 10);
    EXPECT_EQ(GameObject::Find("Hulan")->Layer(), 11);
    for (const char* tag : {"JiaSu", "JianSu", "FengMi", "ZhiShiUVx", "ZhiShiUVy", "ZhiShiZhuan"})
        EXPECT_FALSE(GameObject::FindGameObjectsWithTag(tag).empty()) << tag;
    EXPECT_GE(sections.size(), 3u);
    for (GameObject* strip : GameObject::FindGameObjectsWithTag("ZhiShiUVx")) {
        auto* renderer = strip->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->GetMaterial()->mainTexture, nullptr) << "arrow strips scroll a texture";
    }
}

// Five maps in both directions, ten instances per TEST_P.
INSTANTIATE_TEST_SUITE_P(Tracks, TrackValidatorTest,
                         ::testing::Values(Track{1, true}, Track{1, false}, Track{2, true}, Track{2, false}, Track{3, true}, Track{3, false},
                                           Track{4, true}, Track{4, false}, Track{5, true}, Track{5, false}),
                         Name);

TEST(TrackSet, OneTrackHasWaterAndTheWaterfall) {
    engine::Runtime runtime;
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    engine::RenderLoaders::Register();
    int water = 0, waterfalls = 0;
    for (int map = 1; map <= 5; ++map) {
        char scene[16];
        std::snprintf(scene, sizeof scene, "Scenes/shouji%02d", map);
        auto tpl = engine::Resources::Load<engine::Template>(scene);
        ASSERT_NE(tpl, nullptr);
        // Reads the template's root nodes without creating any objects; nodes deeper down are not
        // counted.
        for (const auto& root : tpl->Roots()) {
            if (root.name == "Ground002" || root.name == "Ground003") ++water;
            // The tag is optional on a template node, so its presence is tested before its text.
            if (root.tag && *root.tag == "Pubu") ++waterfalls;
        }
    }
    // An exact total over all five maps: a further root with either water name would fail.
    EXPECT_EQ(water, 2);
    EXPECT_GE(waterfalls, 1);
}

}  // namespace
