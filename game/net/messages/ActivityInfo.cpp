/*
 * Reads one activity entry in wire order; since lists and texts vary in length, the returned byte
 * count tells where the next entry starts.
 */
#include "net/messages/ActivityInfo.h"

int32_t ActivityInfo::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    m_Id = Raw_SetBytes_Int(data, p);
    m_Type = Raw_SetBytes_Int(data, p);
    m_Param = Raw_SetBytes_Int(data, p);
    m_BtnActionType = Raw_SetBytes_Byte(data, p);
    m_BtnAction = Raw_SetBytes_Byte(data, p);
    m_BeginTime = Raw_SetBytes_UInt64(data, p);
    m_EndTime = Raw_SetBytes_UInt64(data, p);
    Raw_SetBytes_List16(data, p, m_ItemType);
    // Carries its own count, so its length may differ from m_ItemType's.
    Raw_SetBytes_List16(data, p, m_ItemValue);
    Raw_SetBytes_Str16(data, p, m_Title);
    Raw_SetBytes_Str16(data, p, m_TitleTips);
    Raw_SetBytes_Str16(data, p, m_Content);
    return Finish(p);
}
