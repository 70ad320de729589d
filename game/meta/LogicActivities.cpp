/*
 * Fetches the activity list, advances the player's activity entries and pays their awards. A list
 * arrives either through the NetCodeMgr request or as an older message on this class's own
 * connection; both load the table, rebuild the archive entries when the load succeeds, and mark
 * the data as received. A non-zero mRequestListBlockID means a player is waiting behind an input
 * block, and whichever of answer, failure or time-out comes first clears it, so later ones open no
 * page and show no second tip. Entries go from Accept to Finish to GetAward, and only a finished
 * one can be claimed.
 */
#include "meta/LogicActivities.h"

#include <limits>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/MetaTips.h"
#include "meta/QuestAward.h"
#include "meta/Reward00.h"
#include "net/C2G.h"
#include "net/G2C.h"
#include "net/NetCodeMgr.h"
#include "net/NetMessageBuilder.h"
#include "net/NetMgr.h"
#include "net/PacketHead.h"
#include "net/messages/C2G_GetActivityList.h"
#include "net/messages/G2C_GetActivityList.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

namespace {

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }
ActivityCfgCollector& Rows() { return ItemSystem::instance().pActCfgCollector(); }
UIFloatTips& Tips() { return UISystem::pFloatTips(); }

void RefreshRedPoint() {
    if (MetaPages::IsLive("UIPMainShortcut")) MetaHooks::Current().mUIPMainShortcutRefreshUI_RedPoint_Activity();
}

/// One reward position: what is granted and the line the popup shows.
struct Grant {
    uint32_t itemId = 0;
    // For coins and diamonds this is looked up under the archive's item id, which is why the
    // reward id is kept separately in itemId.
    ItemInfoPtr shown;
    int32_t count = 0;
};

/// A position the claim may pay: a coin or diamond id or a known item, with a count that fits a signed
/// 32-bit grant (a larger one would turn into a spend). Others are skipped and logged.
std::optional<Grant> ValidGrant(uint32_t activityId, uint32_t itemId, uint32_t count) {
    ItemSystem& items = ItemSystem::instance();
    ItemInfoPtr shown;
    if (itemId == LogicActivities::REWARD_COIN_ID) shown = items.GetItemInfo(PlayerArchiveMgr::COIN_ITEM_ID);
    else if (itemId == LogicActivities::REWARD_DIAMOND_ID) shown = items.GetItemInfo(PlayerArchiveMgr::DIAMOND_ITEM_ID);
    else shown = items.GetItemInfo(itemId);
    // For example, a count of 3000000000 would become -1294967296 as a signed 32-bit value, so it
    // is refused here before the cast below.
    if (!shown || count == 0 || count > static_cast<uint32_t>(std::numeric_limits<int32_t>::max())) {
        // A position with both id and count 0 counts as an empty slot and is dropped without a
        // warning.
        if (itemId != 0 || count != 0)
            engine::Log::Warning("LogicActivities: activity " + std::to_string(activityId) + " skips reward " +
                                 std::to_string(itemId) + " x" + std::to_string(count));
        return std::nullopt;
    }
    return Grant{itemId, shown, static_cast<int32_t>(count)};
}

}  // namespace

LogicActivities& LogicActivities::instance() { return Singleton<LogicActivities>::Instance(); }

bool LogicActivities::isInstanceExist() { return Singleton<LogicActivities>::IsLoadInstance(); }

// Registering here is what routes OnConnect, OnDiscon and OnRecv to this object, so the instance
// must exist before its own connection is opened.
LogicActivities::LogicActivities() { NetMgr::instance().RegINotifyNetEvent(this); }

void LogicActivities::ShowPage() {
    if (UIPageCore* page = UISystem::instance().CreateAndGetUIPage(MetaPages::PAGE_FOLDER, PAGE_NAME)) page->AnimationShow();
}

