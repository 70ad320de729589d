#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "meta/ServerRequest.h"
#include "net/INotifyNetEvent.h"

class G2C_ExchangeCDkey;

/// Redeem codes: a code the player typed goes to the game server (5009), and the goods of its answer
/// (10009) are granted and shown in the reward popup. After an answer the next code waits 3 s.
class LogicCDKeyExchange : public INotifyNetEvent {
public:
    /// The longest code in UTF-16 units (the redeem page keeps to it).
    static constexpr int32_t MAX_CONTENT_LEN = 30;
    /// Seconds of real time between an answer and the next submit.
    static constexpr float MIN_SEND_FRE = 3.0f;
    /// Result codes of the answer's head.
    static constexpr int32_t RESULT_SUCCESS = 1011;
    static constexpr int32_t RESULT_WAS_EXCHANGED = 1013;
    static constexpr int32_t RESULT_EXPIRE = 1014;
    /// The goods id that stands for unlocking every mission.
    static constexpr uint32_t UNLOCK_ALL_MISSION_ID = 19999;
    static constexpr const char* PAGE_NAME = "UIPCDKeyExchange";

    LogicCDKeyExchange();
    static LogicCDKeyExchange& instance();
    static bool isInstanceExist();

    /// Submits one code (cut at 62 UTF-8 bytes; an empty code is sent too).
    void BeginSubmit(const std::string& content);
    /// The wait for the answer ran out.
    void OnBlockOPFinish_NetworkOverTime(const std::any& userData);

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    /// Nothing sets or reads it.
    bool isAlreadyGetRemoteData = false;
    /// Real time since start-up at which the last answer arrived.
    float mLastSendTime = -99999.0f;
    ServerRequest mRequest;

private:
    void OnRecvExchange(int32_t resultCode, const G2C_ExchangeCDkey& reply);
    /// The answer's goods granted in one save; the popup's list.
    void GrantGoods(const G2C_ExchangeCDkey& reply);
};
