/*
 * Passes one cursor through the units, so each starts where the previous one ended.
 */
#include "net/messages/G2C_GetActivityList.h"

int32_t G2C_GetActivityList::SetBytes(std::span<const uint8_t> data, int32_t start)
{
    SetBytesParam p(start);
    for (ActivityUnit& unit : mActivityInfo) unit.Raw_SetBytes(data, p);
    return Finish(p);
}
