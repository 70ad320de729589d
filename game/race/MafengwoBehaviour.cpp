/*
 * Flies a missile along the ring of checkpoints, one straight segment at a time. Start measures
 * the sideways offset from the track line and sets up the first segment, for which mCurCPId must
 * already hold the checkpoint it is fired at. Each Update then advances the distance flown, poses
 * the missile between the segment's ends, lets RefreshTarget move on to the next segment when this
 * one is done, and finally fits the height to the ground. The ring belongs to the race logic and
 * is looked up anew on each use.
 */
#include "race/MafengwoBehaviour.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ComponentRegistry.h"
#include "data/StaticDef.h"
#include "race/CheckPoint.h"
#include "race/LogicGame.h"

using engine::Vector3;

namespace {

const std::vector<std::shared_ptr<CheckPoint>>& Ring() { return LogicGame::instance().mCheckPointList; }

}  // namespace

std::shared_ptr<CheckPoint> MafengwoBehaviour::GetCurCP() const {
    const auto& ring = Ring();
    if (mCurCPId < 0 || mCurCPId >= static_cast<int32_t>(ring.size())) return nullptr;
    return ring[static_cast<size_t>(mCurCPId)];
}

std::shared_ptr<CheckPoint> MafengwoBehaviour::GetNextCP(int32_t n) const {
    const auto& ring = Ring();
    auto count = static_cast<int32_t>(ring.size());
    if (count == 0 || mCurCPId < 0) return nullptr;
    // The index wraps round the ring: with 10 checkpoints, mCurCPId 9 and n 0 give (9 + 0 + 1) %
    // 10 = 0. The sum must not be negative, as the remainder would then be negative too.
    return ring[static_cast<size_t>((mCurCPId + n + 1) % count)];
}

float MafengwoBehaviour::DisPoint2Line(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 u = b - a;
    Vector3 w = p - a;
    float uu = Vector3::Dot(u, u);
    Vector3 projection = uu < std::numeric_limits<float>::min() ? Vector3::Zero() : u * (Vector3::Dot(w, u) / uu);
    // Pythagoras on w and its projection. For a = (0,0,0), b = (0,0,10) and p = (3,0,4) the
    // projection is (0,0,4), so the result is sqrt(25 - 16) = 3. Rounding can push the difference
    // just below 0, which the max catches before the root. If a and b coincide, the result is the
    // distance to a.
    return std::sqrt(std::max(0.0f, w.SqrMagnitude() - projection.SqrMagnitude()));
}

void MafengwoBehaviour::Start() {
    mTrans = transform();
    std::shared_ptr<CheckPoint> cur = GetCurCP();
    std::shared_ptr<CheckPoint> next = GetNextCP(0);
    if (cur && next) {
        Vector3 pos = transform()->Position();
        Vector3 a = cur->GetPoint();
        Vector3 b = next->GetPoint();
        mOffset = DisPoint2Line(pos, a, b);
        // The distance has no side, so the sign comes from a cross product on the ground plane. On
        // a track along +z, x = 3 gives a positive value and x = -3 a negative one, which flips
        // the offset.
        if ((b.z - a.z) * (pos.x - a.x) - (b.x - a.x) * (pos.z - a.z) < 0.0f) mOffset = -mOffset;
        RefreshTarget(true);
    }
    mSpeed = SPEED;
}

void MafengwoBehaviour::RefreshTarget(bool first) {
    // On the first call both values are still 0, so the test lets it through.
    if (mMovePass < mCPDis) return;
    if (!first) {
        auto count = static_cast<int32_t>(Ring().size());
        if (count > 0) mCurCPId = (mCurCPId + 1) % count;
    }
    std::shared_ptr<CheckPoint> cur = GetCurCP();
    std::shared_ptr<CheckPoint> next = GetNextCP(0);
    if (!cur || !next) return;
    mStartPos = cur->GetPoint() + cur->GetRightDir() * mOffset;
    mTargetPos = next->GetPoint() + next->GetRightDir() * mOffset;
    mStartRot = cur->mRotation;
    mTargetRot = next->mRotation;
    // At a change of segment the missile stands on the old target, which is the new start point,
    // so this is about 0 and any overshoot is dropped. On the first call it credits the distance
    // already lying between the start point and the missile.
    mMovePass = Vector3::Distance(transform()->Position(), mStartPos);
    mCPDis = Vector3::Distance(mStartPos, mTargetPos);
}

void MafengwoBehaviour::Update() {
    if (!GetCurCP()) return;
    engine::Transform* self = transform();
    mMovePass += engine::Time::DeltaTime() * mSpeed;
    // Two checkpoints on one spot make a segment of no length, flown at once.
    float t = mCPDis > 0.0f ? engine::Mathf::Clamp01(mMovePass / mCPDis) : 1.0f;
    self->SetRotation(engine::Quaternion::Slerp(mStartRot, mTargetRot, t));
    self->SetPosition(mStartPos + (mTargetPos - mStartPos) * t);
    // Runs before FollowGround, so that the height correction does not enter the distance
    // RefreshTarget measures.
    RefreshTarget(false);
    FollowGround();
}

void MafengwoBehaviour::FollowGround() {
    engine::Transform* self = transform();
    Vector3 down = self->Rotation() * Vector3::Down();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(self->Position() + Vector3::Up(), down, hit, 10.0f, StaticDef::COMMON_PICK_GROUND_LAYER_MASK))
        self->SetPosition(self->Position() + down * (hit.distance - 1.0f - GROUND_CLEARANCE));
    else
        self->SetPosition(self->Position() - down);
}

Vector3 MafengwoBehaviour::GetCurCPLineDir() const {
    const auto& ring = Ring();
    if (ring.empty() || mCurCPId < 0 || mCurCPId >= static_cast<int32_t>(ring.size())) return Vector3::Zero();
    return (mCurCPId == 0 ? ring.back() : ring[static_cast<size_t>(mCurCPId - 1)])->GetDirection();
}

void MafengwoBehaviour::UpdateCurCheckPointId() {
    std::shared_ptr<CheckPoint> cur = GetCurCP();
    std::shared_ptr<CheckPoint> next = GetNextCP(0);
    if (!cur || !next) return;
    Vector3 p = transform()->Position();
    float fromCur = Vector3::Dot(cur->GetDirection(), p - cur->GetPoint());
    float toNext = Vector3::Dot(next->GetDirection(), p - next->GetPoint());
    if (fromCur >= 0.0f && toNext <= 0.0f) return;
    auto count = static_cast<int32_t>(Ring().size());
    mCurCPId = fromCur <= 0.0f ? (mCurCPId + count - 1) % count : (mCurCPId + 1) % count;
}

KIVO_REGISTER_COMPONENT(MafengwoBehaviour, "MafengwoBehaviour") {
    type.Field("mSpeed", &MafengwoBehaviour::mSpeed)
        .Field("mOffset", &MafengwoBehaviour::mOffset)
        .Field("mCurCPId", &MafengwoBehaviour::mCurCPId);
}
