#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ads/AdMobTypes.h"

namespace engine {

class AdMobBannerView;
class AdMobInterstitialAd;
class AdMobRewardedAd;

/// The AdMob network: started once, then ad units are made by id. Every event comes later from the frame
/// pump, never inside the call that caused it.
class AdMob {
public:
    virtual ~AdMob() = default;

    /// The network in force: an installed one, else the desktop stand-in of the current runtime.
    static AdMob& Current();
    /// Use this network from now on; none goes back to the stand-in.
    static void Install(std::unique_ptr<AdMob> network);

    /// Start the network; done runs once it is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::shared_ptr<AdMobRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<AdMobInterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<AdMobBannerView> CreateBannerView(const std::string& adUnitId, AdMobAdSize size,
                                                              AdMobAdPosition position) = 0;
};

}  // namespace engine
