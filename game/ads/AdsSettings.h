#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ads/AdStandInConfig.h"

/// The advertising settings: the ids at both ad networks, how the desktop stand-ins of the networks serve
/// (per id), the video card's default length, the download limit, the installed packages and where the own
/// ad service is. Filled from the game's settings at start-up; the defaults serve the stand-ins and a local
/// server on this machine.
class AdsSettings {
public:
    static AdsSettings& instance();

    /// Hand the stand-in behaviour to the current runtime's ad stand-in and the media settings to the engine.
    void ApplyToEngine() const;

    /// The game's id at the video ad network and its two placements.
    std::string mVidnetGameId = "standin-game";
    std::string mVidnetRewardedPlacement = "rewardedVideo";
    std::string mVidnetInterstitialPlacement = "interstitialVideo";
    /// The AdMob unit ids; an empty interstitial unit means no AdMob interstitial.
    std::string mAdmobRewardedUnit = "standin-admob-rewarded";
    std::string mAdmobInterstitialUnit = "standin-admob-interstitial";
    std::string mAdmobBannerUnit;
    /// How the stand-ins answer, per placement or unit id.
    engine::AdStandInConfig mStandIn;
    /// Seconds of a video file that names no length.
    float mVideoDefaultLength = 10.0f;
    /// The largest video download, in bytes.
    int64_t mDownloadMaxBytes = 64ll * 1024 * 1024;
    /// Package names that count as installed on the device.
    std::vector<std::string> mInstalledPackages;
    /// The own ad service: the directory's host name, its built-in address and its port, and the game's id there.
    std::string mDirHost = "localhost";
    std::string mDirAddr = "127.0.0.1";
    int32_t mDirPort = 13801;
    int32_t mKivoGameId = 1;
    /// The picture the image-ad test routine loads; empty for none.
    std::string mTestImageUrl;
};
