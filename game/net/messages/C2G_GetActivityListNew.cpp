#include "net/messages/C2G_GetActivityListNew.h"

#include "net/NetClientInfo.h"

C2G_GetActivityListNew::C2G_GetActivityListNew()
{
    const NetClientInfo& info = NetClientInfo::instance();
    m_SpId = info.mSpId;
    m_Lang = info.mLanguage;
    m_VersionCode = info.mVersionCode;
}

void C2G_GetActivityListNew::Fields(NetFieldVisitor& visitor)
{
    visitor(m_SpId);
    visitor(m_Lang);
    visitor(m_VersionCode);
}
