/*
 * Runs the player's boat from creation to removal. DoInit loads the model, binds its rigid body
 * and adds the splash, shadow and engine sound. Each frame moves the boat, poses it, settles the
 * drift and places the shadow, stopping early if the move step reports false or the model is gone.
 * mDT carries the drift state from one frame to the next.
 */
#include "race/Boat.h"

#include "data/config/GunCfg.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/resources/Instantiate.h"
#include "race/LogicGame.h"

using engine::Mathf;
using engine::Vector3;

Boat::Boat(CreateKey key) : NPC(key, false, nullptr) {}

void Boat::DoInit() {
    NPC::DoInit();
    pIsBoat(true);
    pIsHost(true);
    InstantiatePlayerForm(&GunCfg::mPrefabBoatPath);
    PlaceAtFormSpot();
    SetRigidbodyAndCollider();
    if (mRigidbodyTransform) mMoveDirection = mRigidbodyTransform->Forward();
    mMaxSpeed = 62.0f;
    AddSplashAndShadow(*this, mJSGO, mBoatShadow);
    mEngineSound = RaceAudio::Current().CreateGameSound("EngineBoat", true);
    if (mEngineSound) mEngineSound->SetPitch(0.0f);
    AttachCarBehaviour();
}

void Boat::AddSplashAndShadow(NPC& boat, engine::Handle<engine::GameObject>& splash,
                              engine::Handle<engine::Transform>& shadow) {
    if (boat.mBodyTransform) splash = engine::Instantiate(SPLASH_PATH, boat.mBodyTransform->gameObject());
    if (engine::GameObject* go = engine::Instantiate(SHADOW_PATH)) {
        // The shadow waits far above the track until UpdateBoatShadow takes it over.
        go->transform()->SetPosition({0.0f, 10000.0f, 0.0f});
        shadow = go->transform();
    }
}

void Boat::DoUpdate(float deltaTime) {
    if (!MovePlayerForm(deltaTime, TILT_GAIN)) return;
    UpdateBoatPose(deltaTime, BoatLeanFactor(), true);
    // A change of form may have replaced the boat.
    if (!mMainGO) return;
    UpdateDrift(deltaTime);
    UpdateCurCheckPointId();
    UpdateBoatShadow(mBoatShadow.Get(), mJSGO.Get(), SHADOW_RAY_LENGTH, false);
}

void Boat::UpdateDrift(float deltaTime) {
    if (BoatDrifts()) {
        // mDT still holds the last frame's state here, so OnBeginDrift runs once per drift and not
        // again when the side changes.
        if (mDT == DriftType::None) OnBeginDrift();
        mDT = mAxisH < 0.0f ? DriftType::Left : DriftType::Right;
        ShowDriftEffect(mDT);
        // Drifting costs about a tenth of the speed per second: at 50 and a 0.02 s frame, the lerp
        // goes 0.04 of the way to 47.5, giving 49.9.
        mMoveSpeed = Mathf::Lerp(mMoveSpeed, 0.95f * mMoveSpeed, Mathf::Clamp01(2.0f * deltaTime));
        return;
    }
    if (mDT != DriftType::None) OnEndDrift();
    mDT = DriftType::None;
    ShowDriftEffect(DriftType::None);
}

void Boat::ShowDriftEffect(DriftType side) {
    auto show = [this](engine::Handle<engine::GameObject>& effect, const char* path, bool on) {
        // An effect is created only when first shown and then switched on and off, so hiding one
        // that was not made does nothing.
        if (on && !effect && mBodyTransform) effect = engine::Instantiate(path, mBodyTransform->gameObject());
        if (engine::GameObject* go = effect.Get()) go->SetActive(on);
    };
    show(mDriftLEffect, DRIFT_LEFT_PATH, side == DriftType::Left);
    show(mDriftREffect, DRIFT_RIGHT_PATH, side == DriftType::Right);
}

void Boat::OnBeginJump() {
    NPC::OnBeginJump();
    if (engine::GameObject* splash = mJSGO.Get()) splash->SetActive(false);
}

void Boat::OnEndJump() {
    NPC::OnEndJump();
    if (engine::GameObject* splash = mJSGO.Get()) splash->SetActive(true);
}

void Boat::DoDestroy() {
    NPC::DoDestroy();
    // The shadow was made without a parent, so it has to be destroyed on its own.
    if (engine::Transform* shadow = mBoatShadow.Get()) engine::GameObject::Destroy(shadow->gameObject());
    mBoatShadow.Reset();
}
