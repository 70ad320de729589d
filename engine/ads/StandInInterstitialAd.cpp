#include "engine/ads/StandInInterstitialAd.h"

#include "engine/ads/AdStandIn.h"
#include "engine/ads/StandInAdMob.h"

namespace engine {

StandInInterstitialAd::StandInInterstitialAd(AdStandIn& standIn, std::string adUnitId)
    : mStandIn(standIn), mUnit(standIn, std::move(adUnitId), this) {}

StandInInterstitialAd::~StandInInterstitialAd() { mUnit.Destroy(); }

void StandInInterstitialAd::LoadAd(const AdMobRequest&) {
    mUnit.Load([this] { OnAdLoaded.Invoke(); }, [this](const AdMobError& error) { OnAdFailedToLoad.Invoke(error); });
}

void StandInInterstitialAd::Show() {
    if (mUnit.Destroyed()) return;
    auto behaviour = mUnit.TakeLoaded();
    if (!behaviour) {
        mStandIn.Schedule(0.0f, this, [this] { OnAdFailedToShow.Invoke({StandInAdMobUnit::NOT_READY, "The ad is not ready."}); });
        return;
    }
    AdStandIn::ShowRequest request;
    request.network = StandInAdMob::NAME;
    request.kind = "interstitial";
    request.id = mUnit.Id();
    request.behaviour = *behaviour;
    request.owner = this;
    request.onOpen = [this] { OnAdOpening.Invoke(); };
    request.onFail = [this](const std::string& message) { OnAdFailedToShow.Invoke({0, message}); };
    request.onEnd = [this](const AdStandIn::ShowEnd&) { OnAdClosed.Invoke(); };
    mStandIn.BeginShow(std::move(request));
}

}  // namespace engine
