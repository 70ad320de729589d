#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/EPayType.h"
#include "ui/EAdRes.h"
#include "ui/EBuyTargetType.h"

namespace engine {
class RectTransform;
}

/// What the system message dialog needs of the layers above the UI framework: the priced buttons of
/// the shop pages (UIBuyButton), the ad glue (AdsMgr), the reward pop-up (Reward00) and the currency
/// logic. Those layers install their own; this base writes plain captions and prices and has no ads.
class SysMsgDlgServices {
public:
    static constexpr uint32_t AD_REWARD_DIAMONDS = 5;

    virtual ~SysMsgDlgServices() = default;

    /// The installed services (this base until another is installed).
    static SysMsgDlgServices& Current();
    /// Install services; none puts the base back.
    static void Install(std::unique_ptr<SysMsgDlgServices> services);

    /// Make the node a priced button and find its parts (UIBuyButton::Create, then Init).
    virtual void InitBuyButton(engine::RectTransform* button);
    /// The caption, child "Text" (UIBuyButton::SetText).
    virtual void SetBuyText(engine::RectTransform* button, const std::string& text);
    /// The price in decimal in "Price/Text" (UIBuyButton::SetPrices).
    virtual void SetBuyPrices(engine::RectTransform* button, EPayType type, uint32_t prices, EBuyTargetType target);
    /// Play a rewarded video and report its result (AdsMgr::ShowRewardedVideo); here there is no ad.
    virtual void ShowRewardedVideo(std::function<void(EAdRes)> onFinish);
    /// Open the reward page for the ad reward of 5 diamonds (Reward00::Show with the diamond item);
    /// onHide runs once when that page hides. Here there is no reward page, so it runs at once.
    virtual void ShowAdReward(const std::string& title, const std::string& contain, std::function<void()> onHide);
    /// Grant the ad reward's diamonds and save (LogicCurrencySystem::InnerGrant, WatchAdReward).
    virtual void GrantAdReward(uint32_t diamonds);
};
