#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "net/NetMessage.h"

/// Cuts whole frames off the front of a connection's reassembly buffer. A frame must fit the buffer whole,
/// its length must be at least 4, and a body that is not empty must hold a head; anything else is a protocol
/// error, after which the connection cannot be trusted.
class FrameCutter {
public:
    /// Hands every whole frame in buffer[0, offset) to onFrame in order and moves the rest to the front;
    /// false, with the reason, on a protocol error.
    static bool Cut(std::span<uint8_t> buffer, int32_t& offset,
                    const std::function<void(std::shared_ptr<NetMessage>)>& onFrame, std::string& protocolError);
};
