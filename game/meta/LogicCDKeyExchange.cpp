/*
 * Sends a redeem code to the server, then grants and shows the goods its answer lists. BeginSubmit
 * checks the network and the pause between codes, sends through mRequest and starts a wait; OnRecv
 * picks out the matching reply and passes it to OnRecvExchange, which ends the wait, shows the
 * result and on success calls GrantGoods. Connection events and the timeout are handed on to
 * mRequest. mLastSendTime links the two halves: an answer sets it and the next submit tests it.
 */
#include "meta/LogicCDKeyExchange.h"

#include <vector>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "meta/Reward00.h"
#include "net/NetMgr.h"
#include "net/messages/C2G_ExchangeCDkey.h"
#include "net/messages/G2C_ExchangeCDkey.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

namespace {

ServerRequest::Texts RequestTexts() {
    ServerRequest::Texts texts;
    texts.mFailure = ServerRequest::Tip::Key("Common.NotConnect");
    texts.mFailureWithoutWait = true;
    texts.mTimeout = ServerRequest::Tip::Key("Common.RequestNetworkTimeout");
    return texts;
}

// A code without its own case, whatever its cause, is shown to the player as an invalid key.
const char* ResultTip(int32_t resultCode) {
    switch (resultCode) {
        case LogicCDKeyExchange::RESULT_SUCCESS: return "ExchangeTip.Success";
        case LogicCDKeyExchange::RESULT_WAS_EXCHANGED: return "ExchangeTip.WasExchanged";
        case LogicCDKeyExchange::RESULT_EXPIRE: return "ExchangeTip.Expire";
        default: return "ExchangeTip.InvalidCDKey";
    }
}

}  // namespace

LogicCDKeyExchange::LogicCDKeyExchange() : mRequest(RequestTexts()) { ServerRequest::Listen(this); }

LogicCDKeyExchange& LogicCDKeyExchange::instance() { return Singleton<LogicCDKeyExchange>::Instance(); }

bool LogicCDKeyExchange::isInstanceExist() { return Singleton<LogicCDKeyExchange>::IsLoadInstance(); }

void LogicCDKeyExchange::BeginSubmit(const std::string& content) {
    UIFloatTips& tips = UISystem::pFloatTips();
    if (!NetMgr::instance().pIsNetworkReachable()) {
        tips.PopAllTips();
        tips.Show_GT("Common.NotConnect");
        return;
    }
    // An answer at 100.0 s blocks a submit at 102.5 s and allows one at 103.0 s. The field starts
    // at -99999, so the first code is not held back.
    if (engine::Time::RealtimeSinceStartup() - mLastSendTime < MIN_SEND_FRE) {
        tips.PopAllTips();
        tips.Show_GT("CDKey.TooOften");
        return;
    }
    C2G_ExchangeCDkey record;
    record.SetCDKeyFromStr(content);
    mRequest.Send(this, C2G::C2G_EXCHANGE_CDKEY, record);
    // The timeout handler finds the object through instance() and captures nothing.
    mRequest.BeginWait(ServerRequest::Tip::Key("Common.RequestNetwork"),
                       [](const std::any& data) { LogicCDKeyExchange::instance().OnBlockOPFinish_NetworkOverTime(data); });
}

void LogicCDKeyExchange::OnBlockOPFinish_NetworkOverTime(const std::any&) { mRequest.OnTimeOut(); }

void LogicCDKeyExchange::OnConnect(uint32_t connId, bool success) { mRequest.OnConnect(connId, success); }

void LogicCDKeyExchange::OnDiscon(uint32_t connId, const std::string&) { mRequest.OnDiscon(connId); }

void LogicCDKeyExchange::OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) {
    // Replies to other requests reach this listener too and must be dropped before decoding.
    if (!mRequest.IsReply(connId, head, G2C::G2C_EXCHANGE_CDKEY)) return;
    auto reply = ServerRequest::Decode<G2C_ExchangeCDkey>(msg);
    if (!reply) return;
    OnRecvExchange(head->mResultCode, *reply);
}

void LogicCDKeyExchange::OnRecvExchange(int32_t resultCode, const G2C_ExchangeCDkey& reply) {
    mRequest.EndWait();
    UISystem::pFloatTips().PopAllTips();
    // Set for every result code, so a rejected key also starts the pause. A timeout does not set
    // it, and the player can retry at once.
    mLastSendTime = engine::Time::RealtimeSinceStartup();
    UISystem::pFloatTips().Show_GT(ResultTip(resultCode));
    if (resultCode != RESULT_SUCCESS) return;
    // Goods go in before the wallet is refreshed, so that it shows the new balances.
    GrantGoods(reply);
    MetaPages::RefreshMainWallet();
    // The player may have closed the page while waiting, in which case there is nothing to hide.
    if (UIPageCore* page = UISystem::instance().GetUIPage(PAGE_NAME)) page->AnimationHide();
}

void LogicCDKeyExchange::GrantGoods(const G2C_ExchangeCDkey& reply) {
    std::vector<Reward00::Item> shown;
    {
        // The inner block closes this scope before the popup opens, so the grants are complete by
        // then.
        SimpleLSManager::SaveScope scope;
        PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
        for (size_t i = 0; i < G2C_ExchangeCDkey::mItemList_SIZE; ++i) {
            const uint32_t id = reply.mItemIdList[i];
            // An id of 0 ends the list: with ids 10001, 0, 10002 only the first is granted.
            if (id == 0) break;
            // Tested before the item lookup, so this id needs neither an item row nor a count. It
            // adds no entry to the popup.
            if (id == UNLOCK_ALL_MISSION_ID) {
                archive.UnlockAllMissionMap();
                continue;
            }
            const int32_t count = reply.mItemCntList[i];
            ItemInfoPtr item = ItemSystem::instance().GetItemInfo(id);
            // A negative count would take items away, an unknown id would show nothing real.
            if (!item || count < 1) {
                engine::Log::Warning("redeem goods skipped: item " + std::to_string(id) + " x " + std::to_string(count));
                continue;
            }
            // Only goods the archive accepted reach the popup, so it does not promise something
            // the player did not get.
            if (!archive.UpdateItem(id, count, true)) {
                engine::Log::Warning("redeem goods refused by the archive: item " + std::to_string(id) + " x " +
                                     std::to_string(count));
                continue;
            }
            shown.emplace_back(item, static_cast<uint32_t>(count));
        }
    }
    Reward00::instance().Show(MetaTips::Text("ExchangeTip.Success"),
                              MetaTips::Text("ExchangeTip.SuccessContent", {reply.GetKeyGiftName()}), shown, nullptr,
                              false, Reward00::EShowTime::None);
}
