/*
 * Sends the endless mode's requests and handles the cases where no answer comes. A list request
 * first tries a fresh cached list, then checks the network, and otherwise calls SendRequest(),
 * which starts the wait and either sends at once or leaves the message in mMsgToSend for
 * OnConnect(). The wait is tracked in mBlockPageId and mBlockMsgId and ends by an answer, the
 * time-out, a failed connect or a lost connection. The last three also clear the do-not-escape
 * flag and, for an upload, show the upload button again.
 */
#include <algorithm>
#include <string>
#include <utility>

#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/SysParamMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "net/NetCodeMgr.h"
#include "net/NetMessageBuilder.h"
#include "net/NetMgr.h"
#include "net/messages/C2G_EndlessWinnerList.h"
#include "net/messages/C2G_GetEndlessAward.h"
#include "net/messages/C2G_TopList.h"
#include "net/messages/C2G_UploadScore.h"
#include "race/IEndlessChoose.h"
#include "race/IEndlessTopList.h"
#include "race/IEndlessUploadButton.h"
#include "race/IEndlessWinners.h"
#include "race/LogicEndless.h"
#include "race/RaceHooks.h"
#include "ui/UIBlockOP.h"
#include "ui/UIFloatTips.h"
#include "ui/UISystem.h"

// The endless logic's requests to the game server: the five operations, their send steps, the time-out and
// the connection events. The answers are in LogicEndlessAnswers.cpp.

namespace {

constexpr const char* PAGE_FOLDER = "QyxUI/Page/";

// The substitution of the leaderboard name: each first-table and then second-table character becomes the
// target table's character at its position.
constexpr std::string_view NAME_SOURCE_1 = "0123456789";
constexpr std::string_view NAME_SOURCE_2 = "abcdefghij";
constexpr std::string_view NAME_TARGET = "KLMNPRSTVX";
constexpr size_t NAME_KEPT = 4;

// The tags travel with a wait and come back in OnBlockOPFinish_NetworkOverTime(), where they tell
// which request ran out of time.
constexpr const char* TAG_TOP_LIST = "ShowTopListPage";
constexpr const char* TAG_WINNERS = "ShowWinnersPage";
constexpr const char* TAG_UPLOAD = "BeginUploadScore";
constexpr const char* TAG_AWARD = "BeginGetEndlessAward";

UIFloatTips& Tips() { return UISystem::pFloatTips(); }

bool NetworkReachable() { return NetMgr::instance().pIsNetworkReachable(); }

/// No network: the tips cleared and "Common.NotConnect".
void TipNotConnect() {
    Tips().PopAllTips();
    Tips().Show_GT("Common.NotConnect");
}

}  // namespace

// Built once and then kept in mMyName. The targets are upper-case letters and the sources digits
// and lower-case letters, so no replaced character is replaced again. Device id "77a19c3e" is cut
// to "9c3e", where c becomes M, 3 becomes N, e becomes P and 9 becomes X, which gives "Hero.XMNP".
// A shorter id is used whole, and characters outside both source tables stay as they are.
const std::string& LogicEndless::pMyName() {
    if (!mMyName.empty()) return mMyName;
    std::string id = SysParamMgr::instance().GetDeviceId();
    if (id.size() > NAME_KEPT) id = id.substr(id.size() - NAME_KEPT);
    for (size_t i = 0; i < NAME_TARGET.size(); ++i) {
        std::replace(id.begin(), id.end(), NAME_SOURCE_1[i], NAME_TARGET[i]);
        std::replace(id.begin(), id.end(), NAME_SOURCE_2[i], NAME_TARGET[i]);
    }
    mMyName = "Hero." + id;
    return mMyName;
}

// Gives the cache slot of a map and, through arrival, the place of its time stamp. For an id other
// than 1 to 3 it returns null and leaves *arrival alone, so callers must test the slot before they
// read the time.
std::shared_ptr<G2C_TopList>* LogicEndless::TopListSlot(int32_t mapId, float** arrival) {
    switch (mapId) {
        case 1: *arrival = &mLastGetMap1TopListDataTime; return &mMap1TopListData;
        case 2: *arrival = &mLastGetMap2TopListDataTime; return &mMap2TopListData;
        case 3: *arrival = &mLastGetMap3TopListDataTime; return &mMap3TopListData;
        default: return nullptr;
    }
}

