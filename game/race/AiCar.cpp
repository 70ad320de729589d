/*
 * Builds and drives the car form on top of NPC. DoInit loads a model, gives it a default spot and
 * adds a separate shadow object. DoUpdate steers and moves first, then turns the body, and
 * UpdateDrift measures that turned body against the move direction. The resulting mDT feeds the
 * next update's pose, so drift and body angle reinforce each other.
 */
#include "race/AiCar.h"

#include <array>
#include <string>

#include "data/StaticDef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Instantiate.h"
#include "race/LogicGame.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr std::array<const char*, 3> TRAFFIC_MODELS = {"PingMinChe/Car1/Car001A", "PingMinChe/Car1/Car002A",
                                                       "PingMinChe/Car1/Car003A"};
constexpr int32_t DEFAULT_SPOT_CHECKPOINTS_BACK = 3;
// Degrees between the move direction and the body's nose. As the yaw is 55 times mDrift, it is
// passed once mDrift exceeds about 0.51 in size.
constexpr float DRIFT_ANGLE = 28.0f;
constexpr float SHADOW_RAY_LENGTH = 15.0f;
const Vector3 SHADOW_PARKED{0.0f, 1000.0f, 0.0f};
// A new shadow waits here until the first UpdateShadow moves it.
const Vector3 SHADOW_FRESH{0.0f, 10000.0f, 0.0f};

}  // namespace

AiCar::AiCar(CreateKey key, bool isPingminChe, const std::shared_ptr<NPC>& prev) : NPC(key, isPingminChe, prev) {}

void AiCar::DoInit() {
    NPC::DoInit();
    pIsCar(true);

    engine::GameObject* vehicle = nullptr;
    if (pIsPingminChe()) {
        vehicle = engine::Instantiate(TRAFFIC_MODELS[static_cast<size_t>(engine::Random::Range(0, 3))]);
        if (vehicle) vehicle->SetName(TRAFFIC_NAME);
    } else {
        // Drawn once and then kept in the path, so a later DoInit with the path set loads the same
        // model.
        if (mAiCarPrefabPath.empty()) mAiCarPrefabPath = AI_CAR_PREFAB_PREFIX + std::to_string(AiSetRandomCar());
        vehicle = engine::Instantiate(mAiCarPrefabPath);
        // The marker is parented to the car and is given to AI racers, not to traffic.
        if (vehicle) engine::Instantiate(MARKER_PATH, vehicle);
    }
    mMainGO = vehicle;

    // The race logic moves AI racers to their grid and traffic ahead of the player right after this.
    if (vehicle) {
        if (std::shared_ptr<CheckPoint> cp = LogicGame::instance().GetFinalCheckPoint(DEFAULT_SPOT_CHECKPOINTS_BACK)) {
            engine::Transform* root = vehicle->transform();
            root->SetPosition(cp->GetPoint() + Vector3::Up() * 0.5f);
            Face(root, cp->GetDirection());
            // The shift of 10 is along the world's X axis, whatever way the checkpoint faces.
            root->SetPosition(root->Position() + Vector3::Right() * 10.0f);
        }
    }
    SetRigidbodyAndCollider();
    // Read after the car has been placed and turned, so the first move follows the checkpoint's
    // direction when one was found.
    if (mRigidbodyTransform) mMoveDirection = mRigidbodyTransform->Forward();
    mMaxSpeed = 66.0f;
    mWalkSpeed = 15.0f;

    if (engine::GameObject* shadow = engine::Instantiate(SHADOW_PATH)) {
        shadow->transform()->SetPosition(SHADOW_FRESH);
        mCarShadow = shadow->transform();
    }
    AttachCarBehaviour();
    if (engine::Transform* effect = mBodyTransform ? mBodyTransform->Find("effect") : nullptr)
        effect->gameObject()->SetActive(false);
}

void AiCar::DoUpdate(float deltaTime) {
    CalcAIAxisH(deltaTime);
    CalcMoveDirection(deltaTime);
    // The race logic may have removed the car during its move.
    if (!mMainGO) return;
    UpdateBodyPose(deltaTime);
    // A change of form may have replaced the car.
    if (!mMainGO) return;
    // Needs the pose set just above, and compares the speed with the mMaxSpeed left by the
    // previous update, since AiCarChangeMaxSpeed runs later.
    UpdateDrift(deltaTime);
    UpdateCurCheckPointId();
    UpdateShadow();
    AiCarChangeMaxSpeed(deltaTime);
    UpdateReLiveTime(deltaTime);
}

