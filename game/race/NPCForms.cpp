// The change of form: the roll of the old form, its replacement by the race logic and the roll of the new
// one; the craft's barrel roll; what the boat and craft forms share: their first spot, the body pose, the
// craft's lean and drift, the boat's lean and its drift test.

#include <cmath>

#include "data/ItemSystem.h"
#include "data/StaticDef.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/GunCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Instantiate.h"
#include "race/CarBehaviour.h"
#include "race/IRaceMenu.h"
#include "race/LogicGame.h"
#include "race/NPC.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr const char* CHANGE_EFFECT_PATH = "Effect/BianXing";
constexpr float CHANGE_HOP_SPEED = 8.0f;
constexpr float CHANGE_HOP_RAY = 10.0f;
constexpr float CHANGE_ROLL_GAIN = 6.0f;
constexpr float CRAFT_ROLL_GAIN = 4.5f;
constexpr int32_t FORM_SPOT_CHECKPOINTS_BACK = 4;

/// Roll a transform about its own forward axis.
void Roll(engine::Transform* body, float degrees) {
    if (body) body->SetRotation(Quaternion::AngleAxis(degrees, body->Forward()) * body->Rotation());
}

}  // namespace

// Takes the degrees already rolled and gives a slow, fast, slow curve: 10 at 0, about 120 at 180
// and about 10 again at 360. It stays above 0 over the whole range, so a roll cannot stall before
// its end.
float NPC::RollSpeed(float a) { return 10.0f + 1.222f * a - 0.003395f * a * a; }

// A request during a running change is dropped, and the target name is kept from the first one.
// The effect is created once and replayed later. The hop needs ground under a point ahead of the
// racer, so a change over a gap gives no lift.
void NPC::BeginFirstChange(const std::string& targetName) {
    if (mChangingFirst || mChangingSecond) return;
    mTargetName = targetName;
    mChangingFirst = true;
    mChangeRotaDegrees = 360.0f;
    if (!mBXEffect && mRigidbodyTransform) mBXEffect = engine::Instantiate(CHANGE_EFFECT_PATH, mRigidbodyTransform->gameObject());
    if (engine::GameObject* effect = mBXEffect.Get()) {
        effect->SetActive(true);
        if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    }
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (body) {
        Vector3 ahead{mMoveDirection.x, 0.0f, mMoveDirection.z};
        engine::RaycastHit hit;
        if (engine::Physics::Raycast(body->Position() + ahead + Vector3::Up(), Vector3::Down(), hit, CHANGE_HOP_RAY,
                                     StaticDef::COMMON_PICK_GROUND_LAYER_MASK))
            mJumpSpeed = CHANGE_HOP_SPEED;
    }
    if (pIsHost()) RaceAudio::Current().PlayGameSound("Bianxing");
}

// One count from 360 to 0 spans two objects: the old form rolls the first half, is replaced at 180
// or just below, and the new form rolls the rest. The craft's own roll runs only when no change is
// under way, and turns the other way.
void NPC::UpdateTransform(float deltaTime) {
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (mChangingFirst) {
        float step = -CHANGE_ROLL_GAIN * RollSpeed(360.0f - mChangeRotaDegrees) * deltaTime;
        mChangeRotaDegrees += step;
        Roll(body, step);
        if (mChangeRotaDegrees > 180.0f) return;
        mChangingFirst = false;
        // An overshoot is not lost: a count of 176 is handed over and the new form goes on from
        // there. Without a replacement this form stays and its roll simply ends.
        if (std::shared_ptr<NPC> next = ReplaceForm()) next->BeginSecondChange(shared_from_this());
        return;
    }
    if (mChangingSecond) {
        float step = -CHANGE_ROLL_GAIN * RollSpeed(360.0f - mChangeRotaDegrees) * deltaTime;
        mChangeRotaDegrees += step;
        Roll(body, step);
        if (body && mRigidbodyTransform) {
            Vector3 euler = body->EulerAngles();
            // Rolling about a tilted axis would disturb the pitch, so it is set again each step.
            // The boat uses the same -20 * mUp as UpdateBoatPose, which keeps the pitch from
            // jumping when normal posing resumes.
            euler.x = pIsBoat() ? -20.0f * mUp : mRigidbodyTransform->EulerAngles().x;
            body->SetEulerAngles(euler);
        }
        if (mChangeRotaDegrees <= 0.0f) mChangingSecond = false;
        return;
    }
    if (mCraftTurning) {
        float step = CRAFT_ROLL_GAIN * RollSpeed(360.0f - mCraftTurnRotaDegrees) * deltaTime;
        Roll(body, step);
        mCraftTurnRotaDegrees -= step;
        if (mCraftTurnRotaDegrees <= 0.0f) mCraftTurning = false;
    }
}

std::shared_ptr<NPC> NPC::ReplaceForm() {
    LogicGame& game = LogicGame::instance();
    std::shared_ptr<NPC> self = shared_from_this();
    if (mTargetName == "boat") return game.ChangeToBoat(self);
    if (mTargetName == "car") return game.ChangeToCar(self);
    // Any name other than the two above ends up as a craft.
    return game.ChangeToCraft(self);
}

