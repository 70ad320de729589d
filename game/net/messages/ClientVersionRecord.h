#pragma once

#include <cstdint>

#include "net/NetData.h"

/// The three fields several start-up requests begin with: the sales platform, a language byte and the
/// version code, from what the main object handed over (NetClientInfo).
class ClientVersionRecord : public NetData {
public:
    /// The platform and version of the build with that language byte.
    explicit ClientVersionRecord(uint8_t lang);
    void Fields(NetFieldVisitor& visitor) override;

    int32_t m_SpId = 0;
    uint8_t m_Lang = 0;
    int32_t m_VersionCode = 0;
};
