/*
 * Reads one entry of 42, 34, 4 and 4 bytes, with the score before the rank.
 */
#include "net/messages/RankInfoUnit.h"

int32_t RankInfoUnit::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    Raw_SetBytes(data, p, mUserId);
    Raw_SetBytes(data, p, mName);
    mScore = Raw_SetBytes_UInt(data, p);
    mRanking = Raw_SetBytes_UInt(data, p);
    return Finish(p);
}
