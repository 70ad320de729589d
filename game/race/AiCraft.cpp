/*
 * Builds a computer-driven craft and moves it each frame. DoInit picks a model, places it and only
 * then binds the rigid body that gives the first move direction. DoUpdate sets the steering before
 * movement and pose, and leaves the frame early once the model is gone.
 */
#include "race/AiCraft.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/resources/Instantiate.h"
#include "race/Craft.h"

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr std::array<const char*, 4> TRAFFIC_MODELS = {"PingMinChe/Craft/Craft001A", "PingMinChe/Craft/Craft002A",
                                                       "PingMinChe/Craft/Craft003A", "PingMinChe/Craft/Craft004A"};

}  // namespace

AiCraft::AiCraft(CreateKey key, bool isPingminChe, const std::shared_ptr<NPC>& prev) : NPC(key, isPingminChe, prev) {}

void AiCraft::DoInit() {
    NPC::DoInit();
    pIsCraft(true);
    engine::GameObject* vehicle = nullptr;
    if (pIsPingminChe()) {
        vehicle = engine::Instantiate(TRAFFIC_MODELS[static_cast<size_t>(engine::Random::Range(0, 4))]);
        if (vehicle) vehicle->SetName(TRAFFIC_NAME);
    } else {
        // A path that is already set is kept; an empty one is filled from a random number, so 3
        // gives "Craft/Craft003".
        if (mAiCraftPrefabPath.empty()) mAiCraftPrefabPath = AI_PREFAB_PREFIX + std::to_string(AiSetRandomCar());
        vehicle = engine::Instantiate(mAiCraftPrefabPath);
    }
    mMainGO = vehicle;
    PlaceAtFormSpot();
    SetRigidbodyAndCollider();
    if (mRigidbodyTransform) mMoveDirection = mRigidbodyTransform->Forward();
    mMaxSpeed = 69.0f;
    mWalkSpeed = 16.0f;
    if (!pIsPingminChe()) Craft::AddTailEffects(mBodyTransform.Get());
    AttachCarBehaviour();
}

void AiCraft::CalcAIAxisH(float deltaTime) {
    // The target is looked up once per checkpoint. If none is found two ahead, the old target
    // stays until the next checkpoint change.
    if (mAiCtrlCurCPId != mCurCPId) {
        if (std::shared_ptr<CheckPoint> cp = GetNextCP(2)) mAiCtrlTargetPoint = cp->GetPoint() + cp->GetLeftDir() * mAiCPOffset;
        mAiCtrlCurCPId = mCurCPId;
    }
    engine::Transform* root = mRigidbodyTransform.Get();
    if (!root) return;
    // The result is the sideways distance to the target, signed by side. A target 3 units aside
    // clamps to 1, and a 0.02 s frame then moves mAxisH from 0 to 0.02.
    float side = Vector3::Dot(Vector3::Cross(root->Forward(), mAiCtrlTargetPoint - root->Position()), root->Up());
    mAxisH = Mathf::Lerp(mAxisH, Mathf::Clamp(side, -1.0f, 1.0f), Mathf::Clamp01(deltaTime));
}

void AiCraft::DoUpdate(float deltaTime) {
    CalcAIAxisH(deltaTime);
    CalcMoveDirection(deltaTime);
    if (!mMainGO) return;
    UpdateCraftPose(deltaTime, false);
    if (!mMainGO) return;
    UpdateCurCheckPointId();
    AiCarChangeMaxSpeed(deltaTime);
    UpdateReLiveTime(deltaTime);
}
