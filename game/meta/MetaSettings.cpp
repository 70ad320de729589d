/*
 * Gives access to the one shared settings object.
 */
#include "meta/MetaSettings.h"

#include "foundation/Singleton.h"

MetaSettings& MetaSettings::instance() { return Singleton<MetaSettings>::Instance(); }
