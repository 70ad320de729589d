#pragma once

#include "engine/ads/AdMobInterstitialAd.h"
#include "engine/ads/StandInAdMobUnit.h"

namespace engine {

/// An AdMob interstitial unit of the stand-in: a shown ad opens and, watched or closed early, closes.
class StandInInterstitialAd : public AdMobInterstitialAd {
public:
    StandInInterstitialAd(AdStandIn& standIn, std::string adUnitId);
    ~StandInInterstitialAd() override;

    const std::string& AdUnitId() const override { return mUnit.Id(); }
    void LoadAd(const AdMobRequest& request) override;
    bool IsLoaded() const override { return mUnit.Loaded(); }
    void Show() override;
    void Destroy() override { mUnit.Destroy(); }

private:
    StandInAdMobUnit mUnit;
};

}  // namespace engine
