#pragma once

#include "engine/ads/AdMob.h"

namespace engine {

class AdStandIn;

/// AdMob as the desktop stand-in serves it: it starts one frame after Initialize, and its units load by
/// their behaviour and show under the test-ad overlay.
class StandInAdMob : public AdMob {
public:
    /// The network's name on the overlay.
    static constexpr const char* NAME = "AdMob";

    explicit StandInAdMob(AdStandIn& standIn) : mStandIn(standIn) {}

    void Initialize(std::function<void()> done) override;
    std::shared_ptr<AdMobRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    std::shared_ptr<AdMobInterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::shared_ptr<AdMobBannerView> CreateBannerView(const std::string& adUnitId, AdMobAdSize size,
                                                      AdMobAdPosition position) override;
    /// Whether Initialize was called.
    bool IsInitialized() const { return mInitialized; }

private:
    AdStandIn& mStandIn;
    bool mInitialized = false;
};

}  // namespace engine