void AiCar::UpdateBodyPose(float deltaTime) {
    // A zero direction gives LookRotation nothing to face, and a car out of control keeps its
    // current pose.
    if (mMoveDirection == Vector3::Zero() || mIsLoseControl) return;
    // Full steering aims at 0.8 normally and at 1 in a drift. The settled yaw is thus 44 or 55
    // degrees, so a drift can hold at a smaller steering value than it needs to start.
    float target = mDT != DriftType::None ? -mAxisH : -0.8f * mAxisH;
    mDrift = Mathf::Lerp(mDrift, target, 2.0f * deltaTime);
    // During a change of form UpdateTransform takes over the pose, while mDrift has already been
    // advanced and stays current.
    if (mChangingFirst || mChangingSecond) {
        UpdateTransform(deltaTime);
        return;
    }
    engine::Transform* body = mBodyTransform.Get();
    if (!body || !mRigidbodyTransform) return;
    // With mDrift at -0.8 the body yaws by 44 degrees and rolls by -12 relative to the move
    // direction.
    Quaternion pose = Quaternion::LookRotation(mMoveDirection, mRigidbodyTransform->Up()) *
                      Quaternion::Euler(0.0f, -55.0f * mDrift, 15.0f * mDrift);
    body->SetRotation(Quaternion::Slerp(body->Rotation(), pose, 20.0f * deltaTime));
}

// A drift needs the car on the ground, the body turned past DRIFT_ANGLE and a speed within 20 of
// the maximum: at a maximum of 66, above 46.
void AiCar::UpdateDrift(float deltaTime) {
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (!body) return;
    // AI drifts earn no combo and no score.
    if (!mIsJump && Vector3::Angle(mMoveDirection, body->Forward()) > DRIFT_ANGLE && mNowSpeed + 20.0f > mMaxSpeed) {
        mDT = mAxisH < 0.0f ? DriftType::Left : DriftType::Right;
        // At a deltaTime of 0.02 a speed of 60 moves 6% of the way to 54, giving 59.64.
        mMoveSpeed = Mathf::Lerp(mMoveSpeed, 0.9f * mMoveSpeed, 3.0f * deltaTime);
    } else {
        mDT = DriftType::None;
    }
}

// Lays the shadow on the ground using two downward rays, whose hit points give the slope. It moves
// the shadow but never activates it, so one switched off by HideShadow stays off.
void AiCar::UpdateShadow() {
    engine::Transform* shadow = mCarShadow.Get();
    engine::Transform* body = mBodyTransform ? mBodyTransform.Get() : mRigidbodyTransform.Get();
    if (!shadow || !body) return;
    Vector3 origin = body->Position() + Vector3::Up();
    Vector3 flatForward = body->Forward();
    // Without the flattening, a pitched body would shorten the horizontal gap between the two
    // rays.
    flatForward.y = 0.0f;
    Vector3 behind = origin - flatForward.Normalized() * 0.5f;
    engine::RaycastHit front;
    engine::RaycastHit back;
    int32_t mask = StaticDef::COMMON_PICK_GROUND_LAYER_MASK;
    // Both rays must hit. They start one unit above the body, so ground more than 14 units below
    // its position counts as none.
    if (engine::Physics::Raycast(origin, Vector3::Down(), front, SHADOW_RAY_LENGTH, mask) &&
        engine::Physics::Raycast(behind, Vector3::Down(), back, SHADOW_RAY_LENGTH, mask)) {
        // The lift of 0.1 along the normal keeps the shadow from lying in the same plane as the
        // ground.
        shadow->SetPosition(front.point + front.normal * 0.1f);
        // The direction runs from the rear hit to the front one, so it tilts with the slope. The
        // sum of the normals needs no halving, because only its direction matters.
        shadow->SetRotation(Quaternion::LookRotation(front.point - back.point, front.normal + back.normal));
    } else {
        shadow->SetPosition(SHADOW_PARKED);
    }
}

void AiCar::HideShadow() {
    NPC::HideShadow();
    if (mCarShadow) mCarShadow->gameObject()->SetActive(false);
}

void AiCar::DoDestroy() {
    NPC::DoDestroy();
    if (mCarShadow) engine::GameObject::Destroy(mCarShadow->gameObject());
    // Clears the handle, so a later HideShadow or UpdateShadow finds no shadow and skips it.
    mCarShadow.Reset();
}
