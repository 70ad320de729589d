#pragma once

#include "ui/UIPageCore.h"
#include "ui/UITweenerSlider.h"

/// A race offer with a countdown bar: its end acts once through OnCountDownFinished unless the offer
/// stops the countdown first (a purchase, a video or a prompt in front).
class UIPOfferCountDown : public UIPageCore {
public:
    /// The countdown's end.
    virtual void OnCountDownFinished(UITweenerBase* tween) = 0;
    /// Whether the countdown's end still acts.
    bool pCountingDown() const;
    UITweenerSlider* pTweenerSlider() const { return tweenerSlider.Get(); }

protected:
    /// The countdown from its beginning, its end acting once.
    void StartCountDown();
    /// The countdown's end no longer acts; the bar runs on.
    void StopCountDown();

    engine::Handle<UITweenerSlider> tweenerSlider;

private:
    UITweenerBase::FinishCallback CountDownCallback();
};
