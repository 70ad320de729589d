/*
 * Talks to a loopback server over one blocking socket, framing with WireWriter and cutting replies
 * with WireReader. Received bytes collect in mStream until a whole frame can be cut from them, so
 * frames may arrive split or joined. A descriptor of -1 marks a failed connect, and the other
 * methods test for it.
 */
#include "netpeer/WireClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "netpeer/WireReader.h"

namespace netpeer {

WireClient::WireClient(uint16_t port, uint8_t mask) : mMask(mask)
{
    mFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (mFd >= 0 && connect(mFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(mFd);
        mFd = -1;
    }
}

WireClient::~WireClient()
{
    if (mFd >= 0) close(mFd);
}

bool WireClient::Send(const Frame& frame) { return SendRaw(WireWriter::FrameBytes(frame, mMask)); }

bool WireClient::SendRaw(std::span<const uint8_t> bytes)
{
    if (mFd < 0) return false;
    size_t done = 0;
    // A send may be partial or interrupted by a signal; both continue from the bytes already done.
    while (done < bytes.size()) {
        ssize_t n = send(mFd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::optional<Frame> WireClient::Receive(std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
        // Cutting comes before waiting, because one recv can bring several frames: the later ones
        // are returned from mStream without touching the socket, even with a time-out of 0.
        if (auto frame = WireReader::CutFrame(mStream, mMask)) return frame;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (mFd < 0 || left.count() <= 0) return std::nullopt;
        pollfd wait{mFd, POLLIN, 0};
        // A time-out or an interrupted poll goes back to the top, where the time left is worked
        // out afresh from the fixed end.
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
        uint8_t buffer[65536];
        ssize_t n = recv(mFd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        mStream.insert(mStream.end(), buffer, buffer + n);
    }
}

bool WireClient::WaitClosed(std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    // Without a connection this reports closed at once. Bytes read here are not added to mStream,
    // so Receive can't return them later.
    while (mFd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd wait{mFd, POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
        uint8_t buffer[65536];
        ssize_t n = recv(mFd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
    }
    return true;
}

// The reply isn't matched to the question: a frame still waiting from earlier is returned first.
std::optional<Frame> WireClient::Ask(const Frame& frame, std::chrono::milliseconds timeout)
{
    if (!Send(frame)) return std::nullopt;
    return Receive(timeout);
}

}  // namespace netpeer
