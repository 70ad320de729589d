/*
 * Connects the system message dialog to the buy button widget, the ad manager, the reward popup
 * and the wallet. The dialog passes plain button nodes, and the widget is looked up on the node at
 * each call. Showing a reward and granting it are separate calls, and a missing popup or ad
 * manager still leads to the caller's callback.
 */
#include "app/AppSysMsgDlgServices.h"

#include "ads/AdsMgr.h"
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/Reward00.h"
#include "ui/UISystem.h"
#include "ui_shop/UIBuyButton.h"

namespace {

// Gives null for a null button and for one without the widget, so setting a text or price has no
// effect until InitBuyButton has equipped the button.
UIBuyButton* BuyButtonOf(engine::RectTransform* button) {
    return button ? button->gameObject()->GetComponent<UIBuyButton>() : nullptr;
}

}  // namespace

void AppSysMsgDlgServices::InitBuyButton(engine::RectTransform* button) {
    if (UIBuyButton* widget = UIBuyButton::Create(button)) widget->Init();
}

void AppSysMsgDlgServices::SetBuyText(engine::RectTransform* button, const std::string& text) {
    if (UIBuyButton* widget = BuyButtonOf(button)) widget->SetText(text);
}

void AppSysMsgDlgServices::SetBuyPrices(engine::RectTransform* button, EPayType type, uint32_t prices,
                                        EBuyTargetType target) {
    if (UIBuyButton* widget = BuyButtonOf(button)) widget->SetPrices(type, prices, target);
}

void AppSysMsgDlgServices::ShowAdReward(const std::string& title, const std::string& contain,
                                        std::function<void()> onHide) {
    // Without a reward page the diamonds are still granted.
    bool popup = MetaHooks::Current().mUIPGetRewardShowWithData &&
                 UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, Reward00::PAGE_NAME);
    if (!popup) {
        if (onHide) onHide();
        return;
    }
    std::vector<Reward00::Item> items{Reward00::Item(ItemSystem::instance().GetItemInfo(PlayerArchiveMgr::DIAMOND_ITEM_ID),
                                                     AD_REWARD_DIAMONDS)};
    // The popup's callback receives the page, which onHide does not take, so it is wrapped. onHide
    // may be empty and is tested before the call.
    Reward00::instance().Show(title, contain, items, [onHide](UIPageCore*) {
        if (onHide) onHide();
    }, false, Reward00::EShowTime::None);
}

void AppSysMsgDlgServices::ShowRewardedVideo(std::function<void(EAdRes)> onFinish) {
    if (AdsMgr* ads = AdsMgr::instance()) ads->ShowRewardedVideo(std::move(onFinish));
    else if (onFinish) onFinish(EAdRes::NoAd);
}

void AppSysMsgDlgServices::GrantAdReward(uint32_t diamonds) {
    // The amount comes from the caller and not from AD_REWARD_DIAMONDS, which is only what the
    // popup displays; the two must be kept equal.
    LogicCurrencySystem::instance().InnerGrant(EUpdateSource::WatchAdReward, EItemType::Diamond,
                                               static_cast<int32_t>(diamonds), true);
}
