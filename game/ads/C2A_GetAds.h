#pragma once

#include <cstdint>

#include "net/NetData.h"

/// The request 6501 to the ad server, 16 bytes: the sales platform, the game's id and this installation's
/// id at the ad service (0 before the service gave one).
class C2A_GetAds : public NetData {
public:
    /// The ids of KivoAds (0 without it).
    C2A_GetAds();
    void Fields(NetFieldVisitor& visitor) override;

    int32_t m_SpId = 0;
    int32_t m_GameId = 0;
    uint64_t m_InstanceId = 0;
};
