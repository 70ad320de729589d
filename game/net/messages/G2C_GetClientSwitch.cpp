/*
 * Reads four 4-byte values, then fills the 50 switch bytes as one block; the order of reads is the
 * layout.
 */
#include "net/messages/G2C_GetClientSwitch.h"

int32_t G2C_GetClientSwitch::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    mSPId = Raw_SetBytes_UInt(data, p);
    mShowGiftPro = Raw_SetBytes_Int(data, p);
    mShowGiftMinMissionId = Raw_SetBytes_UInt(data, p);
    mShowGiftMaxMissionid = Raw_SetBytes_UInt(data, p);
    Raw_SetBytes(data, p, mSwitchList);
    return Finish(p);
}
