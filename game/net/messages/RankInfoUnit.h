#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/StringEx.h"
#include "net/RawNetData.h"

/// One leaderboard entry, 84 bytes, user id first.
class RankInfoUnit : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    std::string GetName() const { return KivoUtility::StringEx::FromUnicodeByte(mName); }
    /// The entry's user id (a device id).
    std::string GetIMEI() const { return KivoUtility::StringEx::FromUTF8Byte(mUserId); }

    std::array<uint8_t, 42> mUserId{};
    std::array<uint8_t, 34> mName{};
    uint32_t mScore = 0;
    /// 1 for the best.
    uint32_t mRanking = 0;
};
