/*
 * Sends a player's message to the game server and limits how often that can happen. BeginSubmit
 * checks the network and the waiting time, then hands the message to mRequest, which tracks the
 * reply. Network events are passed on to mRequest, and OnRecv ends the wait and starts the waiting
 * time anew.
 */
#include "meta/LogicCustomService.h"

#include <cmath>

#include "engine/core/Time.h"
#include "foundation/Singleton.h"
#include "meta/MetaTips.h"
#include "net/NetMgr.h"
#include "net/messages/C2G_SendCustomService.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

namespace {

ServerRequest::Texts RequestTexts() {
    ServerRequest::Texts texts;
    texts.mFailure = ServerRequest::Tip::Key(LogicCustomService::TEXT_NET_ERROR);
    texts.mFailureWithoutWait = true;
    texts.mTimeout = ServerRequest::Tip::Key(LogicCustomService::TEXT_NET_ERROR);
    return texts;
}

}  // namespace

// Listening starts in the body, after mRequest is built, because the event handlers use it.
LogicCustomService::LogicCustomService() : mRequest(RequestTexts()) { ServerRequest::Listen(this); }

LogicCustomService& LogicCustomService::instance() { return Singleton<LogicCustomService>::Instance(); }

bool LogicCustomService::isInstanceExist() { return Singleton<LogicCustomService>::IsLoadInstance(); }

void LogicCustomService::BeginSubmit(const std::string& content) {
    UIFloatTips& tips = UISystem::pFloatTips();
    if (!NetMgr::instance().pIsNetworkReachable()) {
        tips.PopAllTips();
        tips.Show_GT(TEXT_NOT_REACHABLE);
        return;
    }
    // The initial mLastSendTime lies far enough in the past for the first message to pass this
    // test.
    const float since = engine::Time::RealtimeSinceStartup() - mLastSendTime;
    if (since < MIN_SEND_FRE) {
        // Said openly: the message is not sent and stays on the page for later.
        const auto minutes = static_cast<uint32_t>(std::ceil((MIN_SEND_FRE - since) / 60.0f));
        tips.PopAllTips();
        MetaTips::Show("CS.Submit.TooOften", {minutes});
        return;
    }
    C2G_SendCustomService record;
    record.SetContent(content);
    mRequest.Send(this, C2G::C2G_SEND_CUSTOM_SERVICE, record);
    mRequest.BeginWait(ServerRequest::Tip::Key("Feedback.Commiting.Text"),
                       [](const std::any& data) { LogicCustomService::instance().OnBlockOPFinish_NetworkOverTime(data); });
}

void LogicCustomService::OnBlockOPFinish_NetworkOverTime(const std::any&) { mRequest.OnTimeOut(); }

void LogicCustomService::OnConnect(uint32_t connId, bool success) { mRequest.OnConnect(connId, success); }

void LogicCustomService::OnDiscon(uint32_t connId, const std::string&) { mRequest.OnDiscon(connId); }

void LogicCustomService::OnRecv(uint32_t connId, std::shared_ptr<NetMessage>, std::shared_ptr<PacketHead> head) {
    // The confirmation is the head alone; its result code is not looked at.
    if (!mRequest.IsReply(connId, head, G2C::G2C_SEND_CUSTOM_SERVICE)) return;
    UISystem::pFloatTips().PopAllTips();
    UISystem::pFloatTips().Show_GT("CS.Submit.Tips");
    mRequest.EndWait();
    // Set on confirmation and not on sending, so a message that failed or timed out can be sent
    // again at once.
    mLastSendTime = engine::Time::RealtimeSinceStartup();
    // The page may be gone by the time the reply arrives.
    if (UIPageCore* page = UISystem::instance().GetUIPage(PAGE_NAME)) page->AnimationHide();
}
