#pragma once

#include <string>

#include "engine/ads/AdMobTypes.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// One AdMob banner at an edge of the screen; it shows once an ad has loaded and until hidden.
class AdMobBannerView {
public:
    virtual ~AdMobBannerView() = default;

    UiEvent<> OnAdLoaded;
    UiEvent<const AdMobError&> OnAdFailedToLoad;

    virtual const std::string& AdUnitId() const = 0;
    /// Fetch an ad into the banner.
    virtual void LoadAd(const AdMobRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Remove the banner: no more events.
    virtual void Destroy() = 0;
};

}  // namespace engine
