/*
 * Gives access to the process's single settings object, held by Singleton.
 */
#include "net/NetSettings.h"

#include "foundation/Singleton.h"

NetSettings& NetSettings::instance() { return Singleton<NetSettings>::Instance(); }
