#pragma once

#include "ui_race/UITimedBannerPage.h"

/// A race warning with its sound "Show", hidden 5 s after it shows or on the frame after HideNow.
/// Nothing opens it yet.
class UIPWarning : public UITimedBannerPage {
public:
    static constexpr float SHOW_SECONDS = 5.0f;

    /// Hide on the next frame.
    void HideNow();

protected:
    float ShowSeconds() const override { return SHOW_SECONDS; }
    void OnShow() override;
};
