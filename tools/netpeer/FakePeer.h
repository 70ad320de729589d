#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "netpeer/WireReader.h"
#include "netpeer/WireWriter.h"

namespace netpeer {

/// A scripted server on 127.0.0.1 for loopback tests of the network client. It accepts on its own thread,
/// numbers its connections from 1, cuts the frames it receives with its own codec, records them in order and
/// hands each to the test's handler, which answers through the connection.
class FakePeer {
public:
    /// What happens to an accepted connection.
    enum class AcceptMode {
        Normal,
        /// Closed as soon as it is accepted.
        CloseAtOnce,
        /// Accepted and never read.
        NeverRead,
        /// A 4 KiB receive buffer read a little at a time.
        SlowReader,
        /// Never accepted: the backlog is full, so connects hang.
        NeverAccept,
    };

    struct Options {
        /// 0 picks a free port.
        uint16_t port = 0;
        AcceptMode accept = AcceptMode::Normal;
        uint8_t mask = 0x5A;
        /// Keep every received frame for Frames and WaitFor; a long-running server turns it off.
        bool record = true;
    };

    /// One accepted connection; its calls may come from any thread.
    class Connection {
    public:
        /// The connection's number, from 1 in accept order.
        uint32_t Number() const { return mNumber; }
        /// Writes one frame.
        void Send(const Frame& frame);
        /// Writes the bytes as they are.
        void SendRaw(std::span<const uint8_t> bytes);
        /// Writes the bytes in pieces cut at the offsets, pausing between them.
        void SendCut(std::span<const uint8_t> bytes, const std::vector<size_t>& offsets, std::chrono::milliseconds pause);
        /// Writes several frames in one write.
        void SendFrames(const std::vector<Frame>& frames);
        /// Closes the connection.
        void Close();
        /// Writes half of the frame, then closes.
        void CloseMidFrame(const Frame& frame);
        /// Stops reading: the peer's writes pile up in the kernel.
        void StopReading() { mStopReading = true; }
        /// The frame bytes with the peer's mask.
        std::vector<uint8_t> Bytes(const Frame& frame) const { return WireWriter::FrameBytes(frame, mMask); }

    private:
        friend class FakePeer;
        void WriteAll(std::span<const uint8_t> bytes);
        /// Closes the descriptor; later writes do nothing.
        void Release();

        int mFd = -1;
        uint32_t mNumber = 0;
        uint8_t mMask = 0x5A;
        std::mutex mWriteMutex;
        std::atomic<bool> mStopReading{false};
        std::atomic<bool> mClosed{false};
    };

    /// Called on the connection's reader thread for each frame received.
    using Handler = std::function<void(Connection& connection, const Frame& frame)>;

    /// A frame as recorded, with the number of the connection it came on.
    struct Received {
        uint32_t connection = 0;
        Frame frame;
    };

    FakePeer() : FakePeer(Options()) {}
    explicit FakePeer(Options options);
    ~FakePeer();
    FakePeer(const FakePeer&) = delete;
    FakePeer& operator=(const FakePeer&) = delete;

    /// The port it listens on.
    uint16_t Port() const { return mPort; }
    /// Sets the handler of received frames (before the client connects).
    void SetHandler(Handler handler);
    /// Every frame received so far, in order.
    std::vector<Received> Frames() const;
    /// Waits until at least count frames arrived; false at the time-out.
    bool WaitFor(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    /// Waits for the connection with that number; none at the time-out.
    Connection* WaitForConnection(uint32_t number, std::chrono::milliseconds timeout = std::chrono::seconds(5));
    /// Bytes read so far over all connections.
    size_t BytesRead() const { return mBytesRead; }

    /// A loopback port where nothing listens (connects there are refused).
    static uint16_t UnusedPort();
    /// The game's own server ports on this machine (the directory, the local server's game server, the ad
    /// directory): a headless run of the game in a parallel test may knock there, and `make play` serves
    /// there, so a free port picked for a test is never one of them.
    static bool IsGamePort(uint16_t port) { return port == 35110 || port == 35111 || port == 13801; }

private:
    void AcceptLoop();
    void ReadLoop(Connection* connection, bool slow);

    Options mOptions;
    int mListenFd = -1;
    std::vector<int> mFillers;
    uint16_t mPort = 0;
    std::atomic<bool> mStopping{false};
    std::thread mAcceptThread;
    mutable std::mutex mMutex;
    mutable std::condition_variable mChanged;
    Handler mHandler;
    std::list<Connection> mConnections;
    std::vector<std::thread> mReaders;
    std::vector<Received> mFrames;
    std::atomic<size_t> mBytesRead{0};
};

}  // namespace netpeer
