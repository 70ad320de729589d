#pragma once

#include "ui_race/UITimedBannerPage.h"

/// The time-is-up banner of a race, hidden 4 s after it shows. Nothing opens it yet.
class UIPTimeUp : public UITimedBannerPage {
public:
    static constexpr float SHOW_SECONDS = 4.0f;

protected:
    float ShowSeconds() const override { return SHOW_SECONDS; }
};
