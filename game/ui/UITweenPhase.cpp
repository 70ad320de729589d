/*
 * Steps a phase by unscaled frame time; adding the time after taking the fraction makes a positive
 * duration begin at 0.
 */
#include "ui/UITweenPhase.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

float UITweenPhase::Step() {
    float u = mDuration > 0.0f ? engine::Mathf::Clamp01(mT / mDuration) : 1.0f;
    if (mT >= mDuration) {
        mDone = true;
        return 1.0f;
    }
    mT += engine::Time::UnscaledDeltaTime();
    return u;
}