void LogicActivities::ShowActivitiesPage(bool justLoadDataDontShowPage) {
    // Once a list has been received, no further request is made from here; the page opens from the
    // data already loaded.
    if (isAlreadyGetRemoteData) {
        if (!justLoadDataDontShowPage) ShowPage();
        return;
    }
    NetCodeMgr* codes = NetCodeMgr::instance();
    // The flag is captured by value because the answer comes after this call may have returned;
    // each request thus keeps its own choice of whether to show the page.
    bool sent = codes && codes->BeginGetActivilyList([justLoadDataDontShowPage](std::shared_ptr<RawNetData> record) {
        LogicActivities::instance().OnRecvActivityList(record, justLoadDataDontShowPage);
    });
    if (!sent) {
        if (!justLoadDataDontShowPage) Tips().ShowFixedLine_GT("Common.NotConnect");
        return;
    }
    // A silent load starts no block and shows no waiting tip, so by itself it leaves the block id
    // at 0 and its answer only stores the data.
    if (justLoadDataDontShowPage) return;
    Tips().ShowDoNotHide_GT("Common.RequestNetwork");
    // The id is kept so that an answer can end the block early; if none comes within
    // mNetworkOverTime, the callback reports the time-out.
    mRequestListBlockID = UISystem::pUIBlockOP().Begin(
        mNetworkOverTime, [](const std::any& data) { LogicActivities::instance().OnBlockOPFinish_NetworkOverTime(data); });
}

void LogicActivities::OnRecvActivityList(const std::shared_ptr<RawNetData>& record, bool justLoad) {
    auto list = std::dynamic_pointer_cast<G2C_GetActivityListNew>(record);
    if (!list) return;
    isAlreadyGetRemoteData = true;
    m_Data = *list;
    // The archive entries are built again only after the table accepted the list, since they have
    // to match its rows.
    if (Rows().LoadDataFromRemoteNew(&m_Data.m_ActivityList)) Archive().InitActivitiesArchiveDict();
    // A list that comes after the time-out is kept, but opens no page.
    if (!EndWait()) return;
    if (!justLoad) ShowPage();
    Tips().PopAllTips();
}

bool LogicActivities::EndWait() {
    // Zero means nobody is waiting: the load was silent, or the wait has already ended. Callers
    // use the false result to leave the screen alone.
    if (mRequestListBlockID == 0) return false;
    UISystem::pUIBlockOP().End(mRequestListBlockID);
    mRequestListBlockID = 0;
    return true;
}

void LogicActivities::FailWait() {
    // A connection lost during a silent load, or after the time-out, therefore shows no error tip.
    if (!EndWait()) return;
    Tips().ShowFixedLine_GT("Common.NotConnect");
}

void LogicActivities::OnBlockOPFinish_NetworkOverTime(const std::any&) {
    Tips().ShowFixedLine_GT("Common.RequestNetworkTimeout");
    // The block has run out by itself, so only the id is cleared; a list arriving later finds 0 in
    // EndWait.
    mRequestListBlockID = 0;
}

