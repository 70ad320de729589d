#pragma once

#include "net/messages/ClientVersionRecord.h"

/// The request 5001 to the directory server, 9 bytes: the sales platform, language byte 0 and the version code.
class C2Dir_GetServerAddr : public ClientVersionRecord {
public:
    C2Dir_GetServerAddr() : ClientVersionRecord(0) {}
};
