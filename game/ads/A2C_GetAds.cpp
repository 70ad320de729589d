/*
 * Reads the reply in wire order: the u64 id first, then the ads.
 */
#include "ads/A2C_GetAds.h"

int32_t A2C_GetAds::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    m_InstanceId = Raw_SetBytes_UInt64(data, p);
    Raw_SetBytes_List8(data, p, m_AdsList);
    return Finish(p);
}
