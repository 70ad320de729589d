/*
 * Plays a sound as the warning shows and lets callers cut its countdown short.
 */
#include "ui_race/UIPWarning.h"

#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPWarning);

void UIPWarning::OnShow() {
    PlayPageSound("Show");
    UITimedBannerPage::OnShow();
}

void UIPWarning::HideNow() {
    // Zero still counts as running, so the next tick with a positive deltaTime drops below 0 and
    // hides the page. An idle page, already below 0, is left alone.
    if (mTimeToHide > 0.0f) mTimeToHide = 0.0f;
}
