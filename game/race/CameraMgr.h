#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "race/CameraLensGuard.h"

namespace engine {
class Camera;
class Rigidbody;
class Transform;
}  // namespace engine

class CameraBlinkBehaviour;
class NPC;

/// The cameras of a race: the chase camera behind the followed racer, the screen camera in front of which
/// full-screen effects are placed, and the flyover camera that shows the racers before the start and
/// orbits the player after the finish. The race logic creates, points and tears them down; the main
/// object's late step runs DoLateUpdate once a frame after every object has updated.
class CameraMgr {
public:
    /// The one instance, created on first use.
    static CameraMgr& instance();
    /// Whether the instance exists, without creating it.
    static bool isInstanceExist();

    CameraMgr() = default;
    CameraMgr(const CameraMgr&) = delete;
    CameraMgr& operator=(const CameraMgr&) = delete;
    /// Start afresh (tests).
    CameraMgr& operator=(CameraMgr&&) = default;

    /// Follow the racer's body; blend to its vehicle's preset unless the tuning page keeps the parameters.
    void SetFollow(const std::shared_ptr<NPC>& player);
    /// Create the chase and screen cameras, unless the chase camera exists; needs a followed racer.
    void DoInit();
    /// The frame's camera work, scaled time; nothing without a followed body.
    void DoLateUpdate(float deltaTime);
    /// Blend to the preset of the racer's vehicle over 2 s (targets kept for another form).
    void SetParamByNPC(const NPC& npc);
    /// Blend to the view of the start grid over 2 s.
    void SetParamByBeforeRace();
    /// Blend to these parameters over 1.5 s; FLT_MAX keeps a parameter at its current value.
    void SetParam(float smoothTime, float maxSpeed, float height, float distance, float lookOffsetMul, float fov);
    /// The six current parameters.
    void GetParam(float& smoothTime, float& maxSpeed, float& height, float& distance, float& lookOffsetMul,
                  float& fov) const;
    /// Shake for the seconds at half the range.
    void ShakeCamera(float seconds, float range);
    void SetStopShake(bool stop) { mStopShake = stop; }
    /// The start flyover: the flyover camera shows some racers for 1.6 s each, the player last.
    void SwitchStartAnimaCamera();
    /// The finish orbit round the followed racer, without blink.
    void SwitchFinishAnimaCamera();
    /// Back to the chase camera; the flyover camera goes.
    void SwitchMainCamera();
    /// Put the transform just in front of the screen camera, moved by (x, y, z).
    void SetTargetOnScreenCamera(engine::Transform* target, float x, float y, float z);
    /// Forget the followed racer and destroy the race's cameras.
    void DoDestroyRace();
    /// The menu camera under the scene object "CameraPos"; nothing calls it.
    void InitUIMainCamera();
    void DoDestroyUIMain();
    /// Only the target field of view, 9.1, without a blend; nothing calls it.
    void SetMainCameraParam();

    /// The followed racer.
    std::weak_ptr<NPC> mFollowPlayer;
    /// The followed racer's body and its rigid body; the camera works only while both are set.
    engine::Handle<engine::Transform> follow;
    engine::Handle<engine::Rigidbody> followRigidbody;
    /// Seconds left on the current flyover shot.
    float mAnimaCameraTime = 0.0f;
    bool mBeginStartAnimaCamera = false;
    /// Flyover yaw in degrees.
    float mStartAnimaRotateAngle = 0.0f;
    bool mBeginFinishAnimaCamera = false;
    /// Orbit yaw in degrees.
    float mFinishRotateAngle = 0.0f;
    engine::Handle<engine::Transform> mAnimaCameraTrans;
    engine::Handle<engine::Camera> mAnimaRaceCamera;
    engine::Handle<engine::Transform> mMainCameraTrans;
    engine::Handle<engine::Camera> mMainCamera;
    engine::Handle<engine::Camera> mUIMainCamera;
    engine::Handle<engine::Camera> mScreenCamera;
    /// Follows the racer's speed and sets the pull-back.
    float mMoveSpeed = 0.0f;
    /// Nothing uses it.
    engine::Vector3 mForwar;
    /// Nothing reads it.
    float mPrevFollowY = 0.0f;
    /// The followed height.
    float mTargetY = 0.0f;
    /// Nothing uses it.
    float mTargetYVelocity = 0.0f;
    /// The yaw smoothing's velocity.
    float mAngleVelocity = 0.0f;
    // The six current parameters.
    float mSmoothTime = 0.2f;
    float mMaxSpeed = 110.82f;
    float mHeight = 3.7f;
    /// Height of the camera at creation; nothing reads it.
    float mRealHeight = 0.0f;
    float mDistance = 7.1f;
    float mLookOffsetMul = 0.2f;
    float mFov = 60.0f;
    /// Shaking is suppressed (while paused).
    bool mStopShake = false;
    float mShakeTime = 0.0f;
    float mShakeRange = 0.0f;
    /// The followed position of this frame.
    engine::Vector3 mTargetPos;
    /// The look offset of this frame, which also tilts the flyover camera.
    engine::Vector3 mRelativeOffset;
    /// A parameter blend runs, with this many seconds left.
    bool mIsChanging = false;
    float mChangingTime = 0.0f;
    // The six target parameters.
    float mTSmoothTime = 0.1f;
    float mTMaxSpeed = 120.82f;
    float mTHeight = 3.0f;
    float mTDistance = 7.5f;
    float mTLookOffsetMul = 0.2f;
    float mTFov = 60.0f;
    /// The racers the flyover still has to show, the current one first.
    std::vector<engine::Handle<engine::Transform>> mAnimaFollowList;
    /// Keeps the other vehicles out of the lens of the camera in use.
    CameraLensGuard mLensGuard;

private:
    void StepBlend(float deltaTime);
    void FollowSpeed(const NPC& racer, float deltaTime);
    /// The pull-back factor 0.8 + 0.5 sin(mMoveSpeed clamped to 0..90).
    float PullBack() const;
    /// Turn towards the target in the plane, tilted by mRelativeOffset, and lift along the followed up.
    void LookAndLift(engine::Transform* camera, engine::Vector3 target) const;
    /// The flyover camera (from its template, when there is none) takes the chase camera's place.
    void TakeOverFromChaseCamera();
    /// The flyover camera's blink, or none.
    CameraBlinkBehaviour* AnimaBlink() const;
    /// The flyover shows the first listed racer from this yaw; the blink starts again.
    void BeginShot(float yawOffset);
    void StepFinishOrbit(float deltaTime);
    void StepStartFlyover(float deltaTime);
    void SetTargets(float smoothTime, float maxSpeed, float height, float distance, float lookOffsetMul, float fov,
                    float blendTime);
};
