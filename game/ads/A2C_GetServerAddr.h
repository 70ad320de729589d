#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/RawNetData.h"

/// The ad directory's reply to 6503: where the ad server is, and whether this connection goes on as the
/// ad-server connection.
class A2C_GetServerAddr : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// The four octets as "a.b.c.d".
    std::string GetIPText() const;

    /// The ad server's IPv4 address, first octet first.
    std::array<uint8_t, 4> m_IP{};
    uint16_t m_Port = 0;
    /// The directory connection now serves as the ad-server connection.
    bool m_IsThisConnect = false;
    /// The ad server's host name and IPv6 address as text; empty when absent.
    std::string m_Host;
    std::string m_IPv6;
};
