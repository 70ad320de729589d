#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace netpeer {

/// A scripted HTTP/1.1 server on 127.0.0.1 (a free port) for loopback tests of downloads. Each path answers
/// as its route says; an unknown path answers 404. Every connection is served on a thread of its own and
/// closed after one answer.
class HttpResponder {
public:
    /// How a route's body goes out.
    enum class Mode {
        /// Whole, at once.
        Normal,
        /// Content-Length announces the whole body, half of it is sent, then the connection closes.
        CutBody,
        /// In pieces of `chunk` bytes with `pause` between them.
        Slow,
        /// Without Content-Length: the body ends when the connection closes.
        NoLength,
    };
    struct Route {
        int status = 200;
        std::string body;
        Mode mode = Mode::Normal;
        size_t chunk = 1024;
        std::chrono::milliseconds pause{20};
    };

    HttpResponder();
    ~HttpResponder();
    HttpResponder(const HttpResponder&) = delete;
    HttpResponder& operator=(const HttpResponder&) = delete;

    uint16_t Port() const { return mPort; }
    /// "http://127.0.0.1:<port><path>".
    std::string Url(const std::string& path) const;
    /// Answer the path (starting with '/') this way from now on.
    void SetRoute(const std::string& path, Route route);
    /// The paths asked for, in order.
    std::vector<std::string> Requests() const;

private:
    void AcceptLoop();
    void Serve(int fd);

    int mListenFd = -1;
    uint16_t mPort = 0;
    std::atomic<bool> mStopping{false};
    std::thread mAcceptThread;
    mutable std::mutex mMutex;
    std::map<std::string, Route> mRoutes;
    std::vector<std::string> mRequests;
    std::vector<std::thread> mWorkers;
};

}  // namespace netpeer
