#include "ads/C2A_GetServerAddr.h"

#include "ads/KivoAds.h"

// The ids are read once, at construction; language and version code are not set here and keep
// their defaults.
C2A_GetServerAddr::C2A_GetServerAddr()
{
    if (const KivoAds* ads = KivoAds::instance()) {
        m_SpId = ads->pSpId();
        m_GameId = ads->pGameId();
    }
}

void C2A_GetServerAddr::Fields(NetFieldVisitor& visitor)
{
    visitor(m_SpId);
    visitor(m_Lang);
    visitor(m_GameId);
    visitor(m_VersionCode);
}
