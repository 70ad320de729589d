#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "netpeer/WireWriter.h"

namespace localserver {

/// What one listening port of the local server does with a request frame.
class LocalService {
public:
    /// The reply to send, if any, and the request's one log line.
    struct Answer {
        std::optional<netpeer::Frame> reply;
        std::string log;
    };

    virtual ~LocalService() = default;
    /// Answers one request that came on the numbered connection of this service's port.
    virtual Answer Serve(uint32_t connection, const netpeer::Frame& request) = 0;
    /// The numbered connection closed: what the service kept for it can go.
    virtual void Closed(uint32_t connection) { (void)connection; }
};

}  // namespace localserver
