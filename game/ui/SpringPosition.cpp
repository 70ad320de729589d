/*
 * Moves an object a share of the remaining way each frame until it is close enough, then snaps it
 * to the target, reports the arrival and disables itself. Begin finds or adds the spring and
 * clears onFinished, so a callback has to be set after Begin returns. It leaves worldSpace and
 * ignoreTimeScale as they were.
 */
#include "ui/SpringPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "ui/Math.h"

SpringPosition* SpringPosition::current = nullptr;

SpringPosition* SpringPosition::Begin(engine::GameObject* go, engine::Vector3 pos, float strength) {
    if (!go) return nullptr;
    auto* sp = go->GetComponent<SpringPosition>();
    if (!sp) sp = go->AddComponent<SpringPosition>();
    sp->target = pos;
    sp->strength = strength;
    sp->onFinished = nullptr;
    if (!sp->IsEnabled()) {
        sp->mThreshold = 0.0f;
        sp->SetEnabled(true);
    }
    return sp;
}

void SpringPosition::Start() { mTrans = transform(); }

void SpringPosition::Update() {
    if (!mTrans) mTrans = transform();
    float dt = ignoreTimeScale ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    // The glide counts as arrived within a fixed share of its starting distance.
    float factor = worldSpace ? 0.001f : 0.00001f;
    engine::Vector3 pos = worldSpace ? mTrans->Position() : mTrans->LocalPosition();
    // Zero means not measured yet, so the first step of a glide fixes the threshold. A local glide
    // over 100 units gives 10000 * 0.00001 = 0.1 squared, so it arrives within about 0.32 units.
    // If it starts on the target the threshold stays 0, and the >= below still counts as arrival.
    if (mThreshold == 0.0f) mThreshold = (target - pos).SqrMagnitude() * factor;
    pos = Math::SpringLerp(pos, target, strength, dt);
    bool arrived = mThreshold >= (target - pos).SqrMagnitude();
    if (arrived) pos = target;
    if (worldSpace)
        mTrans->SetPosition(pos);
    else
        mTrans->SetLocalPosition(pos);
    if (arrived) {
        NotifyListeners();
        SetEnabled(false);
    }
}

void SpringPosition::NotifyListeners() {
    current = this;
    if (onFinished) onFinished();
    if (auto* receiver = eventReceiver.Get(); receiver && !callWhenFinished.empty())
        receiver->SendMessage(callWhenFinished);
    current = nullptr;
}
