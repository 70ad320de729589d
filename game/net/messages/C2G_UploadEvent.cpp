/*
 * Takes the player flag and platform at construction; the caller supplies the event name and
 * values before packing.
 */
#include "net/messages/C2G_UploadEvent.h"

#include "net/NetClientInfo.h"
#include "net/NetCodeMgr.h"

C2G_UploadEvent::C2G_UploadEvent()
{
    const NetCodeMgr* codes = NetCodeMgr::instance();
    // Without a NetCodeMgr the player counts as not new.
    m_IsNewbie = codes && codes->pIsNewbie() ? 1 : 0;
    m_SPId = NetClientInfo::instance().mSpId;
}

void C2G_UploadEvent::Fields(NetFieldVisitor& visitor)
{
    visitor(m_EventLen);
    visitor(m_Event);
    visitor(m_IsNewbie);
    visitor(m_Coin);
    visitor(m_Day);
    visitor(m_SPId);
    visitor(m_Value1);
    visitor(m_Value2);
    visitor(m_Value3);
}
