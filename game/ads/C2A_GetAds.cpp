/*
 * Takes the ids from KivoAds when built, so an instance id received later does not change this
 * request.
 */
#include "ads/C2A_GetAds.h"

#include "ads/KivoAds.h"

C2A_GetAds::C2A_GetAds()
{
    if (const KivoAds* ads = KivoAds::instance()) {
        m_SpId = ads->pSpId();
        m_GameId = ads->pGameId();
        m_InstanceId = ads->pInstanceId();
    }
}

void C2A_GetAds::Fields(NetFieldVisitor& visitor)
{
    visitor(m_SpId);
    visitor(m_GameId);
    visitor(m_InstanceId);
}