std::shared_ptr<G2C_EndlessWinnerList>* LogicEndless::WinnerSlot(int32_t mapId, float** arrival) {
    switch (mapId) {
        case 1: *arrival = &mLastGetMap1WinnerDataTime; return &mMap1WinnerData;
        case 2: *arrival = &mLastGetMap2WinnerDataTime; return &mMap2WinnerData;
        case 3: *arrival = &mLastGetMap3WinnerDataTime; return &mMap3WinnerData;
        default: return nullptr;
    }
}

// Null for an unknown map and for a list that has not been received. The age of the list is not
// checked here, so it may be stale.
std::shared_ptr<G2C_TopList> LogicEndless::GetTopListData(int32_t mapId) const {
    float* arrival = nullptr;
    auto* slot = const_cast<LogicEndless*>(this)->TopListSlot(mapId, &arrival);
    return slot ? *slot : nullptr;
}

std::shared_ptr<G2C_EndlessWinnerList> LogicEndless::GetWinnerData(int32_t mapId) const {
    float* arrival = nullptr;
    auto* slot = const_cast<LogicEndless*>(this)->WinnerSlot(mapId, &arrival);
    return slot ? *slot : nullptr;
}

// With a limit of 60, a list that arrived at 100 is fresh at 159 and stale at 160. A successful
// upload sets the top lists' arrival to the lowest float, which makes the difference huge and the
// lists stale at once.
bool LogicEndless::IsFresh(float arrival) const {
    return mMinGetTopListFreqTime > engine::Time::RealtimeSinceStartup() - arrival;
}

// Refreshes the player's own data on the choose page from the map's top list, without opening the
// list page. It goes by mSelectedMapId, while ShowTopListPage() goes by mCurMapId. Its request
// carries an empty tag, so a time-out shows a tip and opens no page.
void LogicEndless::BeginGetMyInfo() {
    float* arrival = nullptr;
    auto* slot = TopListSlot(mSelectedMapId, &arrival);
    if (!slot) return;
    if (*slot && IsFresh(*arrival)) {
        if (auto* choose = dynamic_cast<IEndlessChoose*>(UISystem::instance().GetUIPage("UIPEndlessChoose")))
            choose->RefreshMyInfo(*slot);
        return;
    }
    if (!NetworkReachable()) {
        TipNotConnect();
        return;
    }
    SetDoNotEscape(true);
    mToShowTopListPage = false;
    SendRequest(5012, C2G_TopList(static_cast<uint32_t>(mSelectedMapId)), {});
}

void LogicEndless::ShowTopListPage() {
    float* arrival = nullptr;
    auto* slot = TopListSlot(mCurMapId, &arrival);
    if (!slot) return;
    if (*slot && IsFresh(*arrival)) {
        OpenTopListPage(*slot);
        return;
    }
    // Offline the page still opens, with null in place of the list; a stale cached list is not
    // used.
    if (!NetworkReachable()) {
        TipNotConnect();
        OpenTopListPage(nullptr);
        return;
    }
    SetDoNotEscape(true);
    mToShowTopListPage = true;
    SendRequest(5012, C2G_TopList(static_cast<uint32_t>(mCurMapId)), std::string(TAG_TOP_LIST));
}

void LogicEndless::ShowWinnersPage() {
    float* arrival = nullptr;
    auto* slot = WinnerSlot(mCurMapId, &arrival);
    if (!slot) return;
    if (*slot && IsFresh(*arrival)) {
        OpenWinnersPage(*slot);
        return;
    }
    if (!NetworkReachable()) {
        TipNotConnect();
        OpenWinnersPage(nullptr);
        return;
    }
    SetDoNotEscape(true);
    SendRequest(5013, C2G_EndlessWinnerList(static_cast<uint32_t>(mCurMapId)), std::string(TAG_WINNERS));
}

