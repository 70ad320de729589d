/*
 * Keeps the test banner strip in step with two flags: mHasAd, set by a successful load, and
 * mHidden, set by Hide and cleared by Show. Each change goes through Refresh, so a banner hidden
 * before its load finishes stays down.
 */
#include "engine/ads/StandInBannerView.h"

#include "engine/ads/AdStandIn.h"

namespace engine {

StandInBannerView::StandInBannerView(AdStandIn& standIn, std::string adUnitId, AdMobAdPosition position)
    : mStandIn(standIn), mUnit(standIn, std::move(adUnitId), this), mPosition(position) {}

StandInBannerView::~StandInBannerView() { Destroy(); }

void StandInBannerView::LoadAd(const AdMobRequest&) {
    mUnit.Load(
        [this] {
            mHasAd = true;
            Refresh();
            OnAdLoaded.Invoke();
        },
        [this](const AdMobError& error) { OnAdFailedToLoad.Invoke(error); });
}

void StandInBannerView::Show() {
    mHidden = false;
    Refresh();
}

void StandInBannerView::Hide() {
    mHidden = true;
    Refresh();
}

void StandInBannerView::Destroy() {
    if (mUnit.Destroyed()) return;
    mHasAd = false;
    // Must come before mUnit.Destroy, because Refresh does nothing once the unit is destroyed and
    // the strip would stay up.
    Refresh();
    mUnit.Destroy();
}

void StandInBannerView::Refresh() {
    if (mUnit.Destroyed()) return;
    mStandIn.SetBanner(this, mUnit.Id(), mHasAd && !mHidden);
}

}  // namespace engine
