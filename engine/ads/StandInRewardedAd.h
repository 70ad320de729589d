#pragma once

#include "engine/ads/AdMobRewardedAd.h"
#include "engine/ads/StandInAdMobUnit.h"

namespace engine {

/// An AdMob rewarded unit of the stand-in. A watched ad pays 1 "coins" and closes, in the order its behaviour
/// names; skipped or closed early it closes without the reward.
class StandInRewardedAd : public AdMobRewardedAd {
public:
    StandInRewardedAd(AdStandIn& standIn, std::string adUnitId);
    ~StandInRewardedAd() override;

    const std::string& AdUnitId() const override { return mUnit.Id(); }
    void LoadAd(const AdMobRequest& request) override;
    bool IsLoaded() const override { return mUnit.Loaded(); }
    void Show() override;
    void Destroy() override { mUnit.Destroy(); }

private:
    StandInAdMobUnit mUnit;
};

}  // namespace engine