// Needs the selected map's top list in the cache, fresh or not, because the score is compared with
// it. A cached score of 500 turns away 500 and lets 501 through; without a list nothing is sent
// and no tip appears.
void LogicEndless::BeginUploadScore() {
    float* arrival = nullptr;
    auto* slot = TopListSlot(mSelectedMapId, &arrival);
    // Only a score above the player's score as the server last reported it goes up.
    if (!slot || !*slot || (*slot)->mScore >= mCurScore) return;
    if (!NetworkReachable()) {
        TipNotConnect();
        ShowUploadButton();
        return;
    }
    C2G_UploadScore upload;
    upload.SetMyName(mMyName);
    upload.mMapId = static_cast<uint32_t>(mSelectedMapId);
    upload.mScore = mCurScore;
    upload.mBattleTime = static_cast<uint32_t>(mEndlessTimeElapse);
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    if (PlayerArchiveInfo* info = archive.pPlayerArchiveInfo()) {
        upload.mHeroId = info->pCurCharacterId();
        if (auto hero = archive.GetItemArchiveInfo(upload.mHeroId)) upload.mHeroLvl = hero->pCharacterLevel();
        upload.mGunId = info->pCurGunId();
        // The gun's level is the sum of its four parameter levels: 3, 2, 0 and 1 give 6. A gun
        // missing from the archive leaves the record's initial value.
        if (auto gun = archive.GetItemArchiveInfo(upload.mGunId))
            upload.mGunLvl = gun->pLv_GunParam_1() + gun->pLv_GunParam_2() + gun->pLv_GunParam_3() + gun->pLv_GunParam_4();
    }
    upload.GenVerify();
    SendRequest(5014, upload, std::string(TAG_UPLOAD));
    // Taken after SendRequest(), which sets mBlockPageId. By this copy OnConnect() and OnDiscon()
    // see that the wait that failed was an upload's.
    mUploadScoreBlockPageId = mBlockPageId;
}

// The winner list has to be in the cache first: a request goes out only if it holds an entry of
// the player whose prize is not yet taken.
void LogicEndless::BeginGetEndlessAward() {
    float* arrival = nullptr;
    auto* slot = WinnerSlot(mCurMapId, &arrival);
    if (!slot || !*slot) return;
    const WinnerInfoUnit* mine = (*slot)->GetMyWinnerUnit();
    if (!mine || mine->GetIfGetAward()) return;
    if (!NetworkReachable()) {
        TipNotConnect();
        return;
    }
    SendRequest(5015, C2G_GetEndlessAward(static_cast<uint32_t>(mCurMapId)), std::string(TAG_AWARD));
}

// The wait starts before the connection state is acted on, so its time-out also covers a slow
// connect. mMsgToSend holds one message: a request made while connecting replaces the one waiting
// there, and only the newer one is sent.
void LogicEndless::SendRequest(uint32_t msgId, const NetData& record, std::any tag) {
    NetMgr& net = NetMgr::instance();
    // A connection manager started after this object was made no longer knows it.
    net.RegINotifyNetEvent(this);
    Tips().ShowDoNotHide_GT("Common.RequestNetwork");
    mBlockPageId = UISystem::pUIBlockOP().Begin(
        mNetworkOverTime, [](const std::any& data) { LogicEndless::instance().OnBlockOPFinish_NetworkOverTime(data); },
        std::move(tag));
    mBlockMsgId = msgId;
    const ConnState state = net.GetConnState(mGSConnId);
    NetCodeMgr* code = NetCodeMgr::instance();
    mMsgToSend = NetMessageBuilder::instance().PackageC2GNetData(msgId, code ? code->pPlayerId() : 0, &record);
    if (state == ConnState::CONNNECTING) return;
    if (state == ConnState::CONNECTED) {
        // The exchange empties mMsgToSend, so a later OnConnect() does not send the same message
        // again.
        net.SendTcp(mGSConnId, std::exchange(mMsgToSend, nullptr));
        return;
    }
    // Without the game server's address the connect cannot begin; the wait then ends by its time-out.
    mGSConnId = code && code->pGSAddr() ? net.CreateTcpConnect(*code->pGSAddr(), code->pGSPort()) : 0;
}

