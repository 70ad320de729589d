#pragma once

#include <vector>

#include "net/RawNetData.h"
#include "net/messages/ActivityInfo.h"

/// The reply to 5005: the server's activity list.
class G2C_GetActivityListNew : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// In the order received; empty for a count of 0 or less.
    std::vector<ActivityInfo> m_ActivityList;
};
