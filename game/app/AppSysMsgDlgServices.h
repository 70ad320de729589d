#pragma once

#include <cstdint>

#include "ui/SysMsgDlgServices.h"

/// The system message dialog's services from the layers above the UI framework, as far as they are built:
/// the buy buttons as UIBuyButton, rewarded videos through the ad glue, the ad reward's popup and its diamonds
/// through the wallet.
class AppSysMsgDlgServices : public SysMsgDlgServices {
public:
    /// UIBuyButton::Create, then Init.
    void InitBuyButton(engine::RectTransform* button) override;
    /// UIBuyButton::SetText.
    void SetBuyText(engine::RectTransform* button, const std::string& text) override;
    /// UIBuyButton::SetPrices: the pay type's icon and the price.
    void SetBuyPrices(engine::RectTransform* button, EPayType type, uint32_t prices, EBuyTargetType target) override;
    /// AdsMgr::ShowRewardedVideo; NoAd at once while there is no ad manager.
    void ShowRewardedVideo(std::function<void(EAdRes)> onFinish) override;
    /// The reward popup with the diamonds; onHide runs when it closes, or at once when there is no popup.
    void ShowAdReward(const std::string& title, const std::string& contain, std::function<void()> onHide) override;
    /// The wallet's grant of the diamonds, saved (WatchAdReward).
    void GrantAdReward(uint32_t diamonds) override;
};
