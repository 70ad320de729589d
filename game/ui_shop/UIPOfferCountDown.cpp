/*
 * Ties a page to the end of its slider tween through one finish listener, which StartCountDown
 * adds, StopCountDown removes and pCountingDown looks for.
 */
#include "ui_shop/UIPOfferCountDown.h"

UITweenerBase::FinishCallback UIPOfferCountDown::CountDownCallback() {
    // Holds a handle, not this, so an end that comes after the page is gone does nothing.
    engine::Handle<UIPOfferCountDown> self(this);
    return {this, [self](UITweenerBase* tween) {
                if (UIPOfferCountDown* page = self.Get()) page->OnCountDownFinished(tween);
            }};
}

void UIPOfferCountDown::StartCountDown() {
    UITweenerSlider* tween = tweenerSlider.Get();
    if (!tween) return;
    // Removed first, so a restart does not leave two listeners.
    tween->RemoveOnFinished(CountDownCallback());
    tween->AddOnFinished(CountDownCallback());
    tween->ResetToBeginning();
    tween->PlayForward();
}

void UIPOfferCountDown::StopCountDown() {
    if (UITweenerSlider* tween = tweenerSlider.Get()) tween->RemoveOnFinished(CountDownCallback());
}

bool UIPOfferCountDown::pCountingDown() const {
    UITweenerSlider* tween = tweenerSlider.Get();
    return tween && tween->onFinished().HasListener(const_cast<UIPOfferCountDown*>(this)->CountDownCallback());
}
