#pragma once

#include "ui_shop/UIPGiftPackPage.h"

/// The driver pack of the exit offer: coins and the driver Raven.
class UIPGiftKiller : public UIPGiftPackPage {
public:
    const PackLayout& pLayout() const override;
};
