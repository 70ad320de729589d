#pragma once

#include <string>

#include "engine/ads/AdMobTypes.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// One AdMob interstitial unit: load an ad into it, show it, hear its events (raised from the frame pump).
class AdMobInterstitialAd {
public:
    virtual ~AdMobInterstitialAd() = default;

    UiEvent<> OnAdLoaded;
    UiEvent<const AdMobError&> OnAdFailedToLoad;
    /// The ad covers the screen.
    UiEvent<> OnAdOpening;
    /// The ad left the screen.
    UiEvent<> OnAdClosed;
    UiEvent<const AdMobError&> OnAdFailedToShow;

    virtual const std::string& AdUnitId() const = 0;
    /// Fetch an ad into this unit.
    virtual void LoadAd(const AdMobRequest& request) = 0;
    /// Whether an ad is loaded and not yet shown.
    virtual bool IsLoaded() const = 0;
    /// Show the loaded ad.
    virtual void Show() = 0;
    /// Give the unit up: no more events.
    virtual void Destroy() = 0;
};

}  // namespace engine
