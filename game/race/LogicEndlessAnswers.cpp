/*
 * Turns the server's answers for the endless mode into cached lists, refreshed pages and granted
 * items. OnRecv() drops other connections and dispatches by message id. A handler then finds out
 * whether the running wait is its own and ends that wait before it touches the pages. The test has
 * to come first, because EndWait() sets the shared mBlockPageId to 0. Lists go into one slot per
 * map with their arrival time, by which later requests choose between cache and server.
 */
#include <limits>
#include <string>
#include <vector>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/TextSystem.h"
#include "net/MSG_CODE.h"
#include "net/NetMessageBuilder.h"
#include "net/messages/G2C_GetEndlessAward.h"
#include "race/IEndlessChoose.h"
#include "race/IEndlessUploadButton.h"
#include "race/IEndlessWinners.h"
#include "race/LogicEndless.h"
#include "race/RaceHooks.h"
#include "race/RaceMetaServices.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

// The game server's answers to the endless logic's requests. An answer ends the running wait only when that
// wait is its request's: an answer of another id is late, and is cached or granted without touching the
// running wait, its tips or the do-not-escape flag.

namespace {

UIFloatTips& Tips() { return UISystem::pFloatTips(); }

std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

}  // namespace

void LogicEndless::OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) {
    // mGSConnId is 0 while there is no game server connection, so without the first test an event
    // with id 0 would match it.
    if (connId == 0 || connId != mGSConnId) return;
    if (!head) {
        engine::Log::Error("id=" + std::to_string(connId) + " PacketHead is null");
        return;
    }
    switch (head->mMsgId) {
        case 5012: OnRecvTopList(msg); break;
        case 5013: OnRecvWinnerList(msg); break;
        case 5014: OnRecvUploadScore(*head); break;
        case 5015: OnRecvEndlessAward(msg, *head); break;
        default: break;
    }
}

void LogicEndless::OnRecvTopList(const std::shared_ptr<NetMessage>& msg) {
    auto data = NetMessageBuilder::instance().UnPackageToRawNetData(PacketHead::GetSize(), msg, std::make_shared<G2C_TopList>());
    // An unreadable record leaves the wait and the do-not-escape flag as they are. The running
    // request then finishes through its time-out, which clears both.
    if (!data) {
        engine::Log::Warning("Endless top list answer without a readable record, dropped");
        return;
    }
    float* arrival = nullptr;
    // The arrival time is stored with the list because IsFresh() judges the list by it. A map id
    // other than 1 to 3 has no slot: such a list is not cached, but is still shown if it was
    // waited for.
    if (auto* slot = TopListSlot(static_cast<int32_t>(data->mMapId), &arrival)) {
        *slot = data;
        *arrival = engine::Time::RealtimeSinceStartup();
    }
    const bool waited = IsWaitingFor(5012);
    // A block page id of 0 means that no request is waiting, for example after a time-out, so no
    // other request still relies on the flag.
    if (mBlockPageId == 0 || waited) SetDoNotEscape(false);
    if (!waited) return;
    EndWait();
    // BeginGetMyInfo() and ShowTopListPage() both send 5012, and this flag, set by each before
    // sending, tells which one asked. The former only refreshes the choose page.
    if (mToShowTopListPage) {
        OpenTopListPage(data);
    } else if (auto* choose = dynamic_cast<IEndlessChoose*>(UISystem::instance().GetUIPage("UIPEndlessChoose"))) {
        choose->RefreshMyInfo(data);
    }
    Tips().PopAllTips();
}

void LogicEndless::OnRecvWinnerList(const std::shared_ptr<NetMessage>& msg) {
    auto data = NetMessageBuilder::instance().UnPackageToRawNetData(PacketHead::GetSize(), msg,
                                                                    std::make_shared<G2C_EndlessWinnerList>());
    if (!data) {
        engine::Log::Warning("Endless winner list answer without a readable record, dropped");
        return;
    }
    // A ranking of 0 marks the end of the list: rankings 1, 2, 0, 0 log two winners.
    for (const WinnerInfoUnit& winner : data->mWinnerList) {
        if (winner.mRanking == 0) break;
        engine::Log::Debug("==========rank=" + std::to_string(winner.mRanking) + " name=" + winner.GetName());
    }
    isAlreadyGetWinnerListData = true;
    const bool waited = IsWaitingFor(5013);
    if (mBlockPageId == 0 || waited) SetDoNotEscape(false);
    float* arrival = nullptr;
    if (auto* slot = WinnerSlot(static_cast<int32_t>(data->mMapId), &arrival)) {
        *slot = data;
        *arrival = engine::Time::RealtimeSinceStartup();
    }
    if (!waited) return;
    EndWait();
    OpenWinnersPage(data);
    Tips().PopAllTips();
}

