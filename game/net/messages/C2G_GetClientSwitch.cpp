/*
 * Copies the switch set at construction; packing uses that copy.
 */
#include "net/messages/C2G_GetClientSwitch.h"

#include "data/config/SysParamMgr.h"

C2G_GetClientSwitch::C2G_GetClientSwitch() : mSwitchId(SysParamMgr::instance().pSwitchId()) {}
