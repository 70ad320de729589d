#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// An AdMob failure: the network's code and its text.
struct AdMobError {
    int32_t code = 0;
    std::string message;
};

/// What a watched rewarded ad pays out, as the ad unit is configured.
struct AdMobReward {
    double amount = 0.0;
    std::string type;
};

/// What a load asks for; the default request asks for nothing special.
struct AdMobRequest {
    std::vector<std::string> keywords;
};

/// Banner sizes, in points.
enum class AdMobAdSize { Banner, LargeBanner, MediumRectangle };

/// Where a banner sits on the screen.
enum class AdMobAdPosition { Top, Bottom };

}  // namespace engine