ETaskState LogicActivities::CheckAndFinishActivity(EActivityType ActivityType, uint32_t thisParam, bool save) {
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    auto list = Archive().GetActivitiesArchiveList();
    if (!info || list.empty()) return ETaskState::Null;
    ETaskState outcome = ETaskState::Null;
    // Shared by the kinds that finish on a single event and by the progress check after the
    // switch, so progress is always set to exactly the target.
    auto finish = [&outcome](ActivitiesArchiveInfo& record) {
        record.mNumProgress = record.mDenProgress;
        record.mActivitiesState = ETaskState::Finish;
        outcome = ETaskState::Finish;
    };
    for (const auto& record : list) {
        Row row = Rows().GetData(record->mId);
        if (!row || row->mType != ActivityType || record->mActivitiesState != ETaskState::Accept) continue;
        switch (ActivityType) {
            case EActivityType::UnlockCharacter:
            case EActivityType::UnlockGun:
                // The report alone is not enough: the archive must already hold the item, so an
                // unlock has to be recorded before it is reported here. Widening the id to 64 bits
                // keeps it from turning negative in the comparison.
                if (static_cast<int64_t>(thisParam) == row->mCond1 && Archive().IsOwnItem(thisParam)) finish(*record);
                break;
            case EActivityType::FirstPay:
                if (thisParam != 0) finish(*record);
                break;
            case EActivityType::CheckIn:
                // Progress is taken from the archive's sign-in days and thisParam is ignored, so
                // repeating the report on the same day adds nothing.
                record->mNumProgress = info->pSignInDays();
                outcome = ETaskState::Upate;
                break;
            default: break;
        }
        // For a check-in with a target of 7, 3 days leave the outcome at Upate, while 7 days
        // replace it with Finish. An entry finished in the switch passes here again with the same
        // result.
        if (record->mNumProgress >= record->mDenProgress) finish(*record);
    }
    // Without a change there is no save, red point refresh or tip.
    if (outcome == ETaskState::Null) return outcome;
    Archive().SaveActivitiesData(save);
    RefreshRedPoint();
    if (outcome == ETaskState::Finish)
        QuestAward::ShowFinishTip("Finish.Activities.FloatTips", MetaHooks::Current().mLogicMainMenuSetFinishActivity_Tips);
    return outcome;
}

bool LogicActivities::GetActivitiesAward(uint32_t activityId) {
    Row row = Rows().GetData(activityId);
    auto record = Archive().GetActivitiesArchive(activityId);
    if (!row || !record || record->mActivitiesState != ETaskState::Finish) return false;
    std::vector<Grant> grants;
    for (size_t i = 0; i < row->mItemID.size(); ++i) {
        // A position beyond the end of the counts gets 0 and is skipped by ValidGrant: three ids
        // with the counts 10 and 5 pay at most the first two.
        uint32_t count = i < row->mItemCount.size() ? row->mItemCount[i] : 0;
        if (std::optional<Grant> grant = ValidGrant(activityId, row->mItemID[i], count)) grants.push_back(*grant);
    }
    // All positions are checked before anything is paid, so a claim with no payable reward leaves
    // the entry in Finish. If at least one is payable, the entry is claimed and the skipped ones
    // are not paid later.
    if (grants.empty()) return false;
    // The rewards and the claimed state are one save, so a crash between them can never pay twice.
    SimpleLSManager::SaveScope scope;
    std::vector<Reward00::Item> lines;
    for (const Grant& grant : grants) {
        if (grant.itemId == REWARD_COIN_ID)
            LogicCurrencySystem::instance().InnerGrant(EUpdateSource::ActivitiesAward, EItemType::Coin, grant.count, true);
        else if (grant.itemId == REWARD_DIAMOND_ID)
            LogicCurrencySystem::instance().InnerGrant(EUpdateSource::ActivitiesAward, EItemType::Diamond, grant.count, true);
        else
            Archive().UpdateItem(grant.itemId, grant.count, true);
        lines.emplace_back(grant.shown, static_cast<uint32_t>(grant.count));
    }
    // Changed before the red point refresh and the save, so both see the award as taken.
    record->mActivitiesState = ETaskState::GetAward;
    Reward00::instance().Show(MetaTips::Text("GetTaskAward.Title"), MetaTips::Text("GetTaskAward.Succeed"), lines, nullptr,
                              false, Reward00::EShowTime::None);
    RefreshRedPoint();
    MetaPages::RefreshMainWallet();
    Archive().SaveActivitiesData(true);
    return true;
}

uint32_t LogicActivities::GetFinishActivitieCount() const {
    uint32_t count = 0;
    for (const auto& record : Archive().GetActivitiesArchiveList()) count += record->mActivitiesState == ETaskState::Finish;
    return count;
}

std::vector<LogicActivities::Row> LogicActivities::GetAllList() const { return Rows().GetAllList(); }

void LogicActivities::Callback_OnUIPActivitiesHandle(bool succeed, const std::string& pageName, UIPageCore* page,
                                                     const std::shared_ptr<KivoUtility::PDTable>&) {
    if (!succeed) {
        engine::Log::Error("Load fail:" + pageName);
        return;
    }
    if (page && pageName == PAGE_NAME) page->AnimationShow();
}

