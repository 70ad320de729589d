/*
 * Steps the fade's progress by deltaTime / mUseTime: with 0.2 seconds, a 0.05 second frame moves
 * it by 0.25. Reversing midway continues from the progress reached, and a zero length jumps
 * straight to the end.
 */
#include "ui/TipsFadeData.h"

#include <algorithm>

void TipsFadeData::Tick(float deltaTime) {
    if (mState == EState::Showing) {
        mProcessVal = mUseTime == 0.0f ? 1.0f : mProcessVal + deltaTime / mUseTime;
        if (mProcessVal >= 1.0f) {
            mProcessVal = 1.0f;
            mState = EState::ShowFinish;
        }
    } else if (mState == EState::Hiding) {
        mProcessVal = mUseTime == 0.0f ? 0.0f : mProcessVal - deltaTime / mUseTime;
        if (mProcessVal <= 0.0f) {
            mProcessVal = 0.0f;
            mState = EState::HideFinish;
        }
    } else {
        return;
    }
    mCurVal = std::clamp(mProcessVal, 0.0f, 1.0f);
}
