/*
 * Decides for each request whether the directory or the game server answers it. The set of
 * handed-over connections is the only state: a 5001 reply adds to it when mThisConnect is set, and
 * closing removes.
 */
#include "localserver/DirectoryService.h"

#include <string>

namespace localserver {

DirectoryService::DirectoryService(uint16_t gamePort, bool thisConnect, LocalService& gameServer)
    : mGamePort(gamePort), mThisConnect(thisConnect), mGameServer(gameServer)
{
}

LocalService::Answer DirectoryService::Serve(uint32_t connection, const netpeer::Frame& request)
{
    // Tested before the message id, so even a second 5001 on such a connection goes to the game
    // server.
    if (mHandedOver.count(connection)) return mGameServer.Serve(connection, request);
    const std::string from = " from player " + std::to_string(request.playerId);
    if (request.msgId != 5001) return {std::nullopt, std::to_string(request.msgId) + from + ": not a directory request, no answer"};
    netpeer::Frame reply{request.msgId, request.playerId, 0, {}};
    netpeer::WireWriter out;
    out.U8(127).U8(0).U8(0).U8(1).U16(mGamePort).U8(mThisConnect ? 1 : 0).Str16("localhost").Str16("").Str16("");
    reply.payload = out.Take();
    if (mThisConnect) mHandedOver.insert(connection);
    return {std::move(reply), "5001 game-server address" + from + ": 127.0.0.1:" + std::to_string(mGamePort) +
                                  (mThisConnect ? ", on this connection" : "")};
}

void DirectoryService::Closed(uint32_t connection)
{
    // A later connection with the same number starts at the directory again.
    mHandedOver.erase(connection);
}

}  // namespace localserver
