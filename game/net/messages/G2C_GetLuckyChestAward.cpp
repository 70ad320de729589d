/*
 * Reads three 4-byte values in wire order: the item id, its count and its index.
 */
#include "net/messages/G2C_GetLuckyChestAward.h"

int32_t G2C_GetLuckyChestAward::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    mAwardItemId = Raw_SetBytes_UInt(data, p);
    mAwardItemCnt = Raw_SetBytes_Int(data, p);
    mAwardItemIdx = Raw_SetBytes_Int(data, p);
    return Finish(p);
}
