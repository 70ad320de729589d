/*
 * Checks how a checkpoint template becomes the ordered ring of a track, and how a racer's
 * checkpoint, lap and distance follow from its position on it. The reading tests use five
 * checkpoints on a bent line, whose uneven spacing and yaws make a wrong order show. The stepping
 * tests use twelve on a circle, where a position is simply an angle. A racer's checkpoint and lap
 * are set by hand, its transform is moved, and one update must then bring both into line with the
 * position.
 */
#include <limits>

#include "race/AiCar.h"
#include "tests/game/race/RaceTestEnv.h"

namespace race_test {
namespace {

// Compares each axis by itself, so a failure names the axis that is off together with the case.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class CheckPointRingTest : public RaceTest {
protected:
    // Five checkpoints c0 to c4 with distinct yaws, on a bent line.
    void AddFive() {
        // Each yaw is ten times the child's index, so a direction tells which child it came from.
        // The height of 2 at c3 makes the distances differ from those measured in the plane.
        AddCheckPointTemplate("CheckPoints/Five", {{{0, 0, 0}, 0},
                                                   {{0, 0, 10}, 10},
                                                   {{5, 0, 20}, 20},
                                                   {{5, 2, 30}, 30},
                                                   {{0, 0, 40}, 40}});
        LogicGame::instance().mCPPrefabPath = "CheckPoints/Five";
    }
};

TEST_F(CheckPointRingTest, ReadsTheRingInChildOrderOrBackwardTurnedRoundWithItsDistances) {
    AddFive();
    const Vector3 p[] = {{0, 0, 0}, {0, 0, 10}, {5, 0, 20}, {5, 2, 30}, {0, 0, 40}};
    struct Case {
        uint32_t mission;
        std::vector<int> order;
        bool turned;
    };
    // Backward, checkpoint 0 stays first and the rest are reversed: id 1 is child 4 and id 4 is
    // child 1.
    const Case cases[] = {{1, {0, 1, 2, 3, 4}, false}, {2, {0, 4, 3, 2, 1}, true}};
    for (const Case& c : cases) {
        UseMission(c.mission);
        LogicGame& game = LogicGame::instance();
        game.ReadCheckPointList();
        std::string what = "mission " + std::to_string(c.mission);
        ASSERT_EQ(game.mCheckPointList.size(), 5u) << what;
        EXPECT_EQ(game.pCurMapCheckPoint, 5) << what;
        float distance = 0.0f;
        for (size_t i = 0; i < 5; ++i) {
            const CheckPoint& cp = *game.mCheckPointList[i];
            int child = c.order[i];
            EXPECT_EQ(cp.mId, static_cast<int32_t>(i)) << what;
            ExpectNear(cp.mPoint, p[child], what + " point " + std::to_string(i));
            // Every checkpoint turns round on a backward track, checkpoint 0 too.
            float yaw = 10.0f * child + (c.turned ? 180.0f : 0.0f);
            ExpectNear(cp.GetDirection(), Quaternion::Euler(0, yaw, 0) * Vector3::Forward(), what + " direction");
            // Expected distances are summed along the order driven, starting from 0 at checkpoint
            // 0. The length of a lap adds the closing leg from the last checkpoint back to the
            // first.
            if (i > 0) distance += Vector3::Distance(p[c.order[i - 1]], p[child]);
            EXPECT_NEAR(cp.mDistanceToZero, distance, 1e-3f) << what;
        }
        EXPECT_NEAR(CheckPoint::mDistanceOneLap, distance + Vector3::Distance(p[c.order[4]], p[0]), 1e-3f) << what;
    }
    // The template copy is gone at once.
    EXPECT_EQ(engine::GameObject::Find("CheckPoints"), nullptr);
}

TEST_F(CheckPointRingTest, FinalCheckPointStepsBackFromTheLastAndWraps) {
    LogicGame& game = LogicGame::instance();
    // Before any ring is read the list is empty, and the answer is null instead of an index out of
    // range.
    EXPECT_EQ(game.GetFinalCheckPoint(3), nullptr);
    AddFive();
    game.ReadCheckPointList();
    // With five checkpoints the id is 4 - back, wrapped into 0 to 4: 5 back gives -1 and so 4, 7
    // back gives -3 and so 2.
    const std::pair<int, int> cases[] = {{0, 4}, {3, 1}, {4, 0}, {5, 4}, {7, 2}};
    for (auto [back, id] : cases) EXPECT_EQ(game.GetFinalCheckPoint(back)->mId, id) << back;

    auto racer = NPC::Create<AiCar>(false, nullptr);
    racer->mCurCPId = 3;
    // The argument counts from the next checkpoint, so 0 is one ahead. From 3, an argument of 1
    // leads to 5, which wraps to 0.
    EXPECT_EQ(racer->GetNextCP(0)->mId, 4);
    EXPECT_EQ(racer->GetNextCP(1)->mId, 0);
    EXPECT_EQ(racer->GetNextCP(2)->mId, 1);
    racer->mCurCPId = 0;
    EXPECT_EQ(racer->GetPrevCP()->mId, 4);
    // The line that leads to a checkpoint has the direction of the one before it, which for
    // checkpoint 0 is the last of the ring.
    ExpectNear(racer->GetCurCPLineDir(), game.mCheckPointList[4]->GetDirection(), "line before checkpoint 0");
    racer->DoDestroy();
}

// Adds one racer on a circle of twelve. It is made after the ring has been read and destroyed
// before the base fixture goes.
class CheckPointStepTest : public CheckPointRingTest {
protected:
    static constexpr float kStepRadius = 50.0f;

