/*
 * A language change after construction does not reach this request.
 */
#include "net/messages/C2G_GetActivityListNew.h"

#include "net/NetClientInfo.h"

C2G_GetActivityListNew::C2G_GetActivityListNew() : ClientVersionRecord(NetClientInfo::instance().mLanguage) {}
