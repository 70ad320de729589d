#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "meta/ServerRequest.h"
#include "net/INotifyNetEvent.h"

class G2C_GetOnlineAwardList;

/// The online-time award chain of the online gift button: a built-in table of steps, each an item, a count
/// and the wait before it can be claimed; the first step with item id 0 ends the chain. Built when the
/// start-up exchange's switch reply arrives; never fetched.
class LogicOnlineAward : public INotifyNetEvent {
public:
    LogicOnlineAward();
    static LogicOnlineAward& instance();
    static bool isInstanceExist();

    /// A fresh table with the built-in chain, replacing any earlier one; nothing is sent.
    void BeginGetOnlineAwardList();
    /// The reply's chain becomes the table, unless a step before its end has an unknown item, a count of 0 or
    /// less or a negative wait: then it is logged and the table stays. Nothing calls it at present.
    void SetAwardListFromG2CData(const G2C_GetOnlineAwardList& data);
    /// The table; none before the switch reply.
    const std::shared_ptr<G2C_GetOnlineAwardList>& pOnlineAwardList() const { return mOnlineAwardList; }
    /// The first step's wait in seconds; none without a table or with an empty chain.
    std::optional<int32_t> FirstWait() const;

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t, std::shared_ptr<NetMessage>, std::shared_ptr<PacketHead>) override {}
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    /// Nothing sets or reads it.
    bool isAlreadyGetRemoteData = false;
    /// Nothing puts a request into it.
    ServerRequest mRequest;
    std::shared_ptr<G2C_GetOnlineAwardList> mOnlineAwardList;
};
