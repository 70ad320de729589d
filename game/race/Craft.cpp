/*
 * Builds the player's craft at the start and then moves, poses and places it on the checkpoint
 * ring each frame. The frame's later steps depend on MovePlayerForm: when it returns false, the
 * pose and checkpoint updates are skipped.
 */
#include "race/Craft.h"

#include "data/config/GunCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Instantiate.h"
#include "race/LogicGame.h"


Craft::Craft(CreateKey key) : NPC(key, false, nullptr) {}

void Craft::DoInit() {
    NPC::DoInit();
    pIsCraft(true);
    pIsHost(true);
    InstantiatePlayerForm(&GunCfg::mPrefabCraftPath);
    PlaceAtFormSpot();
    SetRigidbodyAndCollider();
    if (mRigidbodyTransform) mMoveDirection = mRigidbodyTransform->Forward();
    mMaxSpeed = MAX_SPEED;
    mEngineSound = RaceAudio::Current().CreateGameSound("EngineBoat", true);
    if (mEngineSound) mEngineSound->SetPitch(0.0f);
    AddTailEffects(mBodyTransform.Get());
    AttachCarBehaviour();
}

// A null body, or one without either named child, simply gets fewer flames, so craft models need
// not have both mounts.
void Craft::AddTailEffects(engine::Transform* body) {
    if (!body) return;
    for (const char* name : {"weiyan01", "weiyan02"})
        if (engine::Transform* at = body->Find(name)) engine::Instantiate(TAIL_EFFECT_PATH, at->gameObject());
}

void Craft::DoUpdate(float deltaTime) {
    if (!MovePlayerForm(deltaTime, TILT_GAIN)) return;
    UpdateCraftPose(deltaTime, true);
    // A change of form may have replaced the craft.
    if (!mMainGO) return;
    UpdateCurCheckPointId();
}
