/*
 * Reads a counted list, so the body's length varies with its entries.
 */
#include "net/messages/G2C_GetActivityListNew.h"

int32_t G2C_GetActivityListNew::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    Raw_SetBytes_List16(data, p, m_ActivityList);
    return Finish(p);
}
