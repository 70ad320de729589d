#pragma once

#include <asio.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "localserver/FrameConnection.h"
#include "localserver/LocalService.h"

namespace localserver {

/// The local server's listening ports on 127.0.0.1, each with its service, served on Asio's asynchronous
/// model by a small fixed pool of threads: every request frame is served under one lock (the services share
/// the database), logged in one line and answered on its connection. Connections past the limit are refused,
/// and an accept that fails is logged and tried again after a pause, so the ports keep accepting while the
/// server runs.
class LocalServer {
public:
    /// What the server allows its clients.
    struct Limits {
        /// A connection with no frame begun (or a reply not taken) for this long is closed.
        std::chrono::milliseconds idle{30000};
        /// A frame must come whole within this long from its first byte.
        std::chrono::milliseconds wholeFrame{10000};
        /// Open connections over all ports; a connection past them is closed at once.
        size_t maxConnections = 512;
        /// The pause after a failed accept.
        std::chrono::milliseconds acceptRetry{100};
        /// Threads serving the connections.
        size_t threads = 4;
    };

    /// Frames are scrambled with the mask.
    explicit LocalServer(uint8_t mask) : LocalServer(mask, Limits()) {}
    LocalServer(uint8_t mask, Limits limits);
    /// Closes every port and connection and waits for the threads.
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Listens on the port (0 picks a free one, never one of the game's own) for the service, named in the
    /// log lines; the message when the port cannot be had. The service must outlive the server.
    std::optional<std::string> Listen(const std::string& name, uint16_t port, LocalService& service);
    /// The port the named service listens on; 0 for none.
    uint16_t Port(const std::string& name) const;
    /// Connections open now, over all ports.
    size_t OpenConnections() const;

private:
    struct Listener {
        Listener(asio::io_context& context, std::string name, LocalService& service);
        std::string name;
        LocalService& service;
        asio::strand<asio::io_context::executor_type> strand;
        asio::ip::tcp::acceptor acceptor;
        asio::steady_timer retry;
        uint16_t port = 0;
        uint32_t accepted = 0;
    };

    void Accept(Listener& listener);
    void OnAccept(Listener& listener, const asio::error_code& error, asio::ip::tcp::socket socket);
    std::optional<netpeer::Frame> Serve(Listener& listener, FrameConnection& connection, const netpeer::Frame& request);
    void Closed(Listener& listener, FrameConnection& connection, const std::string& why);

    uint8_t mMask;
    Limits mLimits;
    asio::io_context mContext;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> mWork;
    std::vector<std::thread> mThreads;
    std::mutex mServing;
    /// Listeners never move once made: their handlers hold them by reference.
    std::list<Listener> mListeners;
    mutable std::mutex mTable;
    std::unordered_map<FrameConnection*, std::shared_ptr<FrameConnection>> mConnections;
    bool mStopping = false;
};

}  // namespace localserver
