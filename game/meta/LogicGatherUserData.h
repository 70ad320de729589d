#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "meta/ServerRequest.h"
#include "net/INotifyNetEvent.h"

/// The user-data gathering upload (5010): the archive's counts, counters and records for the game server.
/// Nothing sends it at present, and its two times drive nothing.
class LogicGatherUserData : public INotifyNetEvent {
public:
    LogicGatherUserData();
    static LogicGatherUserData& instance();
    static bool isInstanceExist();

    /// Nothing.
    void DoUpdate(float) {}
    /// After a completed purchase.
    void ResetGatherTime() { mGatherTime = 0.0f; }
    /// Sends the gathered data. Nothing calls it at present.
    void BeginGatherUserData();

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    /// Nothing sets or reads it.
    bool isAlreadyGetRemoteData = false;
    float mGatherTime = std::numeric_limits<float>::max();
    float mGatherTimeFreq = 900.0f;
    ServerRequest mRequest;
};
