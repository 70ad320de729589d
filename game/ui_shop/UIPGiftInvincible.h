#pragma once

#include "ui_shop/UIPGiftPackPage.h"

/// The top-vehicle pack of the shortcut column: coins, diamonds, vials and gun 30007, named on its last line.
class UIPGiftInvincible : public UIPGiftPackPage {
public:
    const PackLayout& pLayout() const override;
    uint32_t pGiftGunId() const override { return Gift_Gun_Id; }

    /// The gun the fourth line names.
    uint32_t Gift_Gun_Id = 30007;
};
