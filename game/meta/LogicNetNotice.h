#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "meta/ServerRequest.h"
#include "net/INotifyNetEvent.h"

/// The notice page with the built-in notice text, and the request of a server notice (5007, answered under
/// 10007) that nothing sends at present.
class LogicNetNotice : public INotifyNetEvent {
public:
    static constexpr const char* PAGE_NAME = "UIPNetNotice";
    /// The built-in notice's text key.
    static constexpr const char* NOTICE_TEXT_KEY = "notice_msg";

    LogicNetNotice();
    static LogicNetNotice& instance();
    static bool isInstanceExist();

    /// The notice page with the built-in text; showGiftPageOnHide offers the main-menu gift page when it closes.
    void ShowNoticePage(bool showGiftPageOnHide);
    /// Asks the game server for its notice; with showPageAfterRecv the player waits for it and the page shows
    /// it. Nothing calls it at present.
    void BeginGetNoticeData(bool showPageAfterRecv);
    /// The wait for the notice ran out.
    void OnBlockOPFinish_NetworkOverTime(const std::any& userData);

    /// A server notice arrived (the shortcut column's notice badge).
    bool pIsAlreadyGetData() const { return isAlreadyGetData; }
    /// How often the page was shown; nothing reads it.
    int32_t pAlreadyShowPageTimes() const { return mAlreadyShowPageTimes; }

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    int32_t mAlreadyShowPageTimes = 0;
    bool isAlreadyGetData = false;
    bool mShowPageAfterRecvData = false;
    ServerRequest mRequest;

private:
    /// A wait ended without the notice: the Back key works again.
    void AfterLostWait(ServerRequest::EEvent event);
    static void SetDoNotEscape(bool value);
};
