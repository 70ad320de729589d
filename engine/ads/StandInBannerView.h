#pragma once

#include "engine/ads/AdMobBannerView.h"
#include "engine/ads/StandInAdMobUnit.h"

namespace engine {

/// An AdMob banner of the stand-in: the test banner strip, up while loaded and not hidden.
class StandInBannerView : public AdMobBannerView {
public:
    StandInBannerView(AdStandIn& standIn, std::string adUnitId, AdMobAdPosition position);
    ~StandInBannerView() override;

    const std::string& AdUnitId() const override { return mUnit.Id(); }
    void LoadAd(const AdMobRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    AdMobAdPosition Position() const { return mPosition; }

private:
    void Refresh();

    AdStandIn& mStandIn;
    StandInAdMobUnit mUnit;
    AdMobAdPosition mPosition;
    bool mHasAd = false;
    bool mHidden = false;
};

}  // namespace engine