// Takes over both the roll count and the effect. The new form's own effect is destroyed first, and
// the old form lets go of its handle, so only one of them holds the effect.
void NPC::BeginSecondChange(const std::shared_ptr<NPC>& prev) {
    if (mChangingFirst || mChangingSecond || !prev) return;
    mChangingSecond = true;
    mChangeRotaDegrees = prev->mChangeRotaDegrees;
    if (engine::GameObject* own = mBXEffect.Get()) engine::GameObject::Destroy(own);
    mBXEffect = prev->mBXEffect;
    prev->mBXEffect.Reset();
    // The old form is destroyed at the end of the frame; its effect moves over first.
    if (engine::GameObject* effect = mBXEffect.Get(); effect && mRigidbodyTransform)
        effect->transform()->SetParent(mRigidbodyTransform.Get(), true);
}

void NPC::BeginCraftTurn() {
    if (mCraftTurning) return;
    mCraftTurning = true;
    mCraftTurnRotaDegrees = 360.0f;
}

// In the first half the form is replaced at once instead of at 180, so the new one may have more
// than half a turn left: cut at 300, it rolls 300 degrees. In the second half the rest of the roll
// is dropped and the body is squared with the root.
void NPC::CutChangeShort() {
    engine::Transform* body = mBodyTransform.Get();
    engine::Transform* root = mRigidbodyTransform.Get();
    if (mChangingFirst) {
        mChangingFirst = false;
        std::shared_ptr<NPC> next = ReplaceForm();
        if (!next) {
            if (body && root) body->SetRotation(root->Rotation());
            return;
        }
        next->BeginSecondChange(shared_from_this());
        next->TriggerLoseControl(false, -1.0f);
        return;
    }
    if (!mChangingSecond) return;
    mChangingSecond = false;
    if (body && root) body->SetRotation(root->Rotation());
}

void NPC::PlaceAtFormSpot() {
    engine::GameObject* root = mMainGO.Get();
    std::shared_ptr<CheckPoint> cp = LogicGame::instance().GetFinalCheckPoint(FORM_SPOT_CHECKPOINTS_BACK);
    if (!root || !cp) return;
    engine::Transform* transform = root->transform();
    transform->SetPosition(cp->GetPoint() + Vector3::Up() * 0.5f);
    Face(transform, cp->GetDirection());
    // The shift is along the world's left axis, whatever way the checkpoint faces.
    transform->SetPosition(transform->Position() + Vector3::Left() * 10.0f);
}

// A roll has sole use of the body's rotation; blending toward a pose at the same time would undo
// it. Otherwise the body closes 40 percent of the gap in a step of 0.02. A zero direction gives no
// heading to look along.
void NPC::PoseBody(float deltaTime, Quaternion lean) {
    if (IsRolling()) {
        UpdateTransform(deltaTime);
        return;
    }
    engine::Transform* body = mBodyTransform.Get();
    engine::Transform* root = mRigidbodyTransform.Get();
    if (!body || !root || mMoveDirection == Vector3::Zero()) return;
    Quaternion pose = Quaternion::LookRotation(mMoveDirection, root->Up()) * lean;
    body->SetRotation(Quaternion::Slerp(body->Rotation(), pose, 20.0f * deltaTime));
}

// The lean itself can open a drift: full steering settles mDrift at -0.4, which yaws the body 20
// degrees off the move direction, beyond the 10 tested below. The speed must also be within 20 of
// the top speed.
void NPC::UpdateCraftPose(float deltaTime, bool driftHooks) {
    if (mMoveDirection != Vector3::Zero() && !mIsLoseControl) {
        bool drifting = mDT != DriftType::None;
        float target = drifting ? -mAxisH : -0.4f * mAxisH;
        mDrift = Mathf::Lerp(mDrift, target, Mathf::Clamp01((drifting ? 0.3f : 2.0f) * deltaTime));
        PoseBody(deltaTime, Quaternion::Euler(0.0f, -50.0f * mDrift, 60.0f * mDrift));
    }
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (!body) return;
    if (!mIsJump && Vector3::Angle(mMoveDirection, body->Forward()) > 10.0f && mNowSpeed + 20.0f > mMaxSpeed) {
        // Called before mDT changes, as OnEndDrift is below, so each hook still sees the previous
        // state and runs once per drift.
        if (driftHooks && mDT == DriftType::None) OnBeginDrift();
        mDT = mAxisH < 0.0f ? DriftType::Left : DriftType::Right;
        mMoveSpeed = Mathf::Lerp(mMoveSpeed, 0.9f * mMoveSpeed, Mathf::Clamp01(3.0f * deltaTime));
        return;
    }
    if (driftHooks && mDT != DriftType::None) OnEndDrift();
    mDT = DriftType::None;
}

// The speed part is 0 up to 56, 0.5 at 78 and 1 from 100 on; the constant is added after the
// clamp, so the sum is not held to 1.
float NPC::BoatLeanFactor() const {
    return Mathf::Clamp01((mNowSpeed - 56.0f) / 44.0f) + StaticDef::COMMON_BOATBODY_DRIFT_ANGLE_PARAM;
}

