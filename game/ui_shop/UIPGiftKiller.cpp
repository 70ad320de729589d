#include "ui_shop/UIPGiftKiller.h"

#include "meta/LogicGiftSystem.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPGiftKiller);
// The close reports the pack not bought once its hide animation has ended.
KIVO_PAGE_HIDES_WITH_ACTION(UIPGiftKiller);

const UIPGiftPackPage::PackLayout& UIPGiftKiller::pLayout() const {
    static const PackLayout layout{EGiftID::Killer, nullptr, "", 2,
                                   {"Gift.Killer.1.Desc", "Gift.Killer.2.Desc", nullptr, nullptr},
                                   {ELineArg::Coins, ELineArg::None, ELineArg::None, ELineArg::None},
                                   "Gift.Killer.Title", &LogicGiftSystem::RequestBuyKiller, false, nullptr};
    return layout;
}
