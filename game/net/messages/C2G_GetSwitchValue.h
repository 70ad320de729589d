#pragma once

#include "net/messages/ClientVersionRecord.h"

/// The request 5002 to the game server for the player id and the feature switches, 9 bytes: the sales
/// platform, language byte 0 and the version code.
class C2G_GetSwitchValue : public ClientVersionRecord {
public:
    C2G_GetSwitchValue() : ClientVersionRecord(0) {}
};
