/*
 * Supplies the table for a four-line pack page whose last line names a gun.
 */
#include "ui_shop/UIPGiftInvincible.h"

#include "meta/LogicGiftSystem.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPGiftInvincible);
// The close reports the pack not bought once its hide animation has ended.
KIVO_PAGE_HIDES_WITH_ACTION(UIPGiftInvincible);

const UIPGiftPackPage::PackLayout& UIPGiftInvincible::pLayout() const {
    static const PackLayout layout{EGiftID::Invincible, "Text_Title", "", 4,
                                   {"Gift.Invincible.1.Desc", "Gift.Invincible.2.Desc", "Gift.Invincible.3.Desc", "Gift.Invincible.4.Desc"},
                                   {ELineArg::Coins, ELineArg::Diamonds, ELineArg::None, ELineArg::GunName},
                                   "Gift.Invincible.Title", &LogicGiftSystem::RequestBuyInvincible, true, nullptr};
    return layout;
}
