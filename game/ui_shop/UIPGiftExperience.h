#pragma once

#include "ui_shop/UIPGiftPackPage.h"

/// The vehicle pack of the exit offer: the vehicle Red Flame and coins.
class UIPGiftExperience : public UIPGiftPackPage {
public:
    const PackLayout& pLayout() const override;
};
