#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/C2G.h"
#include "net/G2C.h"
#include "net/INotifyNetEvent.h"
#include "net/NetData.h"
#include "net/NetMessage.h"
#include "net/NetMessageBuilder.h"
#include "net/PacketHead.h"
#include "ui/UIBlockOP.h"

/// The meta-game's way of asking the game server, owned by each service class: one connection of its own,
/// at most one request waiting for it, a blocking wait of 10 s with a sticky tip for what the player asked,
/// and the answer taken from the connection manager's events. The owner forwards its net events here and
/// acts on its reply; failures show the owner's tips. Nothing is retried or queued.
class ServerRequest {
public:
    /// A float tip: a text key, or a text shown as it stands.
    struct Tip {
        std::string mText;
        bool mIsKey = true;

        static Tip Key(std::string key) { return {std::move(key), true}; }
        static Tip Literal(std::string text) { return {std::move(text), false}; }
        /// Shown until the tips are cleared, or as a normal tip.
        void Show(bool stay = false) const;
    };

    /// The owner's tips for what goes wrong.
    struct Texts {
        /// A failed connect, and a disconnect while a wait runs; none: nothing shown.
        std::optional<Tip> mFailure;
        /// A failed connect shows the failure tip also when no wait runs.
        bool mFailureWithoutWait = false;
        /// The end of a wait without an answer; none: nothing shown.
        std::optional<Tip> mTimeout;
    };

    /// What a connection event did.
    enum class EEvent {
        /// Another connection's, or nothing to tell.
        None,
        /// This connection failed or ended; the waiting request, if any, was not answered.
        Lost,
        /// This connection failed or ended while a wait ran; the wait is over.
        LostWhileWaiting,
    };

    static constexpr float NETWORK_OVER_TIME = 10.0f;

    ServerRequest() = default;
    explicit ServerRequest(Texts texts) : mTexts(std::move(texts)) {}

    /// Start receiving every net event of the process for the owner (again after the connection manager
    /// was restarted, which forgets its listeners).
    static void Listen(INotifyNetEvent* owner);

    /// Packs the record behind a head with the message id and the player id and sends it: at once on an open
    /// connection, after the connect while one is being opened, else after opening a new one. A request still
    /// waiting is replaced.
    void Send(INotifyNetEvent* owner, uint32_t msgId, const NetData& record);
    void Send(INotifyNetEvent* owner, C2G msgId, const NetData& record) { Send(owner, static_cast<uint32_t>(msgId), record); }
    /// Shows the sticky waiting tip and blocks the input for mNetworkOverTime; onTimeOut runs when no answer
    /// ended it. A wait still running is ended first, so its time-out cannot fire after a later answer.
    void BeginWait(const Tip& waitTip, UIBlockOP::OnBlockOPFinish onTimeOut);
    /// Ends the running wait; whether one ran.
    bool EndWait();
    /// Whether a wait runs.
    bool IsWaiting() const { return mBlockPageId != 0; }
    /// The wait ran out: the tips cleared, the time-out tip shown. The connection and a sent request stay,
    /// so a late answer is still acted on.
    void OnTimeOut();

    /// A connect finished: a waiting request goes out, or the failure is shown.
    EEvent OnConnect(uint32_t connId, bool success);
    /// A connection ended: the wait, if one ran, ends with the failure tip.
    EEvent OnDiscon(uint32_t connId);
    /// Whether a received message is the reply replyId on this connection; a message without a head on it is
    /// logged.
    bool IsReply(uint32_t connId, const std::shared_ptr<PacketHead>& head, uint32_t replyId) const;
    bool IsReply(uint32_t connId, const std::shared_ptr<PacketHead>& head, G2C replyId) const {
        return IsReply(connId, head, static_cast<uint32_t>(replyId));
    }
    /// The reply record of a received message; none (logged) when the body does not hold it.
    template <typename T>
    static std::shared_ptr<T> Decode(const std::shared_ptr<NetMessage>& msg) {
        return NetMessageBuilder::instance().UnPackageToRawNetData(PacketHead::GetSize(), msg, std::make_shared<T>());
    }

    /// The running wait's id; 0 when none runs.
    uint32_t mBlockPageId = 0;
    /// The packed request waiting for the connection.
    std::shared_ptr<NetMessage> mMsgToSend;
    /// Seconds of a wait.
    float mNetworkOverTime = NETWORK_OVER_TIME;
    /// The owner's game-server connection; 0 for none.
    uint32_t mGSConnId = 0;

private:
    void ShowFailure() const;

    Texts mTexts;
};
