/*
 * Builds the player's car and runs its frame. DoInit fills the handles to the wheels, trails,
 * smoke, shadow and sounds, and the later steps skip whatever handle stayed empty. In DoUpdate the
 * order carries data forward: the steering axis is settled first, CalcMoveDirection follows,
 * UpdateLean turns the body from axis and speed, and UpdateDrift then compares that turned body
 * with mMoveDirection. lastIndex links a drift's frames, from the first skid mark to the trail's
 * end.
 */
#include "race/Car.h"

#include "data/StaticDef.h"
#include "data/config/GunCfg.h"
#include "data/config/MissionCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/SkidMarks.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Instantiate.h"
#include "foundation/ParticleRootController.h"
#include "race/IRaceMenu.h"
#include "race/LogicGame.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Tilt reaches full lock at an input of 1/7, about 0.14; 0.1 gives 0.7 of the steering axis.
constexpr float TILT_GAIN = 7.0f;
constexpr float SHADOW_RAY_LENGTH = 10.0f;
constexpr float LANDING_EFFECT_SECONDS = 2.0f;
const Vector3 SHADOW_FRESH{0.0f, 10000.0f, 0.0f};

}  // namespace

Car::Car(CreateKey key) : NPC(key, false, nullptr) {}

void Car::DoInit() {
    NPC::DoInit();
    pIsCar(true);
    pIsHost(true);

    InstantiatePlayerForm(&GunCfg::mPrefabPath);
    // The order matters: PlaceAtStart needs the root object and gives up without one, and
    // mMoveDirection is read last so that it takes the heading set at the checkpoint.
    PlaceAtStart();
    SetRigidbodyAndCollider();
    if (mRigidbodyTransform) mMoveDirection = mRigidbodyTransform->Forward();

    mWalkSpeed = 15.0f;
    mRotateSpeed = 0.0f;
    mMaxRotateSpeed = 82.0f;
    mRotateSpeedAcc = 30.0f;
    mMaxSpeed = 56.0f;

    engine::Transform* body = mBodyTransform.Get();
    for (size_t i = 0; i < WHEELS; ++i) {
        lastIndex[i] = -1;
        // Wheels are the body's children 3 to 6. A body with five children fills wheels 0 and 1,
        // and the other two stay empty and leave no marks.
        if (body && body->ChildCount() > i + 3) wheels[i] = body->GetChild(i + 3);
        if (engine::GameObject* trail = engine::Instantiate(SKIDMARKS_PATH)) {
            skidmarks[i] = trail->GetComponent<engine::SkidMarks>();
            if (!skidmarks[i]) skidmarks[i] = trail->AddComponent<engine::SkidMarks>();
        }
        if (engine::GameObject* smoke = engine::Instantiate(SKID_SMOKE_PATH)) {
            mSkidSmoke[i] = smoke->transform();
            mSkidSmokeControllers[i] = smoke->GetComponent<ParticleRootController>();
            if (ParticleRootController* controller = mSkidSmokeControllers[i].Get()) controller->speedScale = 0.0f;
        }
    }
    if (engine::GameObject* shadow = engine::Instantiate(SHADOW_PATH)) {
        shadow->transform()->SetPosition(SHADOW_FRESH);
        mCarShadow = shadow->transform();
    }
    RaceAudio& audio = RaceAudio::Current();
    mEngineSound = audio.CreateGameSound("EngineCar", true);
    if (mEngineSound) mEngineSound->SetPitch(0.0f);
    mDriftSound = audio.CreateGameSound("Drift", true);
    AttachCarBehaviour();
}

void Car::PlaceAtStart() {
    LogicGame& game = LogicGame::instance();
    const MissionCfg* mission = game.pCurMissionCfg();
    int32_t back = 2;
    if (game.mMapId == 3)
        back = 3;
    else if (game.mMapId == 2 && mission && mission->mIsBackwardScene)
        back = 8;
    std::shared_ptr<CheckPoint> cp = game.GetFinalCheckPoint(back);
    engine::GameObject* root = mMainGO.Get();
    if (!cp || !root) return;
    engine::Transform* transform = root->transform();
    transform->SetPosition(cp->GetPoint() + Vector3::Up() * 0.005f);
    Face(transform, cp->GetDirection());
    // The shift runs along the world's right axis, not the car's, so Face has no effect on it.
    transform->SetPosition(transform->Position() + Vector3::Right() * 10.0f);
}

