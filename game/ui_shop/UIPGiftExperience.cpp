/*
 * Describes a two-line pack page as one table, from which the base page runs its texts, clicks and
 * purchase.
 */
#include "ui_shop/UIPGiftExperience.h"

#include "meta/LogicGiftSystem.h"
#include "ui/UIPageRegistry.h"

KIVO_REGISTER_PAGE(UIPGiftExperience);
// The close reports the pack not bought once its hide animation has ended.
KIVO_PAGE_HIDES_WITH_ACTION(UIPGiftExperience);

const UIPGiftPackPage::PackLayout& UIPGiftExperience::pLayout() const {
    static const PackLayout layout{EGiftID::Experience, "Text_Title", "", 2,
                                   {"Gift.Experience.1.Desc", "Gift.Experience.2.Desc", nullptr, nullptr},
                                   {ELineArg::None, ELineArg::Coins, ELineArg::None, ELineArg::None},
                                   "Gift.Experience.Title", &LogicGiftSystem::RequestBuyExperience, true, nullptr};
    return layout;
}
