/*
 * Fills the request from the device id and the sales platform when it is built, then hands its
 * fields to a visitor, whose order of calls fixes the layout: 42, 4 and 4 bytes.
 */
#include "net/messages/EndlessMapRequest.h"

#include "foundation/Common.h"
#include "foundation/StringEx.h"
#include "net/NetClientInfo.h"

EndlessMapRequest::EndlessMapRequest(uint32_t mapId) : mMapId(mapId)
{
    SetIMEI(KivoUtility::Common::GetIMEICode());
    m_SPId = static_cast<uint32_t>(NetClientInfo::instance().mSpId);
}

void EndlessMapRequest::Fields(NetFieldVisitor& visitor)
{
    visitor(mUserId);
    visitor(m_SPId);
    visitor(mMapId);
}

void EndlessMapRequest::SetIMEI(const std::string& text) { KivoUtility::StringEx::ToUTF8Byte(text, mUserId); }