void Car::DoUpdate(float deltaTime) {
    LogicGame& game = LogicGame::instance();
    // Outside tilt mode mAxisH keeps the value set elsewhere. The zeroing comes second so that
    // neither source steers before the start or after the end.
    if (LogicGame::mCtrMode == 0) mAxisH = Mathf::Clamp(engine::Input::Acceleration().x * TILT_GAIN, -1.0f, 1.0f);
    if (!game.mStartRace || game.mRaceOver) mAxisH = 0.0f;
    CheckWrongSide(deltaTime);
    CalcMoveDirection(deltaTime);
    if (!mMainGO) return;
    // Pitch reaches its cap of 1 near speed 60; speed 30 gives about 0.5. The display shows five
    // times the speed, cut to a whole number: 56 reads 280.
    if (mEngineSound) mEngineSound->SetPitch(Mathf::Clamp01(mNowSpeed * 0.0166f));
    if (std::shared_ptr<IRaceMenu> hud = game.mUIPage.lock()) hud->RefreshSpeedUI(static_cast<int32_t>(mNowSpeed * 5.0f));
    UpdateLean(deltaTime);
    // A change of form may have replaced the car.
    if (!mMainGO) return;
    UpdateDrift(deltaTime);
    UpdateCurCheckPointId();
    UpdateShadow();
}

void Car::UpdateLean(float deltaTime) {
    if (mMoveDirection.SqrMagnitude() < 1e-10f || mIsLoseControl) return;
    // The gain is the constant alone up to speed 56 and grows by 1 until speed 100, so 78 adds
    // 0.5. Outside a drift the target is cut to 0.8 of that.
    float g = Mathf::Clamp01((mNowSpeed - 56.0f) / 44.0f) + StaticDef::COMMON_CARBODY_DRIFT_ANGLE_PARAM;
    float target = mDT == DriftType::None ? -0.8f * g * mAxisH : -g * mAxisH;
    mDrift = Mathf::Lerp(mDrift, target, Mathf::Clamp01(1.5f * deltaTime));
    if (mChangingFirst || mChangingSecond) {
        UpdateTransform(deltaTime);
        return;
    }
    engine::Transform* body = mBodyTransform.Get();
    engine::Transform* root = mRigidbodyTransform.Get();
    if (!body || !root) return;
    // The pose is built from the root, not from the body's last rotation, so the lean does not add
    // up over frames. An mDrift of 0.4 gives a yaw of -22 degrees and a roll of 2.
    Quaternion pose = Quaternion::LookRotation(root->Forward(), root->Up()) *
                      Quaternion::Euler(0.0f, -55.0f * mDrift, 5.0f * mDrift);
    body->SetRotation(Quaternion::Slerp(body->Rotation(), pose, 20.0f * deltaTime));
}

