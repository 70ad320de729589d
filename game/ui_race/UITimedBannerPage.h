#pragma once

#include <string>

#include "ui/UIPageCore.h"

/// A banner page that plays its hide animation a set time after it is shown, counted on the UI's
/// unscaled frame time; idle (below 0) until shown and again once it has hidden.
class UITimedBannerPage : public UIPageCore {
public:
    float pTimeToHide() const { return mTimeToHide; }

protected:
    /// Seconds from the show to the hide.
    virtual float ShowSeconds() const = 0;
    /// Each frame of the countdown, with the time left.
    virtual void OnCountdown(float /*timeLeft*/) {}

    void OnShow() override;
    void OnTick(float deltaTime) override;
    /// Play the page root's UI sound of this id.
    void PlayPageSound(const std::string& id);

    float mTimeToHide = -1.0f;
};
