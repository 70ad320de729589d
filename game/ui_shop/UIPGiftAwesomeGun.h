#pragma once

#include "ui_shop/UIPGiftPackPage.h"

/// The vehicle pack of the gun screen and the endless page: coins, diamonds and the vehicle Phantom.
class UIPGiftAwesomeGun : public UIPGiftPackPage {
public:
    const PackLayout& pLayout() const override;
};
