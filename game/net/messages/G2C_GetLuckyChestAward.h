#pragma once

#include <cstdint>

#include "net/RawNetData.h"

/// The lucky chest's draw (reply 10004), 12 bytes.
class G2C_GetLuckyChestAward : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    uint32_t mAwardItemId = 0;
    int32_t mAwardItemCnt = 0;
    /// The drawn prize's index, 0 to 7.
    int32_t mAwardItemIdx = 0;
};
