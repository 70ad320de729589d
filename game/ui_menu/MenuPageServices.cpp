/*
 * Answers the menu pages' questions from the game's own singletons and turns a page name into an
 * open page. Callers go through Current; as the methods are virtual, an installed subclass can
 * replace some answers and inherit the others.
 */
#include "ui_menu/MenuPageServices.h"

#include "engine/core/Log.h"
#include "meta/LogicAchievement.h"
#include "meta/LogicActivities.h"
#include "meta/LogicNetNotice.h"
#include "meta/LogicOnlineAward.h"
#include "meta/LogicSwitch.h"
#include "meta/LogicTask.h"
#include "meta/MetaPages.h"
#include "net/NetCodeMgr.h"
#include "ui/UIPageRegistry.h"
#include "ui/UISystem.h"
#include "ui_shop/UnlockOfferPage.h"
#include "ui_shop/UIPMoneyShopping.h"

namespace {

// A local static is built on first use, so this works even when called while other globals are
// still being set up.
std::unique_ptr<MenuPageServices>& Installed() {
    static std::unique_ptr<MenuPageServices> installed;
    return installed;
}

}  // namespace

MenuPageServices& MenuPageServices::Current() {
    static MenuPageServices base;
    return Installed() ? *Installed() : base;
}

// The former object is destroyed here, so a reference taken from Current before this call must not
// be used after it.
void MenuPageServices::Install(std::unique_ptr<MenuPageServices> services) { Installed() = std::move(services); }

bool MenuPageServices::GetSwitchBool(int32_t type) {
    NetCodeMgr* net = NetCodeMgr::instance();
    return net && net->GetSwitchBool(static_cast<ESwitchValueType>(type));
}

bool MenuPageServices::ShowPet() { return LogicSwitch::instance().pShowPet(); }

bool MenuPageServices::ShowLuckyChest() { return LogicSwitch::instance().pShowLuckyChest(); }

bool MenuPageServices::ActivityBtnShow() { return LogicSwitch::instance().pActivityBtnShow(); }

bool MenuPageServices::CSBtnShow() { return LogicSwitch::instance().pCSBtnShow(); }

// The pointer is only lent: the caller must not delete it.
const G2C_GetOnlineAwardList* MenuPageServices::OnlineAwardList() { return LogicOnlineAward::instance().pOnlineAwardList().get(); }

uint32_t MenuPageServices::FinishDailyTaskCount() { return LogicTask::instance().GetFinishDailyTaskCount(); }

uint32_t MenuPageServices::FinishAchievementCount() { return LogicAchievement::instance().GetFinishAchievementCount(); }

uint32_t MenuPageServices::FinishActivityCount() { return LogicActivities::instance().GetFinishActivitieCount(); }

bool MenuPageServices::NoticeDataArrived() { return LogicNetNotice::instance().pIsAlreadyGetData(); }

void MenuPageServices::Open(const std::string& what) {
    // The bottom bar's unlock offer carries the free way after the page's name.
    const std::string tipsPage = std::string(UIPUnlockTipsBuy::PAGE_NAME) + " ";
    // The prefix includes the blank, so the bare page name does not match here and goes on to the
    // registry test.
    if (what.starts_with(tipsPage)) {
        if (auto* tips = UISystem::instance().CreateAndGetUIPage<UIPUnlockTipsBuy>(MetaPages::PAGE_FOLDER)) {
            tips->SetTipsText(what.substr(tipsPage.size()));
            tips->AnimationShow();
        }
        // Returns even when the page could not be created, so the text after the name never
        // reaches the registry or the log.
        return;
    }
    // "UIPMoneyShopping <tab>": the currency shop on that tab.
    const std::string shop = std::string(UIPMoneyShopping::PAGE_NAME) + " ";
    if (what.starts_with(shop)) {
        const std::string tab = what.substr(shop.size());
        // Only these three exact strings reach std::stoi, so it cannot throw. Another tab, such as
        // "4", falls through with the whole string still in what.
        if (tab == "1" || tab == "2" || tab == "3") {
            UIPMoneyShopping::ShowOnTab(static_cast<EMONEY_SHOP_SHOW_TYPE>(std::stoi(tab)));
            return;
        }
    }
    // A page known by its class name opens on a fresh page with its animation.
    if (UIPageRegistry::Has(what)) {
        if (UIPageCore* page = UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, what)) page->AnimationShow();
        return;
    }
    engine::Log::Info("MenuPageServices: " + what + " is not built yet");
}