void LogicEndless::OnRecvUploadScore(const PacketHead& head) {
    // The answer has no body to read.
    const bool waited = IsWaitingFor(5014);
    if (mBlockPageId == 0 || waited) SetDoNotEscape(false);
    if (waited) {
        EndWait();
        // The request tip is cleared first, because PopAllTips() would also remove the result tip
        // shown below.
        Tips().PopAllTips();
        if (head.mResultCode == MSG_CODE::SUCCESS) {
            Tips().Show_GT("Endless.UploadScoreSuccess");
            // The next look at a top list asks the server again; the lists themselves stay.
            for (float* arrival : {&mLastGetMap1TopListDataTime, &mLastGetMap2TopListDataTime, &mLastGetMap3TopListDataTime})
                *arrival = std::numeric_limits<float>::lowest();
            if (auto* result = dynamic_cast<IEndlessUploadButton*>(UISystem::instance().GetUIPage("UIPFinishMission")))
                result->HideUploadButton();
        } else {
            // A refused upload leaves the lists fresh and offers the button again.
            Tips().Show_GT("Endless.UploadScoreFail");
            ShowUploadButton();
        }
    }
    mUploadScoreBlockPageId = 0;
}

// The result code decides about the grant, the wait only about tips and blocking. After a success
// the player's entry in the cached winner list is marked too, which makes BeginGetEndlessAward()
// return early the next time.
void LogicEndless::OnRecvEndlessAward(const std::shared_ptr<NetMessage>& msg, const PacketHead& head) {
    auto award = NetMessageBuilder::instance().UnPackageToRawNetData(PacketHead::GetSize(), msg,
                                                                     std::make_shared<G2C_GetEndlessAward>());
    if (!award) {
        engine::Log::Warning("Endless prize answer without a readable record, dropped");
        return;
    }
    const bool waited = IsWaitingFor(5015);
    if (mBlockPageId == 0 || waited) {
        SetDoNotEscape(false);
        Tips().PopAllTips();
    }
    if (waited) EndWait();
    if (head.mResultCode != MSG_CODE::SUCCESS) {
        Tips().Show_GT("GetTaskAward.Fail");
        return;
    }
    GrantEndlessAward(*award);
    float* arrival = nullptr;
    auto* slot = WinnerSlot(mCurMapId, &arrival);
    // Without a cached list there is no entry to mark, but the prize has been granted by now.
    if (!slot || !*slot) return;
    if (WinnerInfoUnit* mine = (*slot)->GetMyWinnerUnit(); mine && !mine->GetIfGetAward()) mine->mIfGetAward = 1;
    if (auto* winners = dynamic_cast<IEndlessWinners*>(UISystem::instance().GetUIPage("UIPEndlessWinners")))
        winners->SetAwardGot(Text("EndlessAward.Btn.HasGot"));
}

// Adds the items to the player's archive first and shows them afterwards. Both hooks are optional,
// so a missing one costs only the display or the refresh, not the items.
void LogicEndless::GrantEndlessAward(const G2C_GetEndlessAward& award) {
    const std::string text = TextSystem::instance().pGameText().GetData("Endless.GetAwardContent", award.GetAwardName());
    std::vector<RaceMetaServices::RewardItem> items;
    // An id of 0 ends the list, while a bad entry is only passed over. Ids 7, 9, 0 with counts 2,
    // 0, 5 add two of item 7 if it is known, skip item 9 for its count and stop at the third
    // entry.
    for (size_t i = 0; i < G2C_GetEndlessAward::mItemList_SIZE && award.mItemIdList[i] != 0; ++i) {
        const uint32_t itemId = award.mItemIdList[i];
        const int32_t count = award.mItemCntList[i];
        // A prize only adds: an unknown item or a count of 0 or less is skipped.
        ItemInfoPtr item = ItemSystem::instance().GetItemInfo(itemId);
        if (!item || count <= 0) {
            engine::Log::Warning("Endless prize: item " + std::to_string(itemId) + " x" + std::to_string(count) + " skipped");
            continue;
        }
        PlayerArchiveMgr::instance().UpdateItem(itemId, count, true);
        items.push_back({item, count});
    }
    if (auto& show = RaceMetaServices::Current().showReward) show(Text("Endless.GetAwardTitle"), text, items);
    if (auto& refresh = RaceHooks::Current().refreshCoinDiamond) refresh();
}
