#include "app/AppSysMsgDlgServices.h"

#include "ads/AdsMgr.h"
#include "meta/LogicCurrencySystem.h"

void AppSysMsgDlgServices::ShowRewardedVideo(std::function<void(EAdRes)> onFinish) {
    if (AdsMgr* ads = AdsMgr::instance()) ads->ShowRewardedVideo(std::move(onFinish));
    else if (onFinish) onFinish(EAdRes::NoAd);
}

void AppSysMsgDlgServices::GrantAdReward(uint32_t diamonds) {
    LogicCurrencySystem::instance().InnerGrant(EUpdateSource::WatchAdReward, EItemType::Diamond,
                                               static_cast<int32_t>(diamonds), true);
}
