#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/StringEx.h"
#include "net/RawNetData.h"

/// The prize of an endless map (reply to 5015), 146 bytes: its name and up to five goods, the list ending at
/// the first id 0. The head's result code says whether it was granted.
class G2C_GetEndlessAward : public RawNetData {
public:
    static constexpr size_t mItemList_SIZE = 5;

    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// The prize's display name.
    std::string GetAwardName() const { return KivoUtility::StringEx::FromUTF8Byte(mAwardName); }

    std::array<uint8_t, 42> mUserId{};
    uint32_t m_SPId = 0;
    uint32_t mMapId = 0;
    /// Nothing reads it.
    uint32_t mAwardType = 0;
    std::array<uint8_t, 52> mAwardName{};
    std::array<uint32_t, mItemList_SIZE> mItemIdList{};
    std::array<int32_t, mItemList_SIZE> mItemCntList{};
};