void LogicEndless::EndWait() {
    if (mBlockPageId != 0) UISystem::pUIBlockOP().End(mBlockPageId);
    mBlockPageId = 0;
}

// The block has finished by itself when this runs, so mBlockPageId is only set to 0 and EndWait()
// is not called.
void LogicEndless::OnBlockOPFinish_NetworkOverTime(const std::any& userData) {
    Tips().PopAllTips();
    mBlockPageId = 0;
    SetDoNotEscape(false);
    // The pointer form of any_cast gives null instead of throwing when the type differs. The match
    // is exact, so a tag has to be stored as a std::string and not as a const char*.
    const std::string* tag = std::any_cast<std::string>(&userData);
    if (!userData.has_value() || (tag && *tag == TAG_AWARD)) {
        Tips().Show_GT("Common.RequestNetworkTimeout");
    } else if (tag && *tag == TAG_TOP_LIST) {
        Tips().Show_GT("Common.RequestNetworkTimeout");
        OpenTopListPage(nullptr);
    } else if (tag && *tag == TAG_WINNERS) {
        Tips().Show_GT("Common.RequestNetworkTimeout");
        OpenWinnersPage(nullptr);
    } else if (tag && *tag == TAG_UPLOAD) {
        Tips().Show_GT("Common.RequestNetworkTimeout");
        ShowUploadButton();
    }
}

void LogicEndless::OnConnect(uint32_t connId, bool success) {
    if (connId == 0 || connId != mGSConnId) return;
    if (success) {
        if (mMsgToSend) NetMgr::instance().SendTcp(mGSConnId, std::exchange(mMsgToSend, nullptr));
        return;
    }
    // The failed message stays in mMsgToSend until the next request replaces it.
    Tips().PopAllTips();
    Tips().Show_GT("Common.RequestNetworkTimeout");
    // Compared before EndWait() sets mBlockPageId to 0. The test against 0 keeps two zeros, no
    // upload and no wait, from counting as a match.
    if (mUploadScoreBlockPageId != 0 && mUploadScoreBlockPageId == mBlockPageId) {
        mUploadScoreBlockPageId = 0;
        ShowUploadButton();
    }
    EndWait();
    mGSConnId = 0;
    SetDoNotEscape(false);
}

void LogicEndless::OnDiscon(uint32_t connId, const std::string&) {
    if (connId == 0 || connId != mGSConnId) return;
    mGSConnId = 0;
    // A connection lost while nothing waits needs no tip. Past this line mBlockPageId is not 0, so
    // an mUploadScoreBlockPageId of 0 cannot match it.
    if (mBlockPageId == 0) return;
    Tips().PopAllTips();
    SetDoNotEscape(false);
    Tips().Show_GT("Common.RequestNetworkTimeout");
    if (mBlockPageId == mUploadScoreBlockPageId) {
        mUploadScoreBlockPageId = 0;
        ShowUploadButton();
    }
    EndWait();
}

// Null data is handed on to the page as it is. A page already visible is refreshed without its
// entry animation. mPageState becomes 2, by which Return() finds the page to close, only if the
// page could be made.
void LogicEndless::OpenTopListPage(const std::shared_ptr<G2C_TopList>& data) {
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(PAGE_FOLDER, "UIPEndlessTopList");
    if (!page) return;
    if (!page->pVisible()) page->AnimationShow();
    if (auto* list = dynamic_cast<IEndlessTopList*>(page)) list->RefreshScrollList(data);
    mPageState = 2;
}

void LogicEndless::OpenWinnersPage(const std::shared_ptr<G2C_EndlessWinnerList>& data) {
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(PAGE_FOLDER, "UIPEndlessWinners");
    if (!page) return;
    if (!page->pVisible()) page->AnimationShow();
    if (auto* list = dynamic_cast<IEndlessWinners*>(page)) list->RefreshScrollList(data);
    mPageState = 3;
}

void LogicEndless::ShowUploadButton() {
    if (auto* result = dynamic_cast<IEndlessUploadButton*>(UISystem::instance().GetUIPage("UIPFinishMission")))
        result->ShowUploadButton();
}
