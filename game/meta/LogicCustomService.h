#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "meta/ServerRequest.h"
#include "net/INotifyNetEvent.h"

/// Customer-service messages: what the player typed on the customer-service page goes to the game server
/// (5008); its confirmation (10008) closes the page. Within ten minutes of a confirmed message the next one
/// is refused with the minutes left, and the page stays open with its text.
class LogicCustomService : public INotifyNetEvent {
public:
    /// The longest message in UTF-16 units (the page keeps to it).
    static constexpr int32_t MAX_CONTENT_LEN = 100;
    /// Seconds of real time after a confirmed message before the next one is sent.
    static constexpr float MIN_SEND_FRE = 600.0f;
    static constexpr const char* PAGE_NAME = "UIPCustomService";
    static constexpr const char* TEXT_NOT_REACHABLE = "Feedback.NotReachable";
    static constexpr const char* TEXT_NET_ERROR = "Feedback.NetError";

    LogicCustomService();
    static LogicCustomService& instance();
    static bool isInstanceExist();

    /// Sends one message (UTF-16, cut at 101 units).
    void BeginSubmit(const std::string& content);
    /// The wait for the confirmation ran out.
    void OnBlockOPFinish_NetworkOverTime(const std::any& userData);

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    /// Nothing sets or reads it.
    bool isAlreadyGetRemoteData = false;
    /// Real time since start-up at which the last confirmation arrived.
    float mLastSendTime = -99999.0f;
    ServerRequest mRequest;
};
