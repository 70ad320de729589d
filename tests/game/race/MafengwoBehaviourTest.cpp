#include <cmath>

#include "race/MafengwoBehaviour.h"
#include "tests/game/race/RaceTestEnv.h"

namespace race_test {
namespace {

class MafengwoBehaviourTest : public RaceTest {
protected:
    /// A missile object as the firing racer leaves it: at a point, facing along the checkpoint.
    MafengwoBehaviour* Fire(int32_t cpId, float offset, float up = 0.5f) {
        const CheckPoint& cp = *LogicGame::instance().mCheckPointList[static_cast<size_t>(cpId)];
        engine::GameObject* go = engine::GameObject::Create("FeiDan");
        go->transform()->SetPosition(cp.GetPoint() + cp.GetRightDir() * offset + Vector3::Up() * up);
        go->transform()->SetRotation(cp.mRotation);
        auto* missile = go->AddComponent<MafengwoBehaviour>();
        missile->mCurCPId = cpId;
        return missile;
    }
    /// The missile's sideways offset from the segment it flies, signed right of travel.
    static float SignedOffset(const MafengwoBehaviour& missile) {
        const auto& ring = LogicGame::instance().mCheckPointList;
        const CheckPoint& cur = *ring[static_cast<size_t>(missile.mCurCPId)];
        const CheckPoint& next = *ring[static_cast<size_t>(missile.mCurCPId + 1) % ring.size()];
        Vector3 p = missile.mTrans->Position();
        p.y = cur.GetPoint().y;
        float d = MafengwoBehaviour::DisPoint2Line(p, cur.GetPoint(), next.GetPoint());
        return Vector3::Dot(p - cur.GetPoint(), cur.GetRightDir()) < 0.0f ? -d : d;
    }
};

TEST_F(MafengwoBehaviourTest, FiredThreeToTheRightItFliesTheRingThreeToTheRightCloseAboveTheGroundIntoTheNextLap) {
    BuildRing();
    auto* missile = Fire(kRingCheckPoints - 3, 3.0f, 0.0f);
    runtime.Step(kDt);
    // Measured to the line towards the next checkpoint, which the ring's chord bends by 2.5 degrees.
    EXPECT_NEAR(missile->mOffset, 3.0f * std::cos(2.5f * engine::Mathf::Deg2Rad), 1e-3f);
    EXPECT_EQ(missile->mSpeed, 150.0f);

    float flown = 0.0f;
    int32_t lastCp = missile->mCurCPId;
    int laps = 0;
    for (int frame = 0; frame < 4.0f / kDt; ++frame) {
        runtime.Step(kDt);
        Vector3 p = missile->mTrans->Position();
        // The chords of the ring bulge less than a tenth of a unit; the offset stays.
        EXPECT_NEAR(SignedOffset(*missile), 3.0f, 0.1f) << frame;
        EXPECT_NEAR(p.y, MafengwoBehaviour::GROUND_CLEARANCE, 1e-3f) << frame;
        EXPECT_NEAR(Vector3::Distance(p, Vector3(0, p.y, 0)), kRadius + 3.0f, 0.2f) << frame;
        if (missile->mCurCPId < lastCp) ++laps;
        lastCp = missile->mCurCPId;
        flown += kDt;
    }
    EXPECT_EQ(laps, 1) << "past the last checkpoint it goes on from the first";
    // Segments of 13.35 units at 2.4 units a frame: six frames each, the overshoot past each end dropped.
    EXPECT_NEAR(static_cast<float>((missile->mCurCPId + 3) % kRingCheckPoints), 250.0f / 6.0f, 1.5f);
}

TEST_F(MafengwoBehaviourTest, OnTheLeftTheOffsetIsNegativeAPauseHoldsItAndWithoutGroundItFliesAUnitHigher) {
    ReadCircleCheckPoints(12, 50.0f);
    auto* missile = Fire(0, -2.0f, 0.0f);
    runtime.Step(kDt);
    EXPECT_NEAR(missile->mOffset, -2.0f * std::cos(15.0f * engine::Mathf::Deg2Rad), 1e-3f);
    const CheckPoint& cp = *LogicGame::instance().mCheckPointList[0];
    Vector3 start = missile->mTrans->Position();
    // No ground at all: one unit above the line, every frame, not more.
    for (int i = 0; i < 5; ++i) runtime.Step(kDt);
    Vector3 p = missile->mTrans->Position();
    EXPECT_NEAR(p.y, cp.GetPoint().y + 1.0f, 1e-4f);
    EXPECT_NE(p, start);

    engine::Time::SetTimeScale(0.0f);
    runtime.Step(kDt);
    runtime.Step(kDt);
    EXPECT_EQ(missile->mTrans->Position(), p);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(MafengwoBehaviourTest, TheLineDistanceAndTheSecondWayOfTrackingTheSegment) {
    EXPECT_FLOAT_EQ(MafengwoBehaviour::DisPoint2Line({3, 4, 0}, {0, 0, 0}, {0, 0, 5}), 5.0f);
    EXPECT_FLOAT_EQ(MafengwoBehaviour::DisPoint2Line({3, 0, 7}, {0, 0, 0}, {0, 0, 1}), 3.0f);
    EXPECT_FLOAT_EQ(MafengwoBehaviour::DisPoint2Line({3, 4, 0}, {1, 1, 1}, {1, 1, 1}), std::sqrt(4.0f + 9.0f + 1.0f));

    ReadCircleCheckPoints(12, 50.0f);
    auto* missile = Fire(0, 0.0f);
    // Outside the segment, one step either way, wrapping at both ends.
    missile->transform()->SetPosition(RingPoint(45.0f, 50.0f));
    missile->UpdateCurCheckPointId();
    EXPECT_EQ(missile->mCurCPId, 1);
    missile->transform()->SetPosition(RingPoint(-10.0f, 50.0f));
    missile->mCurCPId = 0;
    missile->UpdateCurCheckPointId();
    EXPECT_EQ(missile->mCurCPId, 11);
    missile->mCurCPId = 0;
    EXPECT_LT(Vector3::Angle(missile->GetCurCPLineDir(), LogicGame::instance().mCheckPointList[11]->GetDirection()), 1e-3f);
}

}  // namespace
}  // namespace race_test
