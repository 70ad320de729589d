#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "netpeer/FakePeer.h"

namespace netpeer {

class FakeGameServer;

/// A scripted directory server on a FakePeer: 5001 is answered under 5001 with the request's player id, the
/// scripted result code, the game server's address and port, whether this connection goes on as the
/// game-server connection, and the texts "localhost", "::1" and "" unless scripted otherwise. A connection
/// it gave away serves as the game server from then on.
class FakeDirectory {
public:
    enum class Mode {
        Answer,
        /// Records and never answers.
        Silent,
        /// Closes the connection on its first frame.
        Close,
        /// Keeps the requests until AnswerHeld.
        Hold,
    };
    struct Script {
        Mode mode = Mode::Answer;
        /// MSG_CODE: 0 success, 1 an upgrade is needed, 2 one is suggested.
        int32_t result = 0;
        std::array<uint8_t, 4> ip{127, 0, 0, 1};
        /// 0: the game server's port.
        uint16_t gsPort = 0;
        bool isThisConnect = false;
        std::string host = "localhost";
        std::string ipv6 = "::1";
        std::string upgradeUrl;
    };

    /// A directory that hands the game server's port out and its frames over; none for a directory alone.
    explicit FakeDirectory(FakeGameServer* gameServer = nullptr, FakePeer::Options options = {});

    uint16_t Port() const { return mPeer.Port(); }
    FakePeer& Peer() { return mPeer; }
    void SetScript(Script script);
    /// Answers the requests kept in Hold mode, by the script in force now.
    void AnswerHeld();

private:
    void Serve(FakePeer::Connection& connection, const Frame& frame);
    void Answer(FakePeer::Connection& connection, const Frame& request, const Script& script);

    FakeGameServer* mGameServer = nullptr;
    std::mutex mMutex;
    Script mScript;
    std::vector<std::pair<FakePeer::Connection*, Frame>> mHeld;
    /// Numbers of the connections that became game-server connections.
    std::set<uint32_t> mGivenAway;
    /// Last, so its threads end before the state they read goes.
    FakePeer mPeer;
};

}  // namespace netpeer
