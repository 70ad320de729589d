#include "engine/ads/StandInAdMob.h"

#include "engine/ads/AdStandIn.h"
#include "engine/ads/StandInBannerView.h"
#include "engine/ads/StandInInterstitialAd.h"
#include "engine/ads/StandInRewardedAd.h"

namespace engine {

void StandInAdMob::Initialize(std::function<void()> done) {
    // The flag is set at once, while done waits for the scheduled call; IsInitialized can
    // therefore be true before done has run.
    mInitialized = true;
    mStandIn.Schedule(0.0f, this, [done] {
        if (done) done();
    });
}

std::shared_ptr<AdMobRewardedAd> StandInAdMob::CreateRewardedAd(const std::string& adUnitId) {
    return std::make_shared<StandInRewardedAd>(mStandIn, adUnitId);
}

std::shared_ptr<AdMobInterstitialAd> StandInAdMob::CreateInterstitialAd(const std::string& adUnitId) {
    return std::make_shared<StandInInterstitialAd>(mStandIn, adUnitId);
}

// The size is ignored, since the overlay's strip has one fixed size; the position is passed on to
// the view.
std::shared_ptr<AdMobBannerView> StandInAdMob::CreateBannerView(const std::string& adUnitId, AdMobAdSize,
                                                                AdMobAdPosition position) {
    return std::make_shared<StandInBannerView>(mStandIn, adUnitId, position);
}

}  // namespace engine
