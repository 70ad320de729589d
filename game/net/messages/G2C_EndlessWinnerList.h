#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/Common.h"
#include "net/RawNetData.h"
#include "net/messages/WinnerInfoUnit.h"

/// The prize winners of an endless map (reply to 5013), 2694 bytes; after reading, the ranked entries stand
/// in ascending rank, then the unused ones.
class G2C_EndlessWinnerList : public RawNetData {
public:
    static constexpr size_t mWinnerList_SIZE = 30;

    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// The first entry whose user id is not empty and equals the device id; none without one.
    WinnerInfoUnit* GetMyWinnerUnit() { return GetMyWinnerUnit(KivoUtility::Common::GetIMEICode()); }
    /// The same for that device id.
    WinnerInfoUnit* GetMyWinnerUnit(const std::string& deviceId);
    /// Always the empty text; nothing calls it.
    std::string GetTipMsg() const { return {}; }

    std::array<uint8_t, 42> mUserId{};
    uint32_t m_SPId = 0;
    /// Nothing reads it.
    int32_t mListId = 0;
    uint32_t mMapId = 0;
    std::array<WinnerInfoUnit, mWinnerList_SIZE> mWinnerList;

private:
    /// For each entry, each later one is exchanged with it when ranked and either it is unranked or ranked
    /// lower; equal ranks stay.
    void SortByRank();
};
