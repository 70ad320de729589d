#pragma once

#include <array>

#include "net/RawNetData.h"
#include "net/messages/ActivityUnit.h"

/// The reply 10002 of the older activity list: twenty units back to back.
class G2C_GetActivityList : public RawNetData {
public:
    static constexpr int32_t mActivityInfo_SIZE = 20;

    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }
    /// The twenty units.
    const std::array<ActivityUnit, mActivityInfo_SIZE>& GetUnitList() const { return mActivityInfo; }

    std::array<ActivityUnit, mActivityInfo_SIZE> mActivityInfo;
};
