#pragma once

#include <cstdint>
#include <vector>

#include "ads/AdUnit.h"
#include "net/RawNetData.h"

/// The ad server's reply to 6501: this installation's id and the ads, 0 to 255, in the order received.
class A2C_GetAds : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// Possibly a new one.
    uint64_t m_InstanceId = 0;
    std::vector<AdUnit> m_AdsList;
};
