/*
 * Holds at most one unsent request for the game server and turns connection events into results
 * for its owner. Send packs the record into mMsgToSend and either sends it at once or leaves it
 * for OnConnect, which sends it when the connect succeeds. mGSConnId decides which events count:
 * those of another connection, and all events while it is 0, are ignored. BeginWait and EndWait
 * bracket a block page whose id, when not 0, marks a running wait.
 */
#include "meta/ServerRequest.h"

#include <utility>

#include "engine/core/Log.h"
#include "net/NetCodeMgr.h"
#include "net/NetMgr.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

void ServerRequest::Tip::Show(bool stay) const {
    UIFloatTips& tips = UISystem::pFloatTips();
    if (mIsKey) {
        if (stay) tips.ShowDoNotHide_GT(mText);
        else tips.Show_GT(mText);
    } else {
        if (stay) tips.ShowDoNotHide(mText);
        else tips.Show(mText);
    }
}

void ServerRequest::Listen(INotifyNetEvent* owner) { NetMgr::instance().RegINotifyNetEvent(owner); }

void ServerRequest::Send(INotifyNetEvent* owner, uint32_t msgId, const NetData& record) {
    Listen(owner);
    NetMgr& net = NetMgr::instance();
    const ConnState state = net.GetConnState(mGSConnId);
    const NetCodeMgr* codes = NetCodeMgr::instance();
    // Packed before the state is looked at, so a request made while connecting takes the place of
    // the one OnConnect would have sent. The player id is 0 while no NetCodeMgr exists.
    mMsgToSend = NetMessageBuilder::instance().PackageC2GNetData(msgId, codes ? codes->pPlayerId() : 0, &record);
    if (state == ConnState::CONNNECTING) return;
    if (state == ConnState::CONNECTED) {
        // The exchange empties the slot, so a later OnConnect cannot send the same message again.
        net.SendTcp(mGSConnId, std::exchange(mMsgToSend, nullptr));
        return;
    }
    if (!codes || !codes->pGSAddr()) {
        // Until the directory has named the game server there is nowhere to connect; a wait ends by its time-out.
        engine::Log::Warning("message " + std::to_string(msgId) + " not sent: the game server is not known yet");
        mGSConnId = 0;
        return;
    }
    mGSConnId = net.CreateTcpConnect(*codes->pGSAddr(), codes->pGSPort());
}

void ServerRequest::BeginWait(const Tip& waitTip, UIBlockOP::OnBlockOPFinish onTimeOut) {
    EndWait();
    waitTip.Show(true);
    mBlockPageId = UISystem::pUIBlockOP().Begin(mNetworkOverTime, std::move(onTimeOut));
}

bool ServerRequest::EndWait() {
    if (mBlockPageId == 0) return false;
    // The id is zeroed before End runs, so code reached from End already sees no wait.
    UISystem::pUIBlockOP().End(std::exchange(mBlockPageId, 0u));
    return true;
}

void ServerRequest::OnTimeOut() {
    UISystem::pFloatTips().PopAllTips();
    if (mTexts.mTimeout) mTexts.mTimeout->Show();
    mBlockPageId = 0;
}

void ServerRequest::ShowFailure() const {
    UISystem::pFloatTips().PopAllTips();
    if (mTexts.mFailure) mTexts.mFailure->Show();
}

ServerRequest::EEvent ServerRequest::OnConnect(uint32_t connId, bool success) {
    if (connId == 0 || connId != mGSConnId) return EEvent::None;
    if (success) {
        if (mMsgToSend) NetMgr::instance().SendTcp(mGSConnId, std::exchange(mMsgToSend, nullptr));
        return EEvent::None;
    }
    // The request stays in mMsgToSend; only a later send, which replaces it, tries again.
    mGSConnId = 0;
    // Read before EndWait zeroes the page id, because both the tip and the returned event depend
    // on it.
    const bool waiting = IsWaiting();
    if (mTexts.mFailure && (waiting || mTexts.mFailureWithoutWait)) ShowFailure();
    EndWait();
    return waiting ? EEvent::LostWhileWaiting : EEvent::Lost;
}

ServerRequest::EEvent ServerRequest::OnDiscon(uint32_t connId) {
    if (connId == 0 || connId != mGSConnId) return EEvent::None;
    mGSConnId = 0;
    if (!IsWaiting()) return EEvent::Lost;
    ShowFailure();
    EndWait();
    return EEvent::LostWhileWaiting;
}

bool ServerRequest::IsReply(uint32_t connId, const std::shared_ptr<PacketHead>& head, uint32_t replyId) const {
    if (connId == 0 || connId != mGSConnId) return false;
    if (!head) {
        engine::Log::Error("id=" + std::to_string(connId) + " PacketHead is null");
        return false;
    }
    return head->mMsgId == replyId;
}
