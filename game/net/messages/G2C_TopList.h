#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/StringEx.h"
#include "net/RawNetData.h"
#include "net/messages/RankInfoUnit.h"

/// The top list of an endless map (reply to 5012), 2642 bytes: the asking player's rank, name and best
/// score, then thirty entries in the order shown (those after the last have score 0).
class G2C_TopList : public RawNetData {
public:
    static constexpr size_t mTopList_SIZE = 30;

    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// The asking player's name.
    std::string GetName() const { return KivoUtility::StringEx::FromUnicodeByte(mName); }
    /// A mobile-number text; nothing reads it.
    std::string GetMobileNum() const { return KivoUtility::StringEx::FromUnicodeByte(mMobile); }

    std::array<uint8_t, 42> mUserId{};
    uint32_t m_SPId = 0;
    /// 0 when unranked.
    uint32_t mRank = 0;
    std::array<uint8_t, 30> mMobile{};
    std::array<uint8_t, 34> mName{};
    /// The asking player's best score on the server.
    uint32_t mScore = 0;
    std::array<RankInfoUnit, mTopList_SIZE> mTopList;
    /// The map number the list belongs to.
    uint32_t mMapId = 0;
};
