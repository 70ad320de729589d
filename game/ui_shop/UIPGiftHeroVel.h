#pragma once

#include "ui_shop/UIPGiftPackPage.h"

/// The driver pack of the character screen: coins, diamonds and the driver Blaze.
class UIPGiftHeroVel : public UIPGiftPackPage {
public:
    const PackLayout& pLayout() const override;
};
