#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "net/RawNetData.h"

/// The directory's reply to 5001: where the game server is, and whether this connection goes on as the
/// game-server connection. The head's result code may ask for an upgrade.
class Dir2C_GetServerAddr : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// The four octets as "a.b.c.d".
    std::string GetIPText() const;

    /// The game server's IPv4 address, first octet first.
    std::array<uint8_t, 4> m_IP{};
    uint16_t m_Port = 0;
    /// The client keeps using this connection as its game-server connection.
    bool m_IsThisConnect = false;
    /// The game server's host name and IPv6 address (kept, not used for connecting) and an upgrade address
    /// (read, not used); each absent for a count of 0 or less.
    std::optional<std::string> m_Host;
    std::optional<std::string> m_IPv6;
    std::optional<std::string> m_UpgradeUrl;
};
