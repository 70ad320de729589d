#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/StringEx.h"
#include "net/RawNetData.h"

/// One prize winner, 88 bytes, rank first (unlike a leaderboard entry).
class WinnerInfoUnit : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    std::string GetName() const { return KivoUtility::StringEx::FromUnicodeByte(mName); }
    /// The winner's user id (a device id).
    std::string GetIMEI() const { return KivoUtility::StringEx::FromUTF8Byte(mUserId); }
    /// Whether the prize has been claimed.
    bool GetIfGetAward() const { return mIfGetAward != 0; }

    /// 0 for an unused entry.
    uint32_t mRanking = 0;
    std::array<uint8_t, 34> mName{};
    std::array<uint8_t, 42> mUserId{};
    uint32_t mScore = 0;
    uint32_t mIfGetAward = 0;
};
