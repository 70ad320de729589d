#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "localserver/LocalService.h"
#include "netpeer/FakePeer.h"

namespace localserver {

/// The local server's listening ports on 127.0.0.1, each with its service: every request frame is served
/// under one lock (the services share the database), logged in one line and answered on its connection.
class LocalServer {
public:
    /// Frames are scrambled with the mask.
    explicit LocalServer(uint8_t mask) : mMask(mask) {}
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Listens on the port (0 picks a free one) for the service, named in the log lines; the message when
    /// the port cannot be had. The service must outlive the server.
    std::optional<std::string> Listen(const std::string& name, uint16_t port, LocalService& service);
    /// The port the named service listens on; 0 for none.
    uint16_t Port(const std::string& name) const;

private:
    struct Listener {
        std::string name;
        std::unique_ptr<netpeer::FakePeer> peer;
    };

    uint8_t mMask;
    std::mutex mServing;
    std::vector<Listener> mListeners;
};

}  // namespace localserver
