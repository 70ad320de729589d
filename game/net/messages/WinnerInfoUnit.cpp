/*
 * Reads one entry of 4, 34, 42, 4 and 4 bytes; here the name comes before the user id.
 */
#include "net/messages/WinnerInfoUnit.h"

int32_t WinnerInfoUnit::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    mRanking = Raw_SetBytes_UInt(data, p);
    Raw_SetBytes(data, p, mName);
    Raw_SetBytes(data, p, mUserId);
    mScore = Raw_SetBytes_UInt(data, p);
    mIfGetAward = Raw_SetBytes_UInt(data, p);
    return Finish(p);
}
