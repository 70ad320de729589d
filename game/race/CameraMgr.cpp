/*
 * Places the race cameras behind the followed racer and blends their settings. SetFollow must come
 * before DoInit, which needs the followed body to aim the chase camera. DoLateUpdate then blends
 * the parameters, rebuilds the chase position from the body, adds shake, steps a running flyover
 * or finish orbit and lets the lens guard judge the camera in use. The flyover and the orbit share
 * one extra camera, and SwitchMainCamera removes it and hands the view back.
 */
#include "race/CameraMgr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Instantiate.h"
#include "foundation/Singleton.h"
#include "race/CameraBlinkBehaviour.h"
#include "race/ITuningPage.h"
#include "race/LogicGame.h"
#include "race/NPC.h"
#include "ui/UISystem.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// This matches the blink set in BeginShot, whose closing fade starts at 1.1 s and lasts 0.5 s.
// Change both together, or the cut no longer falls at the end of the fade.
constexpr float FLYOVER_SHOT_SECONDS = 1.6f;
constexpr float FLYOVER_DISTANCE = 9.6f;
constexpr float FLYOVER_YAW_SPEED = 50.0f;
constexpr float ORBIT_YAW_SPEED = 60.0f;
constexpr float PRESET_BLEND_SECONDS = 2.0f;
constexpr float SET_PARAM_BLEND_SECONDS = 1.5f;

float SinDeg(float degrees) { return std::sin(degrees * Mathf::Deg2Rad); }

// The largest float stands for "leave this value as it is".
float KeepOr(float value, float current) { return value == std::numeric_limits<float>::max() ? current : value; }

/// The yaw rotation applied to a pull-back of length distance behind.
Vector3 Behind(float yaw, float distance) { return Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3(0.0f, 0.0f, -distance); }

void DestroyObjectOf(const engine::Handle<engine::Transform>& transform) {
    if (engine::Transform* t = transform.Get()) engine::GameObject::Destroy(t->gameObject());
}

}  // namespace

CameraMgr& CameraMgr::instance() { return Singleton<CameraMgr>::Instance(); }

bool CameraMgr::isInstanceExist() { return Singleton<CameraMgr>::IsLoadInstance(); }

void CameraMgr::SetFollow(const std::shared_ptr<NPC>& player) {
    if (!player) return;
    mFollowPlayer = player;
    follow = player->mRigidbodyTransform;
    followRigidbody = player->mRigidbody;
    if (engine::Transform* body = follow.Get()) mTargetY = body->Position().y;
    // A live tuning page with its keep-parameters switch on keeps the tuned values.
    auto* tuning = dynamic_cast<ITuningPage*>(UISystem::instance().GetUIPage(std::string(ITuningPage::PAGE_CLASS)));
    // The follow handles are already switched at this point; only the camera preset is skipped.
    if (tuning && tuning->pNotChangeParam()) return;
    SetParamByNPC(*player);
}

// A second call does nothing while the chase camera exists, and without a followed body no camera
// is made.
void CameraMgr::DoInit() {
    if (mMainCamera) return;
    engine::Transform* body = follow.Get();
    if (!body) {
        engine::Log::Warning("CameraMgr::DoInit without a followed racer");
        return;
    }
    if (engine::GameObject* chase = engine::Instantiate("Camera/MainCamera")) {
        mMainCameraTrans = chase->transform();
        mMainCamera = chase->GetComponent<engine::Camera>();
        chase->transform()->SetRotation(Quaternion::LookRotation(body->Forward()));
    }
    if (engine::GameObject* screen = engine::Instantiate("Camera/ScreenCamera"))
        mScreenCamera = screen->GetComponent<engine::Camera>();
    mRealHeight = mHeight + body->Position().y;
}

