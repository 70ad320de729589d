#include "app/AppSysMsgDlgServices.h"

#include "meta/LogicCurrencySystem.h"

void AppSysMsgDlgServices::GrantAdReward(uint32_t diamonds) {
    LogicCurrencySystem::instance().InnerGrant(EUpdateSource::WatchAdReward, EItemType::Diamond,
                                               static_cast<int32_t>(diamonds), true);
}
