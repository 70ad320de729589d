#pragma once

#include <array>
#include <cstdint>

#include "net/RawNetData.h"

/// The online-award chain (reply 10015), 240 bytes: twenty awards with their waits. The online awards keep
/// one as their table; nothing decodes it from the wire.
class G2C_GetOnlineAwardList : public RawNetData {
public:
    static constexpr size_t mList_SIZE = 20;

    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    std::array<uint32_t, mList_SIZE> mItemIdList{};
    std::array<int32_t, mList_SIZE> mItemCntList{};
    /// Seconds.
    std::array<int32_t, mList_SIZE> mTimeList{};
};
