/*
 * Supplies the table for a four-line pack page without a title; everything else runs in the base
 * page.
 */
#include "ui_shop/UIPGiftHeroVel.h"

#include "meta/LogicGiftSystem.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPGiftHeroVel);
// The close reports the pack not bought once its hide animation has ended.
KIVO_PAGE_HIDES_WITH_ACTION(UIPGiftHeroVel);

const UIPGiftPackPage::PackLayout& UIPGiftHeroVel::pLayout() const {
    // The null title path makes the base skip the title lookup, so the title key serves only the
    // owned-pack tip.
    static const PackLayout layout{EGiftID::HeroVel, nullptr, "", 4,
                                   {"Gift.HeroVel.1.Desc", "Gift.HeroVel.2.Desc", "Gift.HeroVel.3.Desc", "Gift.HeroVel.4.Desc"},
                                   {ELineArg::Coins, ELineArg::Diamonds, ELineArg::None, ELineArg::None},
                                   "Gift.HeroVel.Title", &LogicGiftSystem::RequestBuyHeroVel, true, nullptr};
    return layout;
}
