#pragma once

#include "ui_race/UITimedBannerPage.h"

/// The low-HP warning of a race, hidden 3 s after it shows. Nothing opens it yet.
class UIPWarningLowHP : public UITimedBannerPage {
public:
    static constexpr float SHOW_SECONDS = 3.0f;

protected:
    float ShowSeconds() const override { return SHOW_SECONDS; }
};
