#pragma once

#include "foundation/EnumReflection.h"

/// The fade of the open rect tip: progress from 0 to 1 over the fade's length.
class TipsFadeData {
public:
    KIVO_CLASS_ENUM(EState, int32_t, ShowFinish = 0, Showing = 1, Hiding = 2, HideFinish = 3)
    static constexpr float FADE_TIME = 0.2f;

    void Tick(float deltaTime);
    /// The alpha to apply.
    float GetAlpha() const { return mCurVal; }
    bool IsFinish() const { return mState == EState::ShowFinish || mState == EState::HideFinish; }
    bool IsShowing() const { return mState == EState::ShowFinish || mState == EState::Showing; }
    void BeginShow() { mState = EState::Showing; }
    void BeginHide() { mState = EState::Hiding; }
    EState pState() const { return mState; }

    EState mState = EState::HideFinish;
    float mUseTime = FADE_TIME;
    float mProcessVal = 0.0f;
    float mCurVal = 0.0f;
};
