/*
 * Copies one ad's counts and the KivoAds ids when built, then visits them in message order. Counts
 * added to or cleared in the unit afterwards do not change this message.
 */
#include "ads/C2A_UploadAdsStatus.h"

#include "ads/AdStatusUnit.h"
#include "ads/KivoAds.h"

C2A_UploadAdsStatus::C2A_UploadAdsStatus(const AdStatusUnit& unit)
    : m_AdId(unit.m_Id), m_ShowCnt(unit.m_ShowCnt), m_ClickCnt(unit.m_ClickCnt)
{
    if (const KivoAds* ads = KivoAds::instance()) {
        m_SpId = ads->pSpId();
        m_GameId = ads->pGameId();
        m_InstanceId = ads->pInstanceId();
    }
}

void C2A_UploadAdsStatus::Fields(NetFieldVisitor& visitor)
{
    visitor(m_SpId);
    visitor(m_GameId);
    visitor(m_InstanceId);
    visitor(m_AdId);
    visitor(m_ShowCnt);
    visitor(m_ClickCnt);
}
