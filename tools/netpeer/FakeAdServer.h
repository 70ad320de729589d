#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "netpeer/AdWire.h"
#include "netpeer/FakePeer.h"
#include "netpeer/HttpResponder.h"

namespace netpeer {

/// A scripted ad server on a FakePeer: 6501 is answered under 6501 with the scripted installation id and
/// list; 6502 is never answered. Every 6501 and 6502 is recorded, also those that reach it through a
/// directory connection it was handed. The ad files are served by its HTTP responder.
class FakeAdServer {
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
        /// The installation id of the reply; 0 answers with the request's own id.
        uint64_t instanceId = 0;
        std::vector<AdWire::Ad> ads;
    };
    /// One request as it came.
    struct Request {
        uint32_t msgId = 0;
        uint32_t playerId = 0;
        /// The request read as 6501 (for 6502 only its first three fields).
        AdWire::AdsRequest ads;
        /// Read as 6502; zeros for 6501.
        AdWire::StatusUpload status;
        /// The payload held exactly its record.
        bool wellFormed = false;
    };

    explicit FakeAdServer(FakePeer::Options options = {});

    uint16_t Port() const { return mPeer.Port(); }
    FakePeer& Peer() { return mPeer; }
    HttpResponder& Http() { return mHttp; }
    void SetScript(Script script);
    /// Serves the body at the path and gives its address.
    std::string ServeFile(const std::string& path, const std::string& body, HttpResponder::Mode mode = HttpResponder::Mode::Normal);
    /// Every 6501 and 6502 so far, in order.
    std::vector<Request> Requests() const;
    /// Those of one id.
    std::vector<Request> Requests(uint32_t msgId) const;
    /// Serves one frame that came on a connection (its own or one a directory handed over).
    void Serve(FakePeer::Connection& connection, const Frame& frame);

private:
    mutable std::mutex mMutex;
    Script mScript;
    std::vector<Request> mRequests;
    HttpResponder mHttp;
    /// Last, so its threads end before the state they read goes.
    FakePeer mPeer;
};

}  // namespace netpeer
