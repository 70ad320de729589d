/*
 * Runs a countdown that OnShow starts and OnTick lowers; falling below 0 starts the hide animation
 * once and leaves the timer idle.
 */
#include "ui_race/UITimedBannerPage.h"

#include "ui/PlaySound.h"

void UITimedBannerPage::OnShow() {
    UIPageCore::OnShow();
    mTimeToHide = ShowSeconds();
}

void UITimedBannerPage::OnTick(float deltaTime) {
    if (mTimeToHide < 0.0f) return;
    mTimeToHide -= deltaTime;
    // The last call passes a time already below 0, just before the hide starts.
    OnCountdown(mTimeToHide);
    if (mTimeToHide < 0.0f) AnimationHide();
}

void UITimedBannerPage::PlayPageSound(const std::string& id) {
    if (PlaySound* sound = PlaySound::GetPlaySound(pSceneObject(), id)) sound->Play();
}
