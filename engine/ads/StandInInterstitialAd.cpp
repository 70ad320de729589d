/*
 * Turns the shared unit's callbacks into the interstitial's events.
 */
#include "engine/ads/StandInInterstitialAd.h"

namespace engine {

StandInInterstitialAd::StandInInterstitialAd(AdStandIn& standIn, std::string adUnitId)
    : mUnit(standIn, std::move(adUnitId), this) {}

// The callbacks given to the unit capture this, so they must be dropped before the object goes.
StandInInterstitialAd::~StandInInterstitialAd() { mUnit.Destroy(); }

void StandInInterstitialAd::LoadAd(const AdMobRequest&) {
    mUnit.Load([this] { OnAdLoaded.Invoke(); }, [this](const AdMobError& error) { OnAdFailedToLoad.Invoke(error); });
}

void StandInInterstitialAd::Show() {
    // The watched flag is ignored: a skipped ad raises OnAdClosed just like a finished one.
    mUnit.Show(
        "interstitial", [this] { OnAdOpening.Invoke(); }, [this](const AdMobError& error) { OnAdFailedToShow.Invoke(error); },
        [this](bool, const AdStandInBehaviour&) { OnAdClosed.Invoke(); });
}

}  // namespace engine
