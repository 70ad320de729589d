#pragma once

#include <cstdint>

#include "ui/SysMsgDlgServices.h"

/// The system message dialog's services from the layers above the UI framework, as far as they are built:
/// rewarded videos through the ad glue and the ad reward's diamonds through the wallet.
class AppSysMsgDlgServices : public SysMsgDlgServices {
public:
    /// AdsMgr::ShowRewardedVideo; NoAd at once while there is no ad manager.
    void ShowRewardedVideo(std::function<void(EAdRes)> onFinish) override;
    /// The wallet's grant of the diamonds, saved (WatchAdReward).
    void GrantAdReward(uint32_t diamonds) override;
};
