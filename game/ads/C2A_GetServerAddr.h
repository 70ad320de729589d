#pragma once

#include <cstdint>

#include "net/NetData.h"

/// The request 6503 to the ad directory, 13 bytes: the sales platform, language 0, the game's id at the ad
/// service and version code 0.
class C2A_GetServerAddr : public NetData {
public:
    /// The sales platform and game id that KivoAds was initialised with (0 without it).
    C2A_GetServerAddr();
    void Fields(NetFieldVisitor& visitor) override;

    int32_t m_SpId = 0;
    uint8_t m_Lang = 0;
    int32_t m_GameId = 0;
    int32_t m_VersionCode = 0;
};