void LogicActivities::OnBlockInit(const std::any&) {
    Archive().InitActivitiesArchiveDict();
    // The list on the page is refreshed only when this one-second block ends, after the archive
    // entries have been rebuilt.
    UISystem::pUIBlockOP().Begin(1.0f, [](const std::any& data) { LogicActivities::instance().OnBlockOPActivy(data); });
}

void LogicActivities::OnBlockOPActivy(const std::any&) {
    // The page may have been closed during that second, so it is checked again before its list is
    // touched.
    if (MetaPages::IsLive(PAGE_NAME)) MetaHooks::Current().mUIPActivitiesRefreshScrollList();
}

void LogicActivities::RequireActivitiesList() {
    NetCodeMgr* codes = NetCodeMgr::instance();
    if (!codes) return;
    NetMgr& net = NetMgr::instance();
    C2G_GetActivityList request;
    // Built before the connection state is known and parked in mMsgToSend, so that OnConnect can
    // send it if the link is not up yet. A newer request replaces one that is still unsent.
    mMsgToSend = NetMessageBuilder::instance().PackageC2GNetData(C2G::C2G_GET_ACTIVITY_LIST, codes->pPlayerId(), &request);
    ConnState state = net.GetConnState(mGSConnId);
    if (state == ConnState::CONNNECTING) return;
    if (state == ConnState::CONNECTED) {
        // The exchange empties the slot as it sends, so a later OnConnect does not send the same
        // request twice.
        net.SendTcp(mGSConnId, std::exchange(mMsgToSend, nullptr));
        return;
    }
    // The returned id is what the three network callbacks compare against; the parked message goes
    // out once OnConnect reports success.
    if (codes->pGSAddr()) mGSConnId = net.CreateTcpConnect(*codes->pGSAddr(), codes->pGSPort());
}

void LogicActivities::OnConnect(uint32_t connId, bool success) {
    // Events of other connections are ignored, and the test for 0 keeps an event with id 0 from
    // matching when no connection is held.
    if (connId != mGSConnId || mGSConnId == 0) return;
    if (!success) {
        mGSConnId = 0;
        FailWait();
        return;
    }
    if (mMsgToSend) NetMgr::instance().SendTcp(connId, std::exchange(mMsgToSend, nullptr));
}

void LogicActivities::OnDiscon(uint32_t connId, const std::string&) {
    if (connId != mGSConnId || mGSConnId == 0) return;
    // Forgetting the id first means later events of the dropped connection are ignored; a waiting
    // player then gets the not-connected tip.
    mGSConnId = 0;
    FailWait();
}

void LogicActivities::OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) {
    if (connId != mGSConnId || mGSConnId == 0) return;
    if (!head) {
        engine::Log::Error("id=" + std::to_string(connId) + " PacketHead is null");
        return;
    }
    if (head->mMsgId == static_cast<uint32_t>(G2C::G2C_GET_ACTIVITY_LIST)) OnRecvOlderList(msg);
}

void LogicActivities::OnRecvOlderList(const std::shared_ptr<NetMessage>& msg) {
    auto record = NetMessageBuilder::instance().UnPackageToRawNetData(PacketHead::GetSize(), msg,
                                                                     std::make_shared<G2C_GetActivityList>());
    if (!record) return;
    std::vector<ActivityUnit> units(record->mActivityInfo.begin(), record->mActivityInfo.end());
    if (Rows().LoadDataFromRemote(&units)) Archive().InitActivitiesArchiveDict();
    // From here on ShowActivitiesPage uses the loaded table instead of sending a request.
    isAlreadyGetRemoteData = true;
    if (!EndWait()) return;
    Tips().PopAllTips();
    // This path has no callback to carry the choice, so whether the page opens comes from a member
    // instead.
    if (mShowPageAfterRecvData) ShowPage();
}
