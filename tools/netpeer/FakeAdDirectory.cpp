/*
 * Answers a client's request for the ad server's address and can turn the asking connection into
 * the ad-server connection itself. Frames arrive on the peer's threads while another thread may
 * replace the script, so mMutex guards mScript and mGivenAway, and Serve decides on a copy of the
 * script.
 */
#include "netpeer/FakeAdDirectory.h"

#include "netpeer/AdWire.h"
#include "netpeer/FakeAdServer.h"

namespace netpeer {

FakeAdDirectory::FakeAdDirectory(FakeAdServer* adServer, FakePeer::Options options) : mAdServer(adServer), mPeer(options)
{
    mPeer.SetHandler([this](FakePeer::Connection& connection, const Frame& frame) { Serve(connection, frame); });
}

void FakeAdDirectory::SetScript(Script script)
{
    std::lock_guard lock(mMutex);
    mScript = std::move(script);
}

void FakeAdDirectory::Serve(FakePeer::Connection& connection, const Frame& frame)
{
    Script script;
    {
        std::lock_guard lock(mMutex);
        // Checked before the script, so a Silent or Close set later no longer touches a connection
        // already given away. Without an ad server its frames are dropped.
        if (mGivenAway.count(connection.Number()) > 0) {
            if (mAdServer) mAdServer->Serve(connection, frame);
            return;
        }
        script = mScript;
    }
    if (script.mode == Mode::Silent || frame.msgId != AdWire::GET_SERVER_ADDR) return;
    if (script.mode == Mode::Close) {
        connection.Close();
        return;
    }
    Frame reply;
    reply.msgId = AdWire::GET_SERVER_ADDR;
    reply.playerId = frame.playerId;
    const uint16_t port = script.port != 0 ? script.port : mAdServer ? mAdServer->Port() : 0;
    reply.payload = AdWire::ServerAddrReply(script.ip, port, script.isThisConnect, script.host, script.ipv6);
    if (script.isThisConnect) {
        // Given away before the answer goes out, so the next request on it already meets the ad server.
        std::lock_guard lock(mMutex);
        mGivenAway.insert(connection.Number());
    }
    connection.Send(reply);
}

}  // namespace netpeer
