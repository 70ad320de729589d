#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/RawNetData.h"

/// The game server's reply to 5002: the feature switches and the ad ids; the head carries the player id.
class G2C_GetSwitchValue : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// Bool switch t in bit t - 1.
    uint64_t m_SwitchValueBools = 0;
    /// Number switch t at index t - 1.
    std::vector<int32_t> m_SwitchValueNumbers;
    std::string m_AdmobBanner;
    std::string m_AdmobInterstitial;
    std::string m_AdmobRewarded;
    /// Not used.
    std::string m_AdmobNative;
    /// The game's id at the engine's ad network.
    std::string m_VidnetAds;
    /// Not used.
    std::string m_AudienceNetworkInterstitial;
};
