#pragma once

#include <cstdint>
#include <set>

#include "localserver/LocalService.h"

namespace localserver {

/// The directory port: 5001 is answered with the local game server's address and port and whether the
/// client goes on with this connection as its game-server connection; a connection handed over so is served
/// by the game server from then on.
class DirectoryService : public LocalService {
public:
    DirectoryService(uint16_t gamePort, bool thisConnect, LocalService& gameServer);
    Answer Serve(uint32_t connection, const netpeer::Frame& request) override;
    void Closed(uint32_t connection) override;

private:
    uint16_t mGamePort;
    bool mThisConnect;
    LocalService& mGameServer;
    std::set<uint32_t> mHandedOver;
};

}  // namespace localserver
