/*
 * Gives access to the one shared client record through Singleton.
 */
#include "net/NetClientInfo.h"

#include "foundation/Singleton.h"

NetClientInfo& NetClientInfo::instance() { return Singleton<NetClientInfo>::Instance(); }