void Car::UpdateDrift(float deltaTime) {
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    engine::Transform* root = mRigidbodyTransform.Get();
    if (!body || !root) return;
    float threshold = LogicGame::mCtrMode == 0 ? DRIFT_ANGLE_TILT : DRIFT_ANGLE_TOUCH;
    // The body's yaw from UpdateLean counts towards the angle, so leaning hard enough can start a
    // drift by itself. At the top speed of 56 set in DoInit, the speed must also exceed 26.
    bool drifting = !mIsJump && !mIsLoseControl && Vector3::Angle(mMoveDirection, body->Forward()) > threshold &&
                    mNowSpeed + 30.0f > mMaxSpeed;
    // The smoke speeds up with the share of top speed; a top speed of 0 gives the base.
    float ratio = mMaxSpeed != 0.0f ? mNowSpeed / mMaxSpeed : 0.0f;
    if (drifting) {
        if (mDT == DriftType::None) OnBeginDrift();
        mDT = mAxisH < 0.0f ? DriftType::Left : DriftType::Right;
        if (lastIndex[0] == -1 && mDriftSound) mDriftSound->Play();
        for (size_t i = 0; i < WHEELS; ++i) {
            engine::Transform* wheel = wheels[i].Get();
            if (engine::SkidMarks* trail = skidmarks[i].Get(); trail && wheel)
                lastIndex[i] = trail->AddSkidMark(wheel->Position(), root->Up(), 0.5f, lastIndex[i]);
            PlaceSmoke(i, 1.5f + Mathf::Clamp01(ratio));
        }
        // Drifting costs speed: at 60 frames a second the step covers 0.05 of the way to 0.9, so
        // 50 falls to 49.75 in one frame.
        mMoveSpeed = Mathf::Lerp(mMoveSpeed, 0.9f * mMoveSpeed, Mathf::Clamp01(3.0f * deltaTime));
        return;
    }
    if (mDT != DriftType::None) {
        OnEndDrift();
        mDT = DriftType::None;
    }
    // Tested before the loop, which sets the indices back to -1; afterwards nothing would show
    // that a trail was running.
    if (lastIndex[0] != -1 && mDriftSound) mDriftSound->Stop();
    for (size_t i = 0; i < WHEELS; ++i) {
        if (lastIndex[i] != -1) {
            if (engine::SkidMarks* trail = skidmarks[i].Get()) trail->EndTrail();
            lastIndex[i] = -1;
        }
        PlaceSmoke(i, 0.0f);
    }
}

void Car::PlaceSmoke(size_t wheel, float speedScale) {
    engine::Transform* smoke = mSkidSmoke[wheel].Get();
    engine::Transform* at = wheels[wheel].Get();
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (!smoke || !at || !body) return;
    smoke->SetPosition(at->Position() - body->Up() * 0.3f);
    smoke->SetRotation(Quaternion::LookRotation(body->Forward(), body->Up()));
    if (ParticleRootController* controller = mSkidSmokeControllers[wheel].Get()) controller->speedScale = speedScale;
}

void Car::UpdateShadow() {
    engine::Transform* shadow = mCarShadow.Get();
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (!shadow || !body) return;
    Vector3 origin = body->Position() + Vector3::Up();
    Vector3 flatForward = body->Forward();
    flatForward.y = 0.0f;
    Vector3 behind = origin - flatForward.Normalized() * 0.5f;
    engine::RaycastHit front;
    engine::RaycastHit back;
    int32_t mask = StaticDef::COMMON_PICK_GROUND_LAYER_MASK;
    // The rays start one unit above the body and so reach nine units below it. Both must hit,
    // since the shadow's pitch comes from the line between the two points; higher up, the shadow
    // sits at the body and keeps its last rotation.
    if (engine::Physics::Raycast(origin, Vector3::Down(), front, SHADOW_RAY_LENGTH, mask) &&
        engine::Physics::Raycast(behind, Vector3::Down(), back, SHADOW_RAY_LENGTH, mask)) {
        shadow->SetPosition(front.point + front.normal * 0.1f);
        shadow->SetRotation(Quaternion::LookRotation(front.point - back.point, front.normal + back.normal));
    } else {
        shadow->SetPosition(body->Position());
    }
}

void Car::OnEndJump() {
    NPC::OnEndJump();
    if (mVelocity.y >= HARD_LANDING_SPEED || !mBodyTransform) return;
    engine::GameObject* effect = engine::Instantiate(LANDING_EFFECT_PATH, mBodyTransform->gameObject());
    if (!effect) return;
    RaceAudio::Current().PlaySoundInChildren(effect->transform());
    engine::GameObject::Destroy(effect, LANDING_EFFECT_SECONDS);
}

void Car::DoDestroy() {
    NPC::DoDestroy();
    // The shadow, trails and smoke were created as objects of their own, so they would stay in the
    // scene if not destroyed here.
    if (engine::Transform* shadow = mCarShadow.Get()) engine::GameObject::Destroy(shadow->gameObject());
    mCarShadow.Reset();
    for (size_t i = 0; i < WHEELS; ++i) {
        if (engine::SkidMarks* trail = skidmarks[i].Get()) engine::GameObject::Destroy(trail->gameObject());
        skidmarks[i].Reset();
        if (engine::Transform* smoke = mSkidSmoke[i].Get()) engine::GameObject::Destroy(smoke->gameObject());
        mSkidSmoke[i].Reset();
    }
}
