/*
 * Reads three 80-byte id fields and then the 400-byte reserved block through one cursor.
 */
#include "net/messages/G2C_GetAdsId.h"

int32_t G2C_GetAdsId::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    Raw_SetBytes(data, p, mGoogleAdmobUnitId);
    Raw_SetBytes(data, p, mVungleAdsId);
    Raw_SetBytes(data, p, mVidnetAdsGameId);
    Raw_SetBytes(data, p, mReserved);
    return Finish(p);
}
