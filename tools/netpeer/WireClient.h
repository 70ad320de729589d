#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "netpeer/WireWriter.h"

namespace netpeer {

/// A blocking loopback client for tests of a server: connects to 127.0.0.1, sends frames and reads the
/// frames that come back, with the codec of the peers.
class WireClient {
public:
    /// Connects at once; Connected tells whether it worked.
    explicit WireClient(uint16_t port, uint8_t mask = 0x5A);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    bool Connected() const { return mFd >= 0; }
    /// Writes one frame; false when the connection is gone.
    bool Send(const Frame& frame);
    /// Writes the bytes as they are; false when the connection is gone.
    bool SendRaw(std::span<const uint8_t> bytes);
    /// Waits for the server to close the connection, reading and dropping what comes meanwhile; false at the
    /// time-out.
    bool WaitClosed(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    /// The next frame, waiting at most the time-out; none at the time-out or when the server closed.
    std::optional<Frame> Receive(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    /// Sends and waits for the next frame.
    std::optional<Frame> Ask(const Frame& frame, std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    int mFd = -1;
    uint8_t mMask;
    std::vector<uint8_t> mStream;
};

}  // namespace netpeer
