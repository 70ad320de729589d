#pragma once

#include <cstdint>

#include "net/NetData.h"

struct AdStatusUnit;

/// The upload 6502 to the ad server, 28 bytes: the ids of C2A_GetAds, then one ad's id with its shows and
/// clicks since the last upload. No reply.
class C2A_UploadAdsStatus : public NetData {
public:
    /// The ids of KivoAds (0 without it) and the unit's counts since the last upload.
    explicit C2A_UploadAdsStatus(const AdStatusUnit& unit);
    void Fields(NetFieldVisitor& visitor) override;

    int32_t m_SpId = 0;
    int32_t m_GameId = 0;
    uint64_t m_InstanceId = 0;
    int32_t m_AdId = 0;
    int32_t m_ShowCnt = 0;
    int32_t m_ClickCnt = 0;
};
