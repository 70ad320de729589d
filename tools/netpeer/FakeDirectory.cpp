/*
 * Answers 5001 with a game server's address, at once or, in Hold mode, when AnswerHeld is called.
 * Both ways end in Answer, which may give the connection away; from then on Serve passes its
 * frames straight to the game server. mMutex guards the script, the held requests and the
 * given-away numbers, since peer threads and the caller share them.
 */
#include "netpeer/FakeDirectory.h"

#include "netpeer/FakeGameServer.h"
#include "netpeer/WireWriter.h"

namespace netpeer {

FakeDirectory::FakeDirectory(FakeGameServer* gameServer, FakePeer::Options options)
    : mGameServer(gameServer), mPeer(options)
{
    mPeer.SetHandler([this](FakePeer::Connection& connection, const Frame& frame) { Serve(connection, frame); });
}

void FakeDirectory::SetScript(Script script)
{
    std::lock_guard lock(mMutex);
    mScript = std::move(script);
}

void FakeDirectory::AnswerHeld()
{
    std::vector<std::pair<FakePeer::Connection*, Frame>> held;
    Script script;
    {
        std::lock_guard lock(mMutex);
        // Swapped out so the answers go without the lock: Answer takes mMutex itself when it gives
        // a connection away. It also means a second call does not answer the same request twice.
        held.swap(mHeld);
        script = mScript;
    }
    for (auto& [connection, request] : held) Answer(*connection, request, script);
}

void FakeDirectory::Serve(FakePeer::Connection& connection, const Frame& frame)
{
    Script script;
    {
        std::lock_guard lock(mMutex);
        if (mGivenAway.count(connection.Number()) > 0) {
            if (mGameServer) mGameServer->Serve(connection, frame);
            return;
        }
        script = mScript;
        if (script.mode == Mode::Hold && frame.msgId == 5001) {
            // Only the address of the connection is stored, so the peer must keep that object in
            // place until AnswerHeld has run.
            mHeld.emplace_back(&connection, frame);
            return;
        }
    }
    if (script.mode == Mode::Silent || frame.msgId != 5001) return;
    if (script.mode == Mode::Close) {
        connection.Close();
        return;
    }
    Answer(connection, frame, script);
}

void FakeDirectory::Answer(FakePeer::Connection& connection, const Frame& request, const Script& script)
{
    Frame reply;
    reply.msgId = 5001;
    reply.playerId = request.playerId;
    reply.result = script.result;
    const uint16_t port = script.gsPort != 0 ? script.gsPort : mGameServer ? mGameServer->Port() : 0;
    WireWriter out;
    out.Bytes(script.ip).U16(port).U8(script.isThisConnect ? 1 : 0);
    out.Str16(script.host).Str16(script.ipv6).Str16(script.upgradeUrl);
    reply.payload = out.Take();
    if (script.isThisConnect) {
        // Given away before the answer goes out, so the next request on it already meets the game server.
        std::lock_guard lock(mMutex);
        mGivenAway.insert(connection.Number());
    }
    connection.Send(reply);
}

}  // namespace netpeer
