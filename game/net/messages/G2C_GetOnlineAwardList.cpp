/*
 * Reads three parallel lists of 80 bytes; one index gives an award's item, count and wait.
 */
#include "net/messages/G2C_GetOnlineAwardList.h"

int32_t G2C_GetOnlineAwardList::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    Raw_SetBytes(data, p, mItemIdList);
    Raw_SetBytes(data, p, mItemCntList);
    Raw_SetBytes(data, p, mTimeList);
    return Finish(p);
}
