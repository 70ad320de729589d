#pragma once

#include "ui_race/UITimedBannerPage.h"

/// The race-start banner with its sound "Fight", hidden 2.5 s after it shows; it shakes while more than
/// 2.1 s remain. Nothing opens it yet.
class UIPMissionStart : public UITimedBannerPage {
public:
    static constexpr float SHOW_SECONDS = 2.5f;
    static constexpr float SHAKE_UNTIL_LEFT = 2.1f;

    bool pShake() const { return mShake; }

protected:
    float ShowSeconds() const override { return SHOW_SECONDS; }
    void OnShow() override;
    void OnCountdown(float timeLeft) override;

private:
    bool mShake = false;
};
