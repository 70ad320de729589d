#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class CheckPoint;

/// Moves the track missile: from the checkpoint it was fired at, along the checkpoint ring at the sideways
/// offset it was fired at, 150 units a second, close above the ground. It seeks no racer; whatever its
/// box touches on the way is struck (the racers' contacts do that).
class MafengwoBehaviour : public engine::Component {
public:
    static constexpr float SPEED = 150.0f;
    /// Height kept above the ground.
    static constexpr float GROUND_CLEARANCE = 0.68f;

    /// The checkpoint at mCurCPId; null outside the ring.
    std::shared_ptr<CheckPoint> GetCurCP() const;
    /// The checkpoint n + 1 places after mCurCPId round the ring.
    std::shared_ptr<CheckPoint> GetNextCP(int32_t n) const;
    /// Distance from p to the infinite line through a and b.
    static float DisPoint2Line(engine::Vector3 p, engine::Vector3 a, engine::Vector3 b);
    /// Set up the next segment once the current one is flown (the first call always sets one up).
    void RefreshTarget(bool first);
    /// The direction of the checkpoint before mCurCPId; nothing calls it.
    engine::Vector3 GetCurCPLineDir() const;
    /// One step of mCurCPId towards the checkpoint the missile lies in; nothing calls it.
    void UpdateCurCheckPointId();

    engine::Handle<engine::Transform> mTrans;
    float mSpeed = 0.0f;
    /// Sideways offset from the track line, right of the running direction positive.
    float mOffset = 0.0f;
    /// Nothing uses it.
    float mCurCPLength = 0.0f;
    /// The current segment: its ends and their checkpoints' rotations.
    engine::Vector3 mStartPos;
    engine::Vector3 mTargetPos;
    engine::Quaternion mStartRot;
    engine::Quaternion mTargetRot;
    /// Distance flown along the segment, and its length.
    float mMovePass = 0.0f;
    float mCPDis = 0.0f;
    /// The segment's start checkpoint in the race's checkpoint list.
    int32_t mCurCPId = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void FollowGround();
};
