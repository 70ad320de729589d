/*
 * Decodes the winners through one cursor: 54 bytes of head fields, then thirty entries of 88. A
 * failed read is returned unsorted.
 */
#include "net/messages/G2C_EndlessWinnerList.h"

#include <utility>

int32_t G2C_EndlessWinnerList::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    Raw_SetBytes(data, p, mUserId);
    m_SPId = Raw_SetBytes_UInt(data, p);
    mListId = Raw_SetBytes_Int(data, p);
    mMapId = Raw_SetBytes_UInt(data, p);
    for (WinnerInfoUnit& unit : mWinnerList) unit.Raw_SetBytes(data, p);
    const int32_t read = Finish(p);
    if (read >= 0) SortByRank();
    return read;
}

void G2C_EndlessWinnerList::SortByRank()
{
    for (size_t i = 0; i < mWinnerList.size(); ++i) {
        for (size_t j = i + 1; j < mWinnerList.size(); ++j) {
            const uint32_t at = mWinnerList[i].mRanking;
            const uint32_t later = mWinnerList[j].mRanking;
            // Ranks 0, 3, 1 become 3, 0, 1, then 1, 0, 3 and finally 1, 3, 0.
            if (later != 0 && (at == 0 || later < at)) std::swap(mWinnerList[i], mWinnerList[j]);
        }
    }
}

WinnerInfoUnit* G2C_EndlessWinnerList::GetMyWinnerUnit(const std::string& deviceId)
{
    for (WinnerInfoUnit& unit : mWinnerList) {
        const std::string id = unit.GetIMEI();
        // The test for an empty id keeps an unused entry from matching an empty device id.
        if (!id.empty() && id == deviceId) return &unit;
    }
    return nullptr;
}
