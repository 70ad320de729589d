/*
 * Times a fade value against the blink that the UI shows. SetBlinkTime sends the timing to the UI
 * and restarts the local clock, which Update then advances until SetNotBlink stops it.
 */
#include "race/CameraBlinkBehaviour.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/resources/ComponentRegistry.h"
#include "ui/UISystem.h"

void CameraBlinkBehaviour::SetBlinkTime(float start, float startTime, float end, float endTime) {
    UISystem::CreateBlinkEffectEx(startTime, endTime, 0.1f);
    mStartBlink = start;
    mStartBlinkTime = startTime;
    mEndBlink = end;
    mEndBlinkTime = endTime;
    mNotBlink = false;
    // The clock restarts with each call, so the times given count from that moment.
    mTimePass = 0.0f;
}

void CameraBlinkBehaviour::SetNotBlink() {
    mAlpha = 0.0f;
    mNotBlink = true;
}

void CameraBlinkBehaviour::Start() {
    if (mMatBlink) return;
    mMatBlink = std::make_shared<engine::Material>("BlinkShader");
    mMatBlink->name = "BlinkCamera";
}

void CameraBlinkBehaviour::Update() {
    if (mNotBlink) return;
    mTimePass += engine::Time::DeltaTime();
    // With start 0, fade 0.5, end 1.1 and fade 0.5, mAlpha falls from 1 to 0 by 0.5 s, stays 0
    // until 1.1 s and is back at 1 by 1.6 s.
    if (mTimePass <= mStartBlink + mStartBlinkTime)
        mAlpha = 1.0f - engine::Mathf::Clamp01(mTimePass / mStartBlinkTime);
    else if (mTimePass < mEndBlink)
        mAlpha = 0.0f;
    else
        mAlpha = engine::Mathf::Clamp01((mTimePass - mEndBlink) / mEndBlinkTime);
}

KIVO_REGISTER_COMPONENT(CameraBlinkBehaviour, "CameraBlinkBehaviour") {
    type.Field("mAlpha", &CameraBlinkBehaviour::mAlpha)
        .Field("mNotBlink", &CameraBlinkBehaviour::mNotBlink)
        .Field("mTotalTime", &CameraBlinkBehaviour::mTotalTime)
        .Field("mStartBlink", &CameraBlinkBehaviour::mStartBlink)
        .Field("mStartBlinkTime", &CameraBlinkBehaviour::mStartBlinkTime)
        .Field("mEndBlink", &CameraBlinkBehaviour::mEndBlink)
        .Field("mEndBlinkTime", &CameraBlinkBehaviour::mEndBlinkTime);
}
