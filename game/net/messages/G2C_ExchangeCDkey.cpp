/*
 * Reads all five item ids before the five counts, so an item and its count share an index.
 */
#include "net/messages/G2C_ExchangeCDkey.h"

int32_t G2C_ExchangeCDkey::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    mCDKeyType = Raw_SetBytes_UInt(data, p);
    Raw_SetBytes(data, p, mKeyGiftName);
    Raw_SetBytes(data, p, mItemIdList);
    Raw_SetBytes(data, p, mItemCntList);
    return Finish(p);
}
