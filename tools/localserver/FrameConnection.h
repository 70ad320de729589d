#pragma once

#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "netpeer/WireWriter.h"

namespace localserver {

/// One accepted connection of the local server, on the socket's own strand: it cuts the frames it reads by
/// the game client's rules, hands each to the server, writes the replies in order and reads on once they are
/// out. A frame length below 4 or above 131,072, a head cut short, an idle spell, a frame that does not come
/// whole in time, a reply the client does not take, an error or Stop closes it; closing releases the socket
/// at once and the rest when the last pending completion has run.
class FrameConnection : public std::enable_shared_from_this<FrameConnection> {
public:
    /// How long a connection may wait.
    struct Timeouts {
        /// With no frame begun (and for a reply to be taken).
        std::chrono::milliseconds idle{30000};
        /// From a frame's first byte to its last.
        std::chrono::milliseconds wholeFrame{10000};
    };
    /// Serves one request; the reply to send, if any. Runs on the connection's strand.
    using Serve = std::function<std::optional<netpeer::Frame>(FrameConnection& connection, const netpeer::Frame& request)>;
    /// Told once, on the strand, when the connection closed: why, or empty when the client went away or the
    /// server stopped it.
    using Closed = std::function<void(FrameConnection& connection, const std::string& why)>;

    /// The socket must run on a strand of its own.
    FrameConnection(asio::ip::tcp::socket socket, uint32_t number, uint8_t mask, Timeouts timeouts, Serve serve, Closed closed);
    FrameConnection(const FrameConnection&) = delete;
    FrameConnection& operator=(const FrameConnection&) = delete;

    /// The connection's number on its port, from 1 in accept order.
    uint32_t Number() const { return mNumber; }
    /// Starts reading.
    void Start();
    /// Closes it from any thread.
    void Stop();

private:
    /// What the timer waits for: a frame to begin, a frame to end, a reply to be taken.
    enum class Wait { Idle, Frame, Reply };
    using Clock = std::chrono::steady_clock;

    void Read();
    void OnRead(const asio::error_code& error, size_t bytes);
    /// Serves the whole frames held while the replies waiting stay small, then writes them, or reads on when
    /// there are none.
    void Pump();
    void Write();
    void OnWritten(const asio::error_code& error);
    void Arm(Wait wait, Clock::time_point deadline);
    void Close(const std::string& why);

    asio::ip::tcp::socket mSocket;
    asio::steady_timer mTimer;
    uint32_t mNumber;
    uint8_t mMask;
    Timeouts mTimeouts;
    Serve mServe;
    Closed mClosed;
    /// Bytes read and not yet cut into frames.
    std::vector<uint8_t> mStream;
    /// When the first byte of the frame at the front of mStream came.
    Clock::time_point mFrameBegan;
    std::vector<uint8_t> mChunk;
    /// Replies waiting; the first is being written.
    std::deque<std::vector<uint8_t>> mOutbox;
    size_t mOutboxBytes = 0;
    /// Counts the timer's waits.
    uint64_t mArmed = 0;
    bool mDone = false;
};

}  // namespace localserver
