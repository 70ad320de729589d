/*
 * Reads three parallel lists of 32 bytes, where one index describes one prize, then the price.
 */
#include "net/messages/G2C_GetLuckyChestList.h"

int32_t G2C_GetLuckyChestList::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    Raw_SetBytes(data, p, mItemIdList);
    Raw_SetBytes(data, p, mItemCntList);
    Raw_SetBytes(data, p, mProList);
    mCostCoin = Raw_SetBytes_UInt(data, p);
    return Finish(p);
}
