/*
 * Reads the address reply in wire order and turns the four octets into dotted text.
 */
#include "ads/A2C_GetServerAddr.h"

int32_t A2C_GetServerAddr::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    Raw_SetBytes(data, p, m_IP);
    m_Port = Raw_SetBytes_UShort(data, p);
    // Any nonzero byte counts as true.
    m_IsThisConnect = Raw_SetBytes_Byte(data, p) != 0;
    Raw_SetBytes_Str16(data, p, m_Host);
    Raw_SetBytes_Str16(data, p, m_IPv6);
    return Finish(p);
}

std::string A2C_GetServerAddr::GetIPText() const
{
    // to_string widens each octet to int, so it prints a number and not a character.
    return std::to_string(m_IP[0]) + "." + std::to_string(m_IP[1]) + "." + std::to_string(m_IP[2]) + "." +
           std::to_string(m_IP[3]);
}
