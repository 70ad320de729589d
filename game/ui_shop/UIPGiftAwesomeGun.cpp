/*
 * Supplies the table for one four-line pack page; the base page reads it to fill texts, buy the
 * pack and report a close.
 */
#include "ui_shop/UIPGiftAwesomeGun.h"

#include "meta/LogicGiftSystem.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPGiftAwesomeGun);
// The close reports the pack not bought once its hide animation has ended.
KIVO_PAGE_HIDES_WITH_ACTION(UIPGiftAwesomeGun);

const UIPGiftPackPage::PackLayout& UIPGiftAwesomeGun::pLayout() const {
    static const PackLayout layout{EGiftID::AwesomeGun, "Text_Title", "", 4,
                                   {"Gift.AwesomeGun.1.Desc", "Gift.AwesomeGun.2.Desc", "Gift.AwesomeGun.3.Desc", "Gift.AwesomeGun.4.Desc"},
                                   {ELineArg::Coins, ELineArg::Diamonds, ELineArg::None, ELineArg::None},
                                   "Gift.AwesomeGun.Title", &LogicGiftSystem::RequestBuyAwesomeGun, true, nullptr};
    return layout;
}
