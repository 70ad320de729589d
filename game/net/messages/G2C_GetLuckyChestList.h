#pragma once

#include <array>
#include <cstdint>

#include "net/RawNetData.h"

/// The lucky chest's eight prizes with their weights and the draw's coin price (reply 10003), 100 bytes.
class G2C_GetLuckyChestList : public RawNetData {
public:
    static constexpr size_t mList_SIZE = 8;

    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    // Nothing calls them.
    const std::array<uint32_t, mList_SIZE>& GetItemIdList() const { return mItemIdList; }
    const std::array<int32_t, mList_SIZE>& GetItemCntList() const { return mItemCntList; }
    const std::array<int32_t, mList_SIZE>& GetProList() const { return mProList; }

    std::array<uint32_t, mList_SIZE> mItemIdList{};
    std::array<int32_t, mList_SIZE> mItemCntList{};
    /// The prizes' weights.
    std::array<int32_t, mList_SIZE> mProList{};
    uint32_t mCostCoin = 0;
};
