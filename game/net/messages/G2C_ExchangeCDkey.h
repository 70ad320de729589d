#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/StringEx.h"
#include "net/RawNetData.h"

/// What a redeem code gives (reply 10009), 96 bytes; the outcome is the head's result code.
class G2C_ExchangeCDkey : public RawNetData {
public:
    static constexpr size_t mItemList_SIZE = 5;

    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// Nothing calls it.
    uint32_t GetCDKeyType() const { return mCDKeyType; }
    std::string GetKeyGiftName() const { return KivoUtility::StringEx::FromUnicodeByte(mKeyGiftName); }

    uint32_t mCDKeyType = 0;
    std::array<uint8_t, 52> mKeyGiftName{};
    std::array<uint32_t, mItemList_SIZE> mItemIdList{};
    std::array<int32_t, mItemList_SIZE> mItemCntList{};
};