// Without bowUp, mUp keeps its last value and still sets the pitch.
void NPC::UpdateBoatPose(float deltaTime, float leanFactor, bool bowUp) {
    if (mMoveDirection == Vector3::Zero() || mIsLoseControl) return;
    float d2 = Mathf::Clamp01(2.0f * deltaTime);
    if (mDT != DriftType::None) {
        mDrift = Mathf::Lerp(mDrift, -leanFactor * mAxisH, d2);
        if (bowUp) mUp = Mathf::Lerp(mUp, 1.0f, Mathf::Clamp01(5.0f * deltaTime));
    } else {
        mDrift = Mathf::Lerp(mDrift, -0.8f * leanFactor * mAxisH, d2);
        const engine::Rigidbody* rigidbody = mRigidbody.Get();
        if (bowUp) mUp = mMaxSpeed != 0.0f && rigidbody ? mNowSpeed * rigidbody->drag / mMaxSpeed : 0.0f;
    }
    PoseBody(deltaTime, Quaternion::Euler(-20.0f * mUp, -25.0f * mDrift, 15.0f * mDrift));
}

// With a lean factor of 0.8, full steering settles the body 16 degrees off the move direction,
// just past the 15 needed here.
bool NPC::BoatDrifts() const {
    engine::Transform* body = mBodyTransform.Get();
    engine::Transform* root = mRigidbodyTransform.Get();
    if (mIsJump || !body || !root) return false;
    // The plain difference of the two yaws in 0..360, without wrapping it round.
    float yaw = std::abs(root->EulerAngles().y - body->EulerAngles().y);
    return yaw > 15.0f && mNowSpeed + 20.0f > mMaxSpeed;
}

void NPC::UpdateBoatShadow(engine::Transform* shadow, engine::GameObject* splash, float rayLength, bool parkOnMiss) {
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (!shadow || !body) return;
    Vector3 origin = body->Position() + Vector3::Up();
    Vector3 flatForward{body->Forward().x, 0.0f, body->Forward().z};
    Vector3 behind = origin - flatForward.Normalized() * 0.5f;
    engine::RaycastHit front;
    engine::RaycastHit back;
    int32_t mask = StaticDef::COMMON_PICK_GROUND_LAYER_MASK;
    if (engine::Physics::Raycast(origin, Vector3::Down(), front, rayLength, mask) &&
        engine::Physics::Raycast(behind, Vector3::Down(), back, rayLength, mask)) {
        shadow->SetPosition(front.point + front.normal * 0.1f);
        shadow->SetRotation(Quaternion::LookRotation(front.point - back.point, front.normal));
        if (front.distance > 1.8f && splash) splash->SetActive(false);
        return;
    }
    shadow->SetPosition(parkOnMiss ? Vector3{0.0f, 1000.0f, 0.0f} : body->Position());
}

// The member pointer lets each form name its own model path in the same gun entry. A failure is
// only logged; mMainGO stays null, and the methods below test for that.
void NPC::InstantiatePlayerForm(std::string GunCfg::*modelPath) {
    const PlayerArchiveInfo* archive = PlayerArchiveMgr::instance().pPlayerArchiveInfo();
    ItemInfoPtr gun = archive ? ItemSystem::instance().GetItemInfo(archive->mCurGunId) : nullptr;
    if (gun && gun->pGunCfg()) mMainGO = engine::Instantiate(gun->pGunCfg().get()->*modelPath);
    if (!mMainGO) engine::Log::Error("The player's vehicle has no model: gun " + std::to_string(archive ? archive->mCurGunId : 0));
}

// Needs the racer to be owned by a shared_ptr already, so it cannot be called from a constructor.
void NPC::AttachCarBehaviour() {
    engine::GameObject* root = mMainGO.Get();
    if (!root) return;
    auto* behaviour = root->AddComponent<CarBehaviour>();
    behaviour->pCar(shared_from_this());
    mCarBehaviour = behaviour;
}

// The wrong-way check sits between reading the tilt and moving, so that the steering it cancels
// never reaches the move. False tells the caller that there is no vehicle object to go on with.
bool NPC::MovePlayerForm(float deltaTime, float tiltGain) {
    if (LogicGame::mCtrMode == 0) mAxisH = Mathf::Clamp(engine::Input::Acceleration().x * tiltGain, -1.0f, 1.0f);
    CheckWrongSide(deltaTime);
    CalcMoveDirection(deltaTime);
    if (!mMainGO) return false;
    // The pitch reaches its limit of 1 at a speed of about 60.
    if (mEngineSound) mEngineSound->SetPitch(Mathf::Clamp01(mNowSpeed * 0.0166f));
    if (std::shared_ptr<IRaceMenu> hud = LogicGame::instance().mUIPage.lock())
        hud->RefreshSpeedUI(static_cast<int32_t>(mNowSpeed * 5.0f));
    return true;
}
