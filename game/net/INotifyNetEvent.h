#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "net/NetMessage.h"
#include "net/PacketHead.h"

/// A listener of the connection manager's events. Every listener receives every event of every connection
/// on the main thread and keeps those of the ids it owns. A listener unregisters itself when destroyed.
class INotifyNetEvent {
public:
    virtual ~INotifyNetEvent();

    /// The connect finished; false also after the 30-second time-out.
    virtual void OnConnect(uint32_t connId, bool success) = 0;
    /// One send completion wrote size bytes of the frame with that send id.
    virtual void OnSend(uint32_t connId, uint32_t sendId, int32_t size) = 0;
    /// One whole frame arrived: msg holds the unscrambled body; head is absent when the body holds none.
    virtual void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) = 0;
    /// The connection ended ("SendTcp", "OnRecv" or "DisConn") and has been removed.
    virtual void OnDiscon(uint32_t connId, const std::string& reason) = 0;
};
