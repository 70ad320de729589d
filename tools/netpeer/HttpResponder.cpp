/*
 * Serves scripted HTTP replies from a loopback socket: an accept thread hands each connection to a
 * worker thread, which reads the request head, records the path, looks up its route and writes the
 * reply in the route's mode. Routes, recorded paths and the list of workers are guarded by one
 * mutex, while the atomic stop flag is polled by both kinds of thread. Shutdown depends on order:
 * the flag first, then the accept thread, then the workers.
 */
#include "netpeer/HttpResponder.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace netpeer {
namespace {

// One send may take fewer bytes than offered, so this loops until the rest is out. MSG_NOSIGNAL
// turns a write to a closed peer into an error return, where SIGPIPE would otherwise end the
// process.
bool SendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

const char* Reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

}  // namespace

HttpResponder::HttpResponder() {
    mListenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(mListenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel choose; getsockname below reads the choice back for mPort.
    address.sin_port = 0;
    ::bind(mListenFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(mListenFd, 16);
    socklen_t length = sizeof address;
    ::getsockname(mListenFd, reinterpret_cast<sockaddr*>(&address), &length);
    mPort = ntohs(address.sin_port);
    // Started last, because AcceptLoop polls mListenFd straight away.
    mAcceptThread = std::thread([this] { AcceptLoop(); });
}

HttpResponder::~HttpResponder() {
    mStopping = true;
    if (mAcceptThread.joinable()) mAcceptThread.join();
    ::close(mListenFd);
    // With the accept thread joined, no worker can be added any more. The list is swapped out
    // under the lock but joined without it, since a worker still in Serve may need mMutex to
    // finish.
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mMutex);
        workers.swap(mWorkers);
    }
    for (auto& worker : workers) worker.join();
}

std::string HttpResponder::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mPort) + path;
}

void HttpResponder::SetRoute(const std::string& path, Route route) {
    std::lock_guard lock(mMutex);
    mRoutes[path] = std::move(route);
}

std::vector<std::string> HttpResponder::Requests() const {
    std::lock_guard lock(mMutex);
    return mRequests;
}

void HttpResponder::AcceptLoop() {
    while (!mStopping) {
        pollfd p{mListenFd, POLLIN, 0};
        // The 50 ms limit bounds how long a set mStopping goes unnoticed; a plain blocking accept
        // could hold up the destructor's join.
        if (::poll(&p, 1, 50) <= 0) continue;
        const int fd = ::accept(mListenFd, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard lock(mMutex);
        mWorkers.emplace_back([this, fd] { Serve(fd); });
    }
}

void HttpResponder::Serve(int fd) {
    std::string head;
    char buffer[2048];
    // Reads up to the blank line that ends the head. The size is tested before a read, so the head
    // can end slightly above 65536 bytes.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536 && !mStopping) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const size_t first = head.find(' ');
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from 4,
    // "/a". A head without two spaces gives an empty path, which is recorded too.
    const size_t second = first == std::string::npos ? std::string::npos : head.find(' ', first + 1);
    const std::string path = second == std::string::npos ? "" : head.substr(first + 1, second - first - 1);
    Route route{404, "not found", Mode::Normal, 1024, std::chrono::milliseconds(20)};
    {
        std::lock_guard lock(mMutex);
        mRequests.push_back(path);
        // The route is copied so that the slow sending below runs without the lock, and SetRoute
        // can replace it meanwhile.
        if (auto it = mRoutes.find(path); it != mRoutes.end()) route = it->second;
    }
    std::string reply = "HTTP/1.1 " + std::to_string(route.status) + " " + Reason(route.status) + "\r\n";
    if (route.mode != Mode::NoLength) reply += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    reply += "Content-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    bool ok = SendAll(fd, reply.data(), reply.size());
    switch (route.mode) {
        case Mode::Normal:
        case Mode::NoLength:
            if (ok) SendAll(fd, route.body.data(), route.body.size());
            break;
        case Mode::CutBody:
            // A 5-byte body is announced as 5 and sent as 2.
            if (ok) SendAll(fd, route.body.data(), route.body.size() / 2);
            break;
        case Mode::Slow:
            // A 2500-byte body with chunk 1024 goes out as 1024, 1024 and 452 bytes. The stop flag
            // ends it early, so a long script doesn't hold up the destructor.
            for (size_t at = 0; ok && at < route.body.size() && !mStopping; at += route.chunk) {
                ok = SendAll(fd, route.body.data() + at, std::min(route.chunk, route.body.size() - at));
                std::this_thread::sleep_for(route.pause);
            }
            break;
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace netpeer
