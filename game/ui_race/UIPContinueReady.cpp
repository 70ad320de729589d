/*
 * Counts mTimeToHide down on each tick, shows it rounded and starts the hide animation when it
 * drops below zero.
 */
#include "ui_race/UIPContinueReady.h"

#include <cmath>
#include <string>

#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPContinueReady);

void UIPContinueReady::OnCreateChild() { mTxtCount = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("Text")); }

void UIPContinueReady::SetCountTime(float t) {
    mTimeToHide = t;
    ShowCount();
}

void UIPContinueReady::ShowCount() {
    // Rounds to the nearest second: 2.6 shows 3 and 2.4 shows 2.
    if (engine::Text* text = mTxtCount.Get()) text->SetText(std::to_string(static_cast<int32_t>(std::lround(mTimeToHide))));
}

void UIPContinueReady::OnTick(float deltaTime) {
    // A negative time means no countdown runs, so AnimationHide starts once per countdown.
    if (mTimeToHide < 0.0f) return;
    mTimeToHide -= deltaTime;
    ShowCount();
    if (mTimeToHide < 0.0f) AnimationHide();
}
