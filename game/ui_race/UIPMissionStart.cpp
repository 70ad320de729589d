/*
 * Raises the shake flag on show and drops it when under 2.1 of the 2.5 s remain, about 0.4 s in.
 */
#include "ui_race/UIPMissionStart.h"

#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPMissionStart);

void UIPMissionStart::OnShow() {
    mShake = true;
    UITimedBannerPage::OnShow();
    PlayPageSound("Fight");
}

void UIPMissionStart::OnCountdown(float timeLeft) {
    if (timeLeft < SHAKE_UNTIL_LEFT) mShake = false;
}