    void SetUp() override {
        CheckPointRingTest::SetUp();
        // One checkpoint every 30 degrees.
        ReadCircleCheckPoints(12, kStepRadius);
        racer = NPC::Create<AiCar>(false, nullptr);
    }
    void TearDown() override {
        racer->DoDestroy();
        CheckPointRingTest::TearDown();
    }
    // Moves the racer alone; its checkpoint and lap stay as they are until UpdateCurCheckPointId
    // runs.
    void Put(Vector3 p) { racer->mRigidbodyTransform->SetPosition(p); }

    std::shared_ptr<AiCar> racer;
};

TEST_F(CheckPointStepTest, StepsToTheCheckPointTheRacerIsInCountingLapsAtTheLine) {
    const auto& ring = LogicGame::instance().mCheckPointList;
    struct Case {
        const char* what;
        int32_t fromId, fromLap;
        Vector3 p;
        int32_t id, lap;
    };
    // Angles half-way between checkpoints leave no doubt about the result: 165 / 30 = 5.5 lies in
    // checkpoint 5, and 345 / 30 = 11.5 in 11. Crossing from 11 to 0 adds a lap, and the way back
    // takes one off but stops at 0. A racer exactly on its own plane or on the next one stays
    // where it is, so standing on a plane cannot make it switch back and forth.
    const Case cases[] = {
        {"forward over the line from the last", 11, 1, RingPoint(15, kStepRadius), 0, 2},
        {"back over the line from 0", 0, 2, RingPoint(345, kStepRadius), 11, 1},
        {"back over the line never below lap 0", 0, 0, RingPoint(345, kStepRadius), 11, 0},
        {"back from 1 to 0 changes no lap", 1, 1, RingPoint(15, kStepRadius), 0, 1},
        {"three checkpoints in one frame", 2, 1, RingPoint(165, kStepRadius), 5, 1},
        {"back over five in one frame", 7, 1, RingPoint(75, kStepRadius), 2, 1},
        {"exactly on its plane stays", 4, 1, ring[4]->mPoint, 4, 1},
        {"on the next plane is still in", 4, 1, ring[5]->mPoint, 4, 1},
    };
    for (const Case& c : cases) {
        racer->mCurCPId = c.fromId;
        racer->mCurLap = c.fromLap;
        Put(c.p);
        racer->UpdateCurCheckPointId();
        EXPECT_EQ(racer->mCurCPId, c.id) << c.what;
        EXPECT_EQ(racer->mCurLap, c.lap) << c.what;
    }
}

TEST_F(CheckPointStepTest, APositionThatIsNoNumberChangesNothingAndAFarOneStillEnds) {
    racer->mCurCPId = 3;
    racer->mCurLap = 1;
    // A comparison with NaN is false, so such a position must count neither as behind nor as past
    // a plane.
    Put({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    racer->UpdateCurCheckPointId();
    EXPECT_EQ(racer->mCurCPId, 3);
    EXPECT_EQ(racer->mCurLap, 1);

    // The centre of the ring lies behind or past every plane at once: at most count - 1 steps.
    Put({0, 0, 0});
    racer->UpdateCurCheckPointId();
    // Which checkpoint the racer ends on is left open; what matters is that the search ends with a
    // valid index.
    EXPECT_GE(racer->mCurCPId, 0);
    EXPECT_LT(racer->mCurCPId, 12);
}

TEST_F(CheckPointStepTest, DistanceIsTheCheckPointsPlusTheStraightLineToTheRacer) {
    const auto& ring = LogicGame::instance().mCheckPointList;
    // The straight line between neighbours 30 degrees apart: 2 * 50 * sin(15 degrees), about
    // 25.88.
    float chord = 2.0f * kStepRadius * std::sin(15.0f * engine::Mathf::Deg2Rad);
    racer->mCurCPId = 3;
    racer->mCurLap = 2;
    Put(ring[3]->mPoint + ring[3]->GetRightDir() * 5.0f);
    EXPECT_NEAR(ring[3]->mDistanceToZero, 3 * chord, 1e-3f);
    EXPECT_NEAR(CheckPoint::mDistanceOneLap, 12 * chord, 1e-3f);
    // Three chords of 25.88 plus the 5 units to the side give about 82.65. The offset counts in
    // full although it brings the racer no further along the track.
    EXPECT_NEAR(racer->GetDistanceFromZero(), 3 * chord + 5.0f, 1e-3f);
    // Lap 2 adds one round of about 310.58, so the sum is about 393.23: the first lap counts as no
    // finished round.
    EXPECT_NEAR(racer->GetDistanceFromZeroAndLaps(), 3 * chord + 5.0f + 12 * chord, 1e-3f);
}

// The next checkpoint is the same one again, so a racer 50 units past its plane could step and
// gain laps without end. The limit of count - 1 steps is 0 here, and neither id nor lap changes.
TEST_F(CheckPointRingTest, ARingOfOneCheckPointNeverSteps) {
    AddCheckPointTemplate("CheckPoints/One", {{{0, 0, 0}, 0}});
    LogicGame::instance().mCPPrefabPath = "CheckPoints/One";
    LogicGame::instance().ReadCheckPointList();
    auto racer = NPC::Create<AiCar>(false, nullptr);
    racer->mRigidbodyTransform->SetPosition({0, 0, 50});
    racer->UpdateCurCheckPointId();
    EXPECT_EQ(racer->mCurCPId, 0);
    EXPECT_EQ(racer->mCurLap, 0);
    racer->DoDestroy();
}

}  // namespace
}  // namespace race_test