void CameraMgr::DoLateUpdate(float deltaTime) {
    engine::Transform* body = follow.Get();
    engine::Transform* camera = mMainCameraTrans.Get();
    if (!body || !followRigidbody || !camera) return;

    StepBlend(deltaTime);
    mTargetPos = body->Position();
    mTargetY = mTargetPos.y;
    // The position is rebuilt from the body each frame, while the rotation still holds last
    // frame's yaw, which the smoothing below starts from.
    camera->SetPosition(mTargetPos);

    float cameraYaw = camera->EulerAngles().y;
    float bodyYaw = body->EulerAngles().y;
    // The turn is wrapped to the short way round. Camera 350 and body 10 give -340, which wraps to
    // 20; camera 10 and body 350 give 340, which becomes -20.
    float d = Mathf::Clamp(bodyYaw - cameraYaw - std::floor((bodyYaw - cameraYaw) / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    // While paused the yaw still settles, by a minimal step.
    float yaw = Mathf::SmoothDampAngle(cameraYaw, cameraYaw + d, mAngleVelocity, mSmoothTime, mMaxSpeed,
                                       std::max(deltaTime, 0.001f));

    // This has to run before PullBack is used below, because it updates the mMoveSpeed that sets
    // the distance.
    if (std::shared_ptr<NPC> racer = mFollowPlayer.lock()) FollowSpeed(*racer, deltaTime);
    mPrevFollowY = mTargetY;

    camera->SetPosition(camera->Position() + Behind(yaw, mDistance * PullBack()));
    // Climbing looks less down, descending more.
    float pitch = body->EulerAngles().x;
    // The pitch is read as 0 to 360, so values above 270 mean nose up. A climb at 330 gives about
    // 0.83 and a descent at 30 about 1.17, and this factor scales the downward look.
    float tilt = pitch > 270.0f ? 1.0f - 0.5f * std::min((360.0f - pitch) / 90.0f, 1.0f)
                                : 1.0f + 0.5f * std::min(pitch / 90.0f, 1.0f);
    mRelativeOffset = Vector3(0.0f, -mHeight * mLookOffsetMul * tilt, mDistance);
    LookAndLift(camera, mTargetPos);

    // The offset flips sign with the frame number, so the camera jumps up and down on alternate
    // frames until the time runs out.
    if (mShakeTime > 0.0f && !mStopShake) {
        float offset = engine::Time::FrameCount() % 2 == 0 ? mShakeRange : -mShakeRange;
        camera->SetPosition(camera->Position() + Vector3::Up() * offset);
        mShakeTime -= deltaTime;
    }

    // The orbit and the flyover come after the chase steps because they use this frame's
    // mTargetPos and mMoveSpeed.
    if (mBeginFinishAnimaCamera) StepFinishOrbit(deltaTime);
    if (mBeginStartAnimaCamera) StepStartFlyover(deltaTime);

    // The flags are read after the steps above, since the flyover may just have ended and
    // destroyed its camera.
    engine::Transform* inUse = mBeginFinishAnimaCamera || mBeginStartAnimaCamera ? mAnimaCameraTrans.Get() : camera;
    std::shared_ptr<NPC> followed = mFollowPlayer.lock();
    if (inUse && LogicGame::isInstanceExist()) mLensGuard.Keep(*inUse, LogicGame::instance().mPlayersList, followed.get());
}

void CameraMgr::StepBlend(float deltaTime) {
    if (!mIsChanging) return;
    if (mChangingTime > 0.0f) mChangingTime -= deltaTime;
    // A remaining time used up (even overshot by the frame) ends the blend on the targets; dividing by a
    // negative remainder would push the parameters away from them.
    bool done = mChangingTime <= 0.0f;
    // The share of the remaining gap grows as time runs out: with 0.02 s frames it is 0.02 at 1 s
    // left and 0.2 at 0.1 s left.
    float f = done ? 1.0f : deltaTime / mChangingTime;
    const std::array<std::pair<float*, float>, 6> params = {{{&mSmoothTime, mTSmoothTime},
                                                             {&mMaxSpeed, mTMaxSpeed},
                                                             {&mHeight, mTHeight},
                                                             {&mDistance, mTDistance},
                                                             {&mLookOffsetMul, mTLookOffsetMul},
                                                             {&mFov, mTFov}}};
    // The last step copies the targets exactly, so no rounding error is left over.
    for (auto [current, target] : params) *current = done ? target : *current + (target - *current) * f;
    if (done) mIsChanging = false;
}

void CameraMgr::FollowSpeed(const NPC& racer, float deltaTime) {
    engine::Camera* lens = mMainCamera.Get();
    float v = racer.mNowSpeed;
    // While boosting or drifting, the speed value builds up by the sine of the real speed taken as
    // degrees: at 30 it gains 60 per second. The lens widens by up to about 20 degrees for a boost
    // and 3 for a drift.
    if (racer.mSpeedUp || racer.mDT != DriftType::None) {
        mMoveSpeed += SinDeg(v) * 120.0f * deltaTime;
        bool boost = racer.mSpeedUp;
        if (lens && lens->fieldOfView < mFov + (boost ? 20.0f : 3.0f))
            lens->fieldOfView += (boost ? 15.0f : 1.5f) * deltaTime;
        // Returning here keeps the lens from narrowing during a boost or a drift, even when a
        // drift follows a boost that widened it further.
        return;
    }
    // A rise in speed is taken over at once, but a fall is eased: a gap of 10 shrinks by 0.24 in a
    // 0.02 s frame, so the camera does not lurch forward under braking.
    if (mMoveSpeed < v)
        mMoveSpeed = v;
    else if (mMoveSpeed > v)
        mMoveSpeed -= (mMoveSpeed - v) * 1.2f * deltaTime;
    // At 15 degrees per second, a lens widened by 20 degrees needs about 1.3 s to return.
    if (lens) lens->fieldOfView = Mathf::MoveTowards(lens->fieldOfView, mFov, 15.0f * deltaTime);
}

// The factor is 0.8 at rest, 1.05 at 30 and 1.3 from 90 up. The clamp matters because mMoveSpeed
// can build up past 90, where the sine would fall again and draw the camera closer.
float CameraMgr::PullBack() const { return 0.8f + 0.5f * SinDeg(Mathf::Clamp(mMoveSpeed, 0.0f, 90.0f)); }

// The camera must already be pulled back from the target, since the heading comes from the flat
// line between them and a zero line has no direction.
void CameraMgr::LookAndLift(engine::Transform* camera, Vector3 target) const {
    engine::Transform* body = follow.Get();
    Vector3 flat = target - camera->Position();
    flat.y = 0.0f;
    // The first rotation turns toward the target and the second tips the view down. With the car
    // preset on level ground the offset is about -0.76 over 5.27, roughly 8 degrees down.
    camera->SetRotation(Quaternion::LookRotation(flat) * Quaternion::LookRotation(mRelativeOffset));
    // The lift comes after the aim, so height does not change the angle. It follows the body's own
    // up, so the camera leans with the vehicle on a slope.
    if (body) camera->SetPosition(camera->Position() + body->Up() * mHeight);
}

// The first matching form decides the preset. A racer with no such form keeps the current targets
// and only restarts the blend time.
void CameraMgr::SetParamByNPC(const NPC& npc) {
    if (npc.pIsCar())
        SetTargets(0.2f, 120.82f, 3.16f, 5.27f, 0.24f, 59.52f, PRESET_BLEND_SECONDS);
    else if (npc.pIsBoat())
        SetTargets(0.2f, 110.82f, 4.62f, 7.88f, 0.65f, 60.0f, PRESET_BLEND_SECONDS);
    else if (npc.pIsCraft())
        SetTargets(0.1f, 120.82f, 3.23f, 9.0f, 0.12f, 57.33f, PRESET_BLEND_SECONDS);
    else
        SetTargets(mTSmoothTime, mTMaxSpeed, mTHeight, mTDistance, mTLookOffsetMul, mTFov, PRESET_BLEND_SECONDS);
}

void CameraMgr::SetParamByBeforeRace() { SetTargets(0.2f, 110.82f, 4.62f, 10.4f, 0.49f, 57.33f, PRESET_BLEND_SECONDS); }

// A kept parameter takes its present value as target, not its old target, so a blend still moving
// it stops there.
void CameraMgr::SetParam(float smoothTime, float maxSpeed, float height, float distance, float lookOffsetMul,
                         float fov) {
    SetTargets(KeepOr(smoothTime, mSmoothTime), KeepOr(maxSpeed, mMaxSpeed), KeepOr(height, mHeight),
               KeepOr(distance, mDistance), KeepOr(lookOffsetMul, mLookOffsetMul), KeepOr(fov, mFov),
               SET_PARAM_BLEND_SECONDS);
}

// Nothing jumps here: StepBlend moves the values from wherever they are now, so a new call in the
// middle of a blend carries on smoothly.
void CameraMgr::SetTargets(float smoothTime, float maxSpeed, float height, float distance, float lookOffsetMul,
                           float fov, float blendTime) {
    mTSmoothTime = smoothTime;
    mTMaxSpeed = maxSpeed;
    mTHeight = height;
    mTDistance = distance;
    mTLookOffsetMul = lookOffsetMul;
    mTFov = fov;
    mIsChanging = true;
    mChangingTime = blendTime;
}

void CameraMgr::GetParam(float& smoothTime, float& maxSpeed, float& height, float& distance, float& lookOffsetMul,
                         float& fov) const {
    smoothTime = mSmoothTime;
    maxSpeed = mMaxSpeed;
    height = mHeight;
    distance = mDistance;
    lookOffsetMul = mLookOffsetMul;
    fov = mFov;
}

// The range is the full swing, so 0.4 moves the camera 0.2 each way. A new call replaces a shake
// that is still running.
void CameraMgr::ShakeCamera(float seconds, float range) {
    mShakeTime = seconds;
    mShakeRange = range * 0.5f;
}

// An extra camera that already exists is reused. Only the chase lens is switched off; its
// transform keeps following the racer, so it is in place when the view returns. Starting from the
// chase pose avoids a jump.
void CameraMgr::TakeOverFromChaseCamera() {
    if (!mAnimaCameraTrans) {
        if (engine::GameObject* anima = engine::Instantiate("Camera/AnimaCamera")) {
            anima->SetName("AnimaCamera");
            mAnimaCameraTrans = anima->transform();
            mAnimaRaceCamera = anima->GetComponent<engine::Camera>();
            if (engine::Camera* lens = mAnimaRaceCamera.Get()) lens->SetEnabled(true);
        }
    }
    if (engine::Camera* chase = mMainCamera.Get()) chase->SetEnabled(false);
    engine::Transform* anima = mAnimaCameraTrans.Get();
    if (engine::Transform* chase = mMainCameraTrans.Get(); chase && anima) {
        anima->SetPosition(chase->Position());
        anima->SetRotation(chase->Rotation());
    }
}

// The result is null when the extra camera or its blink component is absent, so callers must check
// it.
CameraBlinkBehaviour* CameraMgr::AnimaBlink() const {
    engine::Transform* anima = mAnimaCameraTrans.Get();
    return anima ? anima->gameObject()->GetComponent<CameraBlinkBehaviour>() : nullptr;
}

void CameraMgr::SwitchStartAnimaCamera() {
    TakeOverFromChaseCamera();
    // The flag is set before BeginShot, which clears it again through SwitchMainCamera if there is
    // no racer to show.
    mBeginStartAnimaCamera = true;

    const auto& racers = LogicGame::instance().mPlayersList;
    mAnimaFollowList.clear();
    auto add = [&](size_t index) {
        if (index < racers.size() && racers[index]) mAnimaFollowList.push_back(racers[index]->mRigidbodyTransform);
    };
    // Five racers are needed for index 4 to exist. The list then holds racers 1 and 2 or racers 3
    // and 4, and the first racer comes last in each case; a shorter list shows racer 1 and then
    // the first.
    if (racers.size() >= 5) {
        if (engine::Random::Range(0, 100) >= 51) {
            add(1);
            add(2);
        } else {
            add(3);
            add(4);
        }
    } else if (racers.size() >= 2) {
        add(1);
    }
    add(0);
    BeginShot(130.0f);
}

void CameraMgr::BeginShot(float yawOffset) {
    // A racer gone since the list was made is passed over.
    std::erase_if(mAnimaFollowList, [](const engine::Handle<engine::Transform>& t) { return !t; });
    // An empty list is the normal end of the flyover as well as the answer to having no racers.
    if (mAnimaFollowList.empty()) {
        SwitchMainCamera();
        return;
    }
    // An offset of 180 would put the camera straight ahead of the racer. From 130, a 1.6 s shot at
    // 50 degrees per second sweeps to 210 and so passes across its front.
    mStartAnimaRotateAngle = mAnimaFollowList.front()->EulerAngles().y + yawOffset;
    if (CameraBlinkBehaviour* blink = AnimaBlink()) blink->SetBlinkTime(0.0f, 0.5f, 1.1f, 0.5f);
    mAnimaCameraTime = FLYOVER_SHOT_SECONDS;
}

void CameraMgr::StepStartFlyover(float deltaTime) {
    mAnimaCameraTime -= deltaTime;
    mStartAnimaRotateAngle += FLYOVER_YAW_SPEED * deltaTime;
    engine::Transform* anima = mAnimaCameraTrans.Get();
    engine::Transform* shown = mAnimaFollowList.empty() ? nullptr : mAnimaFollowList.front().Get();
    if (anima && shown) {
        anima->SetPosition(shown->Position() + Behind(mStartAnimaRotateAngle, FLYOVER_DISTANCE * PullBack()));
        LookAndLift(anima, shown->Position());
    }
    // A shot ends when its time is up or its racer is gone. The front entry must be dropped before
    // BeginShot, or the same racer would be shown again.
    if (mAnimaCameraTime < 0.0f || !shown) {
        if (!mAnimaFollowList.empty()) mAnimaFollowList.erase(mAnimaFollowList.begin());
        BeginShot(140.0f);
    }
}

void CameraMgr::SwitchFinishAnimaCamera() {
    TakeOverFromChaseCamera();
    mBeginFinishAnimaCamera = true;
    // The orbit starts at the racer's own yaw, directly behind it, and at 60 degrees per second
    // completes a circle in 6 s.
    if (engine::Transform* body = follow.Get()) mFinishRotateAngle = body->EulerAngles().y;
    if (CameraBlinkBehaviour* blink = AnimaBlink()) blink->SetNotBlink();
}

void CameraMgr::StepFinishOrbit(float deltaTime) {
    mFinishRotateAngle += ORBIT_YAW_SPEED * deltaTime;
    engine::Transform* anima = mAnimaCameraTrans.Get();
    if (!anima) return;
    Vector3 centre(mTargetPos.x, mTargetY, mTargetPos.z);
    anima->SetPosition(centre + Behind(mFinishRotateAngle, mDistance * PullBack()));
    LookAndLift(anima, mTargetPos);
}

void CameraMgr::SwitchMainCamera() {
    engine::Log::Debug("SwitchMainCamera ");
    mBeginStartAnimaCamera = false;
    mBeginFinishAnimaCamera = false;
    // The object is destroyed through the handle, so this has to come before the handle is reset.
    DestroyObjectOf(mAnimaCameraTrans);
    mAnimaCameraTrans.Reset();
    mAnimaRaceCamera.Reset();
    mAnimaFollowList.clear();
    if (engine::Camera* chase = mMainCamera.Get()) chase->SetEnabled(true);
}

void CameraMgr::SetTargetOnScreenCamera(engine::Transform* target, float x, float y, float z) {
    engine::Camera* screen = mScreenCamera.Get();
    if (!target || !screen) return;
    engine::Transform* lens = screen->transform();
    // The target sits 0.01 beyond the near plane so that it is not clipped. The x, y and z offset
    // is added along world axes, not the camera's.
    target->SetPosition(lens->Position() + lens->Forward() * (screen->nearClipPlane + 0.01f) + Vector3(x, y, z));
}

void CameraMgr::DoDestroyRace() {
    // Hidden vehicles get their renderers back first, while the guard still holds its records.
    mLensGuard.ShowAll();
    follow.Reset();
    followRigidbody.Reset();
    mFollowPlayer.reset();
    DestroyObjectOf(mMainCameraTrans);
    DestroyObjectOf(mAnimaCameraTrans);
    if (engine::Camera* screen = mScreenCamera.Get()) engine::GameObject::Destroy(screen->gameObject());
    mMainCameraTrans.Reset();
    // With this handle cleared, DoInit can build the cameras anew for the next race. The menu
    // camera is left alone and has its own teardown.
    mMainCamera.Reset();
    mAnimaCameraTrans.Reset();
    mAnimaRaceCamera.Reset();
    mScreenCamera.Reset();
    mAnimaFollowList.clear();
}

void CameraMgr::InitUIMainCamera() {
    engine::GameObject* pos = engine::GameObject::Find("CameraPos");
    // The menu camera is made once, and only in a scene that has a "CameraPos" object to hold it.
    if (!pos || mUIMainCamera) return;
    if (engine::GameObject* menu = engine::Instantiate("Camera/UIMainCamera", pos, false))
        mUIMainCamera = menu->GetComponent<engine::Camera>();
}

void CameraMgr::DoDestroyUIMain() {
    if (engine::Camera* menu = mUIMainCamera.Get()) engine::GameObject::Destroy(menu->gameObject());
    mUIMainCamera.Reset();
}

// Only the target changes and no blend is started, so mFov moves toward 9.1 only in a blend
// already running or a later one that keeps this target.
void CameraMgr::SetMainCameraParam() { mTFov = 9.1f; }
