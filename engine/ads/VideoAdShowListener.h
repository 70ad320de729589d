#pragma once

#include <string>

#include "engine/ads/VideoAdTypes.h"

namespace engine {

/// Hears what happens to a placement being shown.
class VideoAdShowListener {
public:
    virtual ~VideoAdShowListener() = default;
    /// The ad could not be shown.
    virtual void OnShowFailure(const std::string& placementId, VideoAdShowError error, const std::string& message) = 0;
    /// The ad is on screen.
    virtual void OnShowStart(const std::string& placementId) = 0;
    /// The viewer tapped the ad.
    virtual void OnShowClick(const std::string& placementId) = 0;
    /// The ad left the screen.
    virtual void OnShowComplete(const std::string& placementId, VideoAdCompletionState state) = 0;
};

}  // namespace engine
