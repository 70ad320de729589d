/*
 * Runs a loopback TCP listener that records incoming frames and hands them to a handler. In the
 * modes that read, an accept thread starts one reader thread per connection, which cuts frames
 * from the byte stream, stores them under mMutex, wakes waiters and then calls the handler. Writes
 * to a connection are serialised by its own mWriteMutex. Teardown depends on order: the accept
 * thread ends first, then the readers, and descriptors still open are closed last.
 */
#include "netpeer/FakePeer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace netpeer {
namespace {

// Together with the small reads in ReadLoop this lets the sender's side fill up, so its writes can
// stall.
constexpr int kSlowBuffer = 4096;

sockaddr_in Loopback(uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Asks the kernel for the bound port, which is the only way to learn it after binding to port 0.
uint16_t PortOf(int fd)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

}  // namespace

void FakePeer::Connection::WriteAll(std::span<const uint8_t> bytes)
{
    // Held for the whole buffer, so frames sent from different threads do not mix on the wire.
    std::lock_guard lock(mWriteMutex);
    size_t done = 0;
    while (done < bytes.size() && !mClosed) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error instead of a SIGPIPE that would end the process.
        ssize_t n = send(mFd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        // The rest is dropped without a report to the caller.
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

void FakePeer::Connection::Send(const Frame& frame) { WriteAll(Bytes(frame)); }

void FakePeer::Connection::SendRaw(std::span<const uint8_t> bytes) { WriteAll(bytes); }

void FakePeer::Connection::SendCut(std::span<const uint8_t> bytes, const std::vector<size_t>& offsets,
                                   std::chrono::milliseconds pause)
{
    size_t from = 0;
    for (size_t offset : offsets) {
        // Offsets that do not move forward or lie at or past the end are skipped. For 10 bytes and
        // offsets 3, 3, 12, 7 the pieces are 3, 4 and 3 bytes long.
        if (offset <= from || offset >= bytes.size()) continue;
        WriteAll(bytes.subspan(from, offset - from));
        std::this_thread::sleep_for(pause);
        from = offset;
    }
    WriteAll(bytes.subspan(from));
}

void FakePeer::Connection::SendFrames(const std::vector<Frame>& frames)
{
    std::vector<uint8_t> all;
    for (const Frame& frame : frames) {
        std::vector<uint8_t> bytes = Bytes(frame);
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    // Written as one buffer, so several frames can reach the client in a single read.
    WriteAll(all);
}

void FakePeer::Connection::Close()
{
    std::lock_guard lock(mWriteMutex);
    if (mClosed.exchange(true)) return;
    // Only shuts the socket down, which wakes a reader waiting on it. The descriptor stays open
    // until Release, so its number cannot be reused while the reader still holds it.
    shutdown(mFd, SHUT_RDWR);
}

void FakePeer::Connection::CloseMidFrame(const Frame& frame)
{
    std::vector<uint8_t> bytes = Bytes(frame);
    WriteAll(std::span<const uint8_t>(bytes).first(bytes.size() / 2));
    Close();
}

FakePeer::FakePeer(Options options) : mOptions(options)
{
    do {
        // With port 0 the kernel picks the port; if it picks a game port, that socket is closed
        // here and another is tried. A fixed port goes through the loop once.
        if (mListenFd >= 0) close(mListenFd);
        mListenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        setsockopt(mListenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (mOptions.accept == AcceptMode::SlowReader) {
            // Accepted sockets take the listener's buffer size.
            int size = kSlowBuffer;
            setsockopt(mListenFd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        }
        sockaddr_in address = Loopback(mOptions.port);
        if (bind(mListenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            // Saved first because close may overwrite errno.
            const int error = errno;
            close(mListenFd);
            throw std::runtime_error("cannot bind 127.0.0.1:" + std::to_string(mOptions.port) + ": " + std::strerror(error));
        }
    } while (mOptions.port == 0 && IsGamePort(PortOf(mListenFd)));
    const bool neverAccept = mOptions.accept == AcceptMode::NeverAccept;
    listen(mListenFd, neverAccept ? 0 : 64);
    mPort = PortOf(mListenFd);
    if (neverAccept) {
        // One connection fills a backlog of 0; the kernel drops every later handshake, so connects hang.
        int filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in to = Loopback(mPort);
        connect(filler, reinterpret_cast<sockaddr*>(&to), sizeof to);
        mFillers.push_back(filler);
        return;
    }
    mAcceptThread = std::thread([this] { AcceptLoop(); });
}

FakePeer::~FakePeer()
{
    mStopping = true;
    // Wakes the accept thread out of accept4. Once it is joined, mConnections and mReaders no
    // longer grow, so the loops below see all of them.
    shutdown(mListenFd, SHUT_RDWR);
    if (mAcceptThread.joinable()) mAcceptThread.join();
    {
        std::lock_guard lock(mMutex);
        for (Connection& connection : mConnections) connection.Close();
    }
    // Joined without mMutex, because a reader may need it to record a last frame before it can
    // end.
    for (std::thread& reader : mReaders)
        if (reader.joinable()) reader.join();
    // Closes the descriptors of connections that had no reader, as in NeverRead. For the others
    // Release has already run and finds mFd at -1.
    for (Connection& connection : mConnections) connection.Release();
    for (int filler : mFillers) close(filler);
    close(mListenFd);
}

void FakePeer::SetHandler(Handler handler)
{
    std::lock_guard lock(mMutex);
    mHandler = std::move(handler);
}

std::vector<FakePeer::Received> FakePeer::Frames() const
{
    std::lock_guard lock(mMutex);
    return mFrames;
}

bool FakePeer::WaitFor(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(mMutex);
    // Counts recorded frames, so with recording off a count above zero runs into the timeout and
    // gives false.
    return mChanged.wait_for(lock, timeout, [&] { return mFrames.size() >= count; });
}

// Numbers start at 1 in the order of acceptance. Gives null if that connection has not come before
// the timeout.
FakePeer::Connection* FakePeer::WaitForConnection(uint32_t number, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mMutex);
    Connection* found = nullptr;
    mChanged.wait_for(lock, timeout, [&] {
        for (Connection& connection : mConnections)
            if (connection.mNumber == number) found = &connection;
        return found != nullptr;
    });
    return found;
}

uint16_t FakePeer::UnusedPort()
{
    // A bound socket that never listens keeps its port from being handed to another test meanwhile.
    static thread_local std::vector<int> held;
    int fd = -1;
    do {
        fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = Loopback(0);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Rejected game ports are held too, so the kernel does not offer the same one again in the
        // next round.
        held.push_back(fd);
    } while (IsGamePort(PortOf(fd)));
    return PortOf(fd);
}

void FakePeer::AcceptLoop()
{
    while (!mStopping) {
        int fd = accept4(mListenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // A signal or a client that gave up before being accepted does not end the loop; other
            // errors do, including the one caused by the destructor's shutdown.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        std::lock_guard lock(mMutex);
        // Such a connection gets no number and wakes no waiter.
        if (mOptions.accept == AcceptMode::CloseAtOnce) {
            close(fd);
            continue;
        }
        Connection& connection = mConnections.emplace_back();
        connection.mFd = fd;
        connection.mMask = mOptions.mask;
        connection.mNumber = static_cast<uint32_t>(mConnections.size());
        if (mOptions.accept != AcceptMode::NeverRead) {
            const bool slow = mOptions.accept == AcceptMode::SlowReader;
            // The reader keeps this address for its whole life, so mConnections must not move its
            // elements when it grows.
            mReaders.emplace_back([this, c = &connection, slow] { ReadLoop(c, slow); });
        }
        mChanged.notify_all();
    }
}

void FakePeer::Connection::Release()
{
    std::lock_guard lock(mWriteMutex);
    // Set under the write lock before the descriptor goes, so a later WriteAll or Close does not
    // touch a number the kernel may have given out again.
    mClosed = true;
    if (mFd >= 0) close(mFd);
    mFd = -1;
}

void FakePeer::ReadLoop(Connection* connection, bool slow)
{
    // A connection whose reading ends gives its descriptor back at once, not when the peer goes.
    struct Release {
        Connection* connection;
        ~Release() { connection->Release(); }
    } release{connection};
    std::vector<uint8_t> stream;
    uint8_t buffer[65536];
    while (!mStopping && !connection->mClosed) {
        if (connection->mStopReading) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        pollfd wait{connection->mFd, POLLIN, 0};
        // Wakes at least every 50 ms to look at the stop flags again, even when no data comes.
        if (poll(&wait, 1, 50) <= 0) continue;
        ssize_t n = recv(connection->mFd, buffer, slow ? 1024 : sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        // Zero means the client has closed its side; any other error also ends the reading.
        if (n <= 0) return;
        mBytesRead += static_cast<size_t>(n);
        stream.insert(stream.end(), buffer, buffer + n);
        // One read may hold several frames or only part of one; an unfinished frame waits in
        // stream for more bytes.
        while (auto frame = WireReader::CutFrame(stream, mOptions.mask)) {
            Handler handler;
            {
                std::lock_guard lock(mMutex);
                if (mOptions.record) mFrames.push_back({connection->mNumber, *frame});
                // Copied so it runs without mMutex and may call Frames or SetHandler itself. The
                // frame is recorded and announced first, so WaitFor can return before the answer
                // is sent.
                handler = mHandler;
            }
            mChanged.notify_all();
            if (handler) handler(*connection, *frame);
        }
        if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

}  // namespace netpeer
