#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>

#include "netpeer/FakePeer.h"

namespace netpeer {

class FakeAdServer;

/// A scripted ad directory on a FakePeer: 6503 is answered under 6503 with the ad server's address and port,
/// whether this connection goes on as the ad-server connection, a host name and an IPv6 text. A connection
/// it gave away is served by the ad server from then on. Every frame is recorded by its peer.
class FakeAdDirectory {
public:
    enum class Mode {
        Answer,
        /// Records and never answers.
        Silent,
        /// Closes the connection on its first frame.
        Close,
    };
    struct Script {
        Mode mode = Mode::Answer;
        std::array<uint8_t, 4> ip{127, 0, 0, 1};
        /// 0: the ad server's port.
        uint16_t port = 0;
        bool isThisConnect = false;
        std::string host = "localhost";
        std::string ipv6 = "::1";
    };

    /// A directory that hands the ad server's port out and its frames over; none for a directory alone.
    explicit FakeAdDirectory(FakeAdServer* adServer = nullptr, FakePeer::Options options = {});

    uint16_t Port() const { return mPeer.Port(); }
    FakePeer& Peer() { return mPeer; }
    void SetScript(Script script);

private:
    void Serve(FakePeer::Connection& connection, const Frame& frame);

    FakeAdServer* mAdServer = nullptr;
    std::mutex mMutex;
    Script mScript;
    /// Numbers of the connections that became ad-server connections.
    std::set<uint32_t> mGivenAway;
    /// Last, so its threads end before the state they read goes.
    FakePeer mPeer;
};

}  // namespace netpeer
