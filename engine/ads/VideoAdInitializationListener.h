#pragma once

#include <string>

#include "engine/ads/VideoAdTypes.h"

namespace engine {

/// Hears how the video ad network's start went.
class VideoAdInitializationListener {
public:
    virtual ~VideoAdInitializationListener() = default;
    /// The network is ready for loads.
    virtual void OnInitializationComplete() = 0;
    /// The network will serve no ads in this run.
    virtual void OnInitializationFailed(VideoAdInitializationError error, const std::string& message) = 0;
};

}  // namespace engine
