/*
 * Reads the switch bits, a counted number list and six strings of varying length. A field's
 * position depends on the lengths before it, so unused strings are read too.
 */
#include "net/messages/G2C_GetSwitchValue.h"

int32_t G2C_GetSwitchValue::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    m_SwitchValueBools = Raw_SetBytes_UInt64(data, p);
    Raw_SetBytes_List16(data, p, m_SwitchValueNumbers);
    Raw_SetBytes_Str16(data, p, m_AdmobBanner);
    Raw_SetBytes_Str16(data, p, m_AdmobInterstitial);
    Raw_SetBytes_Str16(data, p, m_AdmobRewarded);
    Raw_SetBytes_Str16(data, p, m_AdmobNative);
    Raw_SetBytes_Str16(data, p, m_VidnetAds);
    Raw_SetBytes_Str16(data, p, m_AudienceNetworkInterstitial);
    return Finish(p);
}
