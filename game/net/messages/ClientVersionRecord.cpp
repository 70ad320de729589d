/*
 * Copies platform and version at construction and takes the language from the caller; a derived
 * request packs its own fields after these.
 */
#include "net/messages/ClientVersionRecord.h"

#include "net/NetClientInfo.h"

ClientVersionRecord::ClientVersionRecord(uint8_t lang)
{
    const NetClientInfo& info = NetClientInfo::instance();
    m_SpId = info.mSpId;
    m_Lang = lang;
    m_VersionCode = info.mVersionCode;
}

void ClientVersionRecord::Fields(NetFieldVisitor& visitor)
{
    visitor(m_SpId);
    visitor(m_Lang);
    visitor(m_VersionCode);
}
