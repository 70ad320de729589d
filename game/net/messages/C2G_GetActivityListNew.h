#pragma once

#include "net/messages/ClientVersionRecord.h"

/// The request 5005 of the start-up exchange, 9 bytes: the sales platform, the start-up language (1 to 3) and
/// the version code of the build.
class C2G_GetActivityListNew : public ClientVersionRecord {
public:
    C2G_GetActivityListNew();
};
