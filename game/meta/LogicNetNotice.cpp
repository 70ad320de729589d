/*
 * Fills and shows the notice page, either with a built-in text or with one requested from the game
 * server. ShowNoticePage works at once; BeginGetNoticeData sends the request, and OnRecv puts the
 * answer on the page. A request the player waits for also blocks the Back key, so the answer, the
 * timeout and a lost connection each have to release it.
 */
#include "meta/LogicNetNotice.h"

#include "foundation/Singleton.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "net/NetMgr.h"
#include "net/messages/C2G_GetNoticeMsg.h"
#include "net/messages/G2C_GetNoticeMsg.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

namespace {

ServerRequest::Texts RequestTexts() {
    ServerRequest::Texts texts;
    texts.mFailure = ServerRequest::Tip::Key("Common.NotConnect");
    texts.mTimeout = ServerRequest::Tip::Key("Common.NotConnect");
    return texts;
}

}  // namespace

LogicNetNotice::LogicNetNotice() : mRequest(RequestTexts()) { ServerRequest::Listen(this); }

LogicNetNotice& LogicNetNotice::instance() { return Singleton<LogicNetNotice>::Instance(); }

bool LogicNetNotice::isInstanceExist() { return Singleton<LogicNetNotice>::IsLoadInstance(); }

void LogicNetNotice::SetDoNotEscape(bool value) { MetaHooks::Current().mMainObjSetDoNotEscape(value); }

void LogicNetNotice::ShowNoticePage(bool showGiftPageOnHide) {
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, PAGE_NAME);
    if (!page) return;
    MetaHooks& hooks = MetaHooks::Current();
    // Content and the gift flag are set on the page before its show animation starts.
    hooks.mUIPNetNoticeSetContent(page, MetaTips::Text(NOTICE_TEXT_KEY));
    hooks.mUIPNetNoticeSetShowGiftPageOnHide(page, showGiftPageOnHide);
    hooks.mUIPNetNoticeBeforeShow(page);
    page->AnimationShow();
    ++mAlreadyShowPageTimes;
}

void LogicNetNotice::BeginGetNoticeData(bool showPageAfterRecv) {
    // OnRecv reads this flag when the answer comes, so the latest request decides whether the page
    // opens.
    mShowPageAfterRecvData = showPageAfterRecv;
    UIFloatTips& tips = UISystem::pFloatTips();
    // Offline, nothing is sent and no wait begins; the player is told only if the page was meant
    // to open.
    if (!NetMgr::instance().pIsNetworkReachable()) {
        if (showPageAfterRecv) {
            tips.PopAllTips();
            tips.Show_GT("Common.NotConnect");
        }
        return;
    }
    // A background request skips both the wait and the Back key block, so play goes on
    // undisturbed.
    if (showPageAfterRecv) {
        SetDoNotEscape(true);
        mRequest.BeginWait(ServerRequest::Tip::Key("Common.RequestNetwork"),
                           [](const std::any& data) { LogicNetNotice::instance().OnBlockOPFinish_NetworkOverTime(data); });
    }
    C2G_GetNoticeMsg record;
    mRequest.Send(this, C2G::C2G_GET_NOTICE_MSG, record);
}

void LogicNetNotice::OnBlockOPFinish_NetworkOverTime(const std::any&) {
    mRequest.OnTimeOut();
    SetDoNotEscape(false);
}

void LogicNetNotice::AfterLostWait(ServerRequest::EEvent event) {
    // Other events leave the block alone, as they do not report a wait that was lost.
    if (event == ServerRequest::EEvent::LostWhileWaiting) SetDoNotEscape(false);
}

void LogicNetNotice::OnConnect(uint32_t connId, bool success) { AfterLostWait(mRequest.OnConnect(connId, success)); }

void LogicNetNotice::OnDiscon(uint32_t connId, const std::string&) { AfterLostWait(mRequest.OnDiscon(connId)); }

void LogicNetNotice::OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) {
    if (!mRequest.IsReply(connId, head, G2C::G2C_GET_NOTICE_MSG)) return;
    auto notice = ServerRequest::Decode<G2C_GetNoticeMsg>(msg);
    if (!notice) return;
    isAlreadyGetData = true;
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, PAGE_NAME);
    // The wait ends before the page is tested for null, so the Back key is released even if the
    // page could not be created.
    if (mRequest.EndWait()) {
        SetDoNotEscape(false);
        UISystem::pFloatTips().PopAllTips();
    }
    if (!page) return;
    MetaHooks::Current().mUIPNetNoticeSetContent(page, notice->GetContent());
    // Without the flag the text is still set, but the page is not opened.
    if (mShowPageAfterRecvData) {
        page->AnimationShow();
        ++mAlreadyShowPageTimes;
    }
}
