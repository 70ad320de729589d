/*
 * Reads one 4-byte integer, m_Seq, as the whole body.
 */
#include "net/messages/S2C_RTT.h"

int32_t S2C_RTT::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    m_Seq = Raw_SetBytes_Int(data, p);
    return Finish(p);
}
