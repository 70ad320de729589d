/*
 * Reads the 54 bytes of ids and type, the 52-byte name, then five item ids followed by their five
 * counts.
 */
#include "net/messages/G2C_GetEndlessAward.h"

int32_t G2C_GetEndlessAward::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    Raw_SetBytes(data, p, mUserId);
    m_SPId = Raw_SetBytes_UInt(data, p);
    mMapId = Raw_SetBytes_UInt(data, p);
    mAwardType = Raw_SetBytes_UInt(data, p);
    Raw_SetBytes(data, p, mAwardName);
    Raw_SetBytes(data, p, mItemIdList);
    Raw_SetBytes(data, p, mItemCntList);
    return Finish(p);
}
