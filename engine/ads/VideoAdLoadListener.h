#pragma once

#include <string>

#include "engine/ads/VideoAdTypes.h"

namespace engine {

/// Hears whether a placement's load brought an ad.
class VideoAdLoadListener {
public:
    virtual ~VideoAdLoadListener() = default;
    /// The placement holds an ad to show.
    virtual void OnAdLoaded(const std::string& placementId) = 0;
    /// The placement holds none.
    virtual void OnAdFailedToLoad(const std::string& placementId, VideoAdLoadError error,
                                  const std::string& message) = 0;
};

}  // namespace engine
