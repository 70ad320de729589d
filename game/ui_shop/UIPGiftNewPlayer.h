#pragma once

#include "ui_shop/UIPGiftPackPage.h"

/// The starter pack of the shortcut column and the main menu's pop-up: coins, diamonds, vials and props,
/// granted at once when bought and offered only until then.
class UIPGiftNewPlayer : public UIPGiftPackPage {
public:
    const PackLayout& pLayout() const override;

protected:
    void OnBuy() override;
};
