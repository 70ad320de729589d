/*
 * Builds and drives the boat form on top of NPC. DoInit picks a model, places it and takes its
 * heading; DoUpdate then steers, moves and poses it before judging the drift. The shadow has its
 * own handle, so hiding and destroying deal with it after the NPC part.
 */
#include "race/AiBoat.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/resources/Instantiate.h"
#include "race/Boat.h"

using engine::Mathf;

namespace {

constexpr std::array<const char*, 4> TRAFFIC_MODELS = {"PingMinChe/Ship/Ship001A", "PingMinChe/Ship/Ship002A",
                                                       "PingMinChe/Ship/Ship003A", "PingMinChe/Ship/Ship004A"};

}  // namespace

AiBoat::AiBoat(CreateKey key, bool isPingminChe, const std::shared_ptr<NPC>& prev) : NPC(key, isPingminChe, prev) {}

void AiBoat::DoInit() {
    NPC::DoInit();
    pIsBoat(true);
    engine::GameObject* vehicle = nullptr;
    if (pIsPingminChe()) {
        // The bounds follow the length of TRAFFIC_MODELS; change both together.
        vehicle = engine::Instantiate(TRAFFIC_MODELS[static_cast<size_t>(engine::Random::Range(0, 4))]);
        if (vehicle) vehicle->SetName(TRAFFIC_NAME);
    } else {
        // A path that is already set is kept, so the model is drawn once. Number 2 would give
        // "Ship/Ship002".
        if (mAiBoatPrefabPath.empty()) mAiBoatPrefabPath = AI_PREFAB_PREFIX + std::to_string(AiSetRandomCar());
        vehicle = engine::Instantiate(mAiBoatPrefabPath);
    }
    mMainGO = vehicle;
    PlaceAtFormSpot();
    SetRigidbodyAndCollider();
    // Taken after the placement, so the boat starts out along the direction it was placed in.
    if (mRigidbodyTransform) mMoveDirection = mRigidbodyTransform->Forward();
    mMaxSpeed = 69.0f;
    mWalkSpeed = 15.0f;
    Boat::AddSplashAndShadow(*this, mJSGO, mBoatShadow);
    AttachCarBehaviour();
}

void AiBoat::DoUpdate(float deltaTime) {
    CalcAIAxisH(deltaTime);
    CalcMoveDirection(deltaTime);
    if (!mMainGO) return;
    // As the AI car's lean; a traffic boat keeps its bow down.
    UpdateBoatPose(deltaTime, 1.0f, !pIsPingminChe());
    if (!mMainGO) return;
    if (BoatDrifts()) {
        mDT = mAxisH < 0.0f ? DriftType::Left : DriftType::Right;
        // At a deltaTime of 0.02 the factor is 0.1, so a speed of 50 falls to 49.5 in one update.
        // The clamp limits a long frame to a loss of 10%.
        mMoveSpeed = Mathf::Lerp(mMoveSpeed, 0.9f * mMoveSpeed, Mathf::Clamp01(5.0f * deltaTime));
    } else {
        mDT = DriftType::None;
    }
    UpdateCurCheckPointId();
    UpdateBoatShadow(mBoatShadow.Get(), mJSGO.Get(), SHADOW_RAY_LENGTH, true);
    AiCarChangeMaxSpeed(deltaTime);
    UpdateReLiveTime(deltaTime);
}

void AiBoat::HideShadow() {
    NPC::HideShadow();
    if (engine::Transform* shadow = mBoatShadow.Get()) shadow->gameObject()->SetActive(false);
}

void AiBoat::DoDestroy() {
    NPC::DoDestroy();
    if (engine::Transform* shadow = mBoatShadow.Get()) engine::GameObject::Destroy(shadow->gameObject());
    mBoatShadow.Reset();
}

void AiBoat::OnBeginJump() {
    NPC::OnBeginJump();
    // The splash is off from here until OnEndJump.
    if (engine::GameObject* splash = mJSGO.Get()) splash->SetActive(false);
}

void AiBoat::OnEndJump() {
    NPC::OnEndJump();
    if (engine::GameObject* splash = mJSGO.Get()) splash->SetActive(true);
}
