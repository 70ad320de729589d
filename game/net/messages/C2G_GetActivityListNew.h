#pragma once

#include <cstdint>

#include "net/NetData.h"

/// The request 5005 of the start-up exchange, 9 bytes: the sales platform, the start-up language (1 to 3) and
/// the version code of the build, as the main object holds them (NetClientInfo).
class C2G_GetActivityListNew : public NetData {
public:
    C2G_GetActivityListNew();
    void Fields(NetFieldVisitor& visitor) override;

    int32_t m_SpId = 0;
    uint8_t m_Lang = 0;
    int32_t m_VersionCode = 0;
};
