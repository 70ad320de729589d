/*
 * Reads address, port, link, dialog type and tip through one cursor: 4, 2, 512, 1 and 512 bytes.
 */
#include "net/messages/G2C_ServerInfo.h"

int32_t G2C_ServerInfo::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    Raw_SetBytes(data, p, mGSIp);
    mGSPort = Raw_SetBytes_UShort(data, p);
    Raw_SetBytes(data, p, mUrl);
    mOPType = Raw_SetBytes_Byte(data, p);
    Raw_SetBytes(data, p, mTipMsg);
    return Finish(p);
}
