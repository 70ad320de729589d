/*
 * Reads the asking player's own 118 bytes, then thirty entries of 84. The map number comes last,
 * so it is known after the entries have been read.
 */
#include "net/messages/G2C_TopList.h"

int32_t G2C_TopList::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    Raw_SetBytes(data, p, mUserId);
    m_SPId = Raw_SetBytes_UInt(data, p);
    mRank = Raw_SetBytes_UInt(data, p);
    Raw_SetBytes(data, p, mMobile);
    Raw_SetBytes(data, p, mName);
    mScore = Raw_SetBytes_UInt(data, p);
    for (RankInfoUnit& unit : mTopList) unit.Raw_SetBytes(data, p);
    mMapId = Raw_SetBytes_UInt(data, p);
    return Finish(p);
}
