#pragma once

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "net/INotifyNetEvent.h"
#include "net/NetMessage.h"
#include "net/messages/G2C_EndlessWinnerList.h"
#include "net/messages/G2C_TopList.h"
#include "ui/ISysMsgDlg.h"

class NetData;

/// The endless mode: three fixed maps raced as the endless missions 1000-1002, one ticket a run, the
/// power check, the run's score and the buy-a-ticket and power-above-range boxes; and the machinery of
/// the wave form of the mode, which nothing enters. On a game-server connection of its own it fetches the
/// top lists and winner lists of the maps (cached per map), uploads scores and claims prizes.
class LogicEndless : public ISysMsgDlg, public INotifyNetEvent {
public:
    /// Message ids of the boxes this class opens.
    class MsgID {
    public:
        static constexpr int32_t BuyTicket = 1;
        static constexpr int32_t DPSOver = 2;
    };

    /// One endless map: its mission, checkpoints, race map, power range and score factors.
    struct EndlessMapInfo {
        uint32_t mMissionId;
        const char* mCheckPointPath;
        /// The race logic's map id.
        int32_t mRaceMapId;
        uint32_t mDpsLower;
        uint32_t mDpsUpper;
        /// Race points times this give endless points.
        float mPointFactor;
        /// The finish bonuses' factor.
        float mFinishFactor;
    };

    /// The one instance, created on first use.
    static LogicEndless& instance();
    /// Whether the instance exists, without creating it.
    static bool isInstanceExist();
    /// The map of that number, 1 to 3; none for another.
    static const EndlessMapInfo* GetEndlessMap(int32_t mapId);

    /// Registers with the connection manager for its events.
    LogicEndless();
    LogicEndless(const LogicEndless&) = delete;
    LogicEndless& operator=(const LogicEndless&) = delete;
    /// Start afresh (tests).
    LogicEndless& operator=(LogicEndless&&) = default;

    /// The map chosen for racing; setting it also shows it on the leaderboard pages.
    int32_t pSelectedMapId() const { return mSelectedMapId; }
    void pSelectedMapId(int32_t value) {
        mSelectedMapId = value;
        mCurMapId = value;
    }
    int32_t pPageState() const { return mPageState; }
    void pPageState(int32_t value) { mPageState = value; }
    bool pIfOverTime() const { return mIfOverTime; }
    void pIfOverTime(bool value) { mIfOverTime = value; }
    float pCurWaveActiveTime() const { return mCurWaveActiveTime; }
    void pCurWaveActiveTime(float value) { mCurWaveActiveTime = value; }
    int32_t pCurMapId() const { return mCurMapId; }
    void pCurMapId(int32_t value) { mCurMapId = value; }
    bool pWasShowRulePage() const { return mWasShowRulePage; }
    int32_t pCurMonsterWave() const { return mCurMonsterWave; }
    void pCurMonsterWave(int32_t value) { mCurMonsterWave = value; }
    uint32_t pCurScore() const { return mCurScore; }
    void pCurScore(uint32_t value) { mCurScore = value; }
    bool pIsEndlessFinish() const { return mIsEndlessFinish; }
    void pIsEndlessFinish(bool value) { mIsEndlessFinish = value; }
    float pShowFinishPageDelayTime() const { return mShowFinishPageDelayTime; }
    void pShowFinishPageDelayTime(float value) { mShowFinishPageDelayTime = value; }
    bool pIsShowingFinishPage() const { return mIsShowingFinishPage; }
    void pIsShowingFinishPage(bool value) { mIsShowingFinishPage = value; }
    bool pIsShowingNextTipPage() const { return mIsShowingNextTipPage; }
    void pIsShowingNextTipPage(bool value) { mIsShowingNextTipPage = value; }
    bool pStopUpdate() const { return mStopUpdate; }
    void pStopUpdate(bool value) { mStopUpdate = value; }
    uint32_t pRandomEnemy_1_Code() const { return mRandomEnemy_1_Code; }
    uint32_t pRandomEnemy_2_Code() const { return mRandomEnemy_2_Code; }
    uint32_t pRandomEnemy_2_1_Code() const { return mRandomEnemy_2_1_Code; }
    bool pIfNewScore() const { return mIfNewScore; }
    void pIfNewScore(bool value) { mIfNewScore = value; }

    /// The current vehicle's power is above the selected map's range (strictly; 0 for another map).
    bool IfCurDpsBetterThan() const;
    /// Start the race of the selected map after a 0.3 s blocking wait (the ticket is spent already).
    void AnimationJumpToEndlessMode();
    /// The buy-a-ticket box with the text of the key as its body; nothing without the ticket item.
    void ShowBuyTicketPage(const std::string& containKey);
    /// The power-above-range box: its right button spends a ticket and starts the run anyway.
    void ShowDPSOverTipPage();

    // The endless pages in front, by mPageState: 0 choose page, 1 rule page, 2 top list, 3 winners.
    /// Back on the endless screens: close the page in front, or from the choose page leave for the main menu
    /// after a 0.3 s blocking wait.
    void Return();
    /// Hide the choose page and the main top bar where they show.
    void AnimationHideUI();
    /// The end of Back's wait: the main menu.
    void OnBlockOPFinish_ToMainMenu(const std::any& userData);
    /// Open the rule page over the choose page; its first opening in a process asks for the player's entry.
    void ShowRulePage();
    void CloseRulePage();
    void CloseTopListPage();
    void CloseWinnersPage();

    /// The answer of both boxes; always lets the box close.
    bool OnSysMsgDlg(UIPageCore* page, int32_t msgID, int32_t btnID, const std::any& userData) override;
    /// Add to the run's score; nothing calls it.
    void AddScore(uint32_t add) { mCurScore += add; }

    // The leaderboard requests: each shows the sticky "Common.RequestNetwork" and a 10-second blocking
    // wait while its answer is awaited; a map outside 1 to 3 returns at once.
    /// The player's score and rank on the selected map, for the choose page (a cached top list younger than
    /// 180 s is shown at once).
    void BeginGetMyInfo();
    /// Open the top-list page of the shown map with fresh or cached data (empty without network).
    void ShowTopListPage();
    /// Open the winners page of the shown map with fresh or cached data (empty without network).
    void ShowWinnersPage();
    /// Upload the run's score for the selected map when it beats the score of the map's cached top list.
    void BeginUploadScore();
    /// Claim the player's prize on the shown map when the cached winner list holds an unclaimed entry of it.
    void BeginGetEndlessAward();
    /// The leaderboard name, made once from the device id: "Hero." and its last 4 characters substituted.
    const std::string& pMyName();
    /// The cached top list and winner list of the map (1 to 3); none when none arrived.
    std::shared_ptr<G2C_TopList> GetTopListData(int32_t mapId) const;
    std::shared_ptr<G2C_EndlessWinnerList> GetWinnerData(int32_t mapId) const;

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    // The wave form of the mode; nothing enters it.
    /// Draw the next wave's enemy codes.
    void RandomEndlessEnemy();
    /// After delayShow seconds of blocking wait: the next wave with its tip page.
    void BeginShowEndlessNextTipPage(float delayShow);
    /// Back to the endless choose screen after a 0.5 s blocking wait.
    void AnimationJumpToEndlessMenu();
    /// Pause the battle HUD while a wave battle runs.
    void PauseEndlessBattle();
    // Operations of the wave form that do nothing.
    void PauseEndless(bool pause, float readyTime);
    void StartEndless();
    void ReplayEndless();
    void FinishEndless(float delay, bool bWin);
    void FinishEndlessDelay(float t, bool bWin);
    void OnBlockOPFinish_ToSetScore(const std::any& userData);
    void DoUpdate(float deltaTime);
    /// Clears the do-not-escape flag.
    void OnBlockOPFinish_ToFinishEndless(const std::any& userData);

    /// 0 choose page, 1 rule page, 2 top list, 3 winners.
    int32_t mPageState = 0;
    /// The player's leaderboard name.
    std::string mMyName;
    bool mIfOverTime = false;
    float mCurWaveActiveTime = 0.0f;
    /// The map raced, 1 to 3.
    int32_t mSelectedMapId = 1;
    /// The map the leaderboard pages show, 1 to 3.
    int32_t mCurMapId = 1;
    /// Nothing reads them.
    float AddBloodMul = 1.0f;
    float AddAttackMul = 1.0f;
    float AddSpeedMul = 1.0f;
    /// The last top-list and winner-list answer of each map.
    std::shared_ptr<G2C_TopList> mMap1TopListData;
    std::shared_ptr<G2C_TopList> mMap2TopListData;
    std::shared_ptr<G2C_TopList> mMap3TopListData;
    std::shared_ptr<G2C_EndlessWinnerList> mMap1WinnerData;
    std::shared_ptr<G2C_EndlessWinnerList> mMap2WinnerData;
    std::shared_ptr<G2C_EndlessWinnerList> mMap3WinnerData;
    /// The rule page has asked for the player's top-list entry once.
    bool isAlreadyGetRuleData = false;
    /// Real time when each map's top list and winner list last arrived.
    float mLastGetMap1TopListDataTime = std::numeric_limits<float>::lowest();
    float mLastGetMap2TopListDataTime = std::numeric_limits<float>::lowest();
    float mLastGetMap3TopListDataTime = std::numeric_limits<float>::lowest();
    float mLastGetMap1WinnerDataTime = std::numeric_limits<float>::lowest();
    float mLastGetMap2WinnerDataTime = std::numeric_limits<float>::lowest();
    float mLastGetMap3WinnerDataTime = std::numeric_limits<float>::lowest();
    /// A cached list younger than this many seconds is shown without asking the server.
    float mMinGetTopListFreqTime = 180.0f;
    /// Nothing reads it.
    bool isAlreadyGetWinnerListData = false;
    uint32_t mUploadScoreBlockPageId = 0;
    /// Nothing sets it.
    uint32_t mGetRuleDataBlockPageId = 0;
    /// The blocking wait of the request in flight, 0 for none.
    uint32_t mBlockPageId = 0;
    /// The message id of the request whose wait runs: only its answer ends the wait.
    uint32_t mBlockMsgId = 0;
    /// A top-list answer goes to the top-list page (else to the choose page).
    bool mToShowTopListPage = false;
    bool mWasShowRulePage = false;
    /// The packed request waiting for its connection.
    std::shared_ptr<NetMessage> mMsgToSend;
    /// Time-out of every request's blocking wait, in seconds.
    float mNetworkOverTime = 10.0f;
    /// The endless logic's own game-server connection, 0 for none.
    uint32_t mGSConnId = 0;
    bool mStopUpdate = true;
    float mStartTime = 0.0f;
    /// Seconds of a wave.
    float mTotalTime = 0.0f;
    float mEndlessTimeElapse = 0.0f;
    float mTotalHurtNum = 0.0f;
    /// The wave number; only the wave form raises it.
    int32_t mCurMonsterWave = 0;
    /// The score of the current or last endless run.
    uint32_t mCurScore = 0;
    bool mIsEndlessFinish = false;
    float mShowFinishPageDelayTime = 0.0f;
    bool mIsShowingFinishPage = false;
    bool mIsShowingNextTipPage = false;
    /// The next wave's enemy codes: 1-4, 1-7, and the boss of every tenth wave 1-2.
    uint32_t mRandomEnemy_1_Code = 0;
    uint32_t mRandomEnemy_2_Code = 0;
    uint32_t mRandomEnemy_2_1_Code = 0;
    /// Nothing here sets it; the race logic keeps its own new-best flag.
    bool mIfNewScore = false;

private:
    /// The main object's do-not-escape flag, through the race's hooks.
    static void SetDoNotEscape(bool doNotEscape);
    /// Hide the page of the class with its exit animation, when it lives and shows.
    static void HidePage(const std::string& className);
    void OnBlockOPFinish_ToEndlessMode(const std::any& userData);
    void OnBlockOPFinishToShowNextTipPage(const std::any& userData);
    void OnBlockOPFinishToEndlessMenu(const std::any& userData);

    /// The end of a request's blocking wait by time-out; the user data is its tag.
    void OnBlockOPFinish_NetworkOverTime(const std::any& userData);
    /// The send steps: the sticky tip, the wait with its tag, the packed request replacing a waiting one, then
    /// by the connection's state.
    void SendRequest(uint32_t msgId, const NetData& record, std::any tag);
    /// Whether the wait that runs is the one of a request of that id.
    bool IsWaitingFor(uint32_t msgId) const { return mBlockPageId != 0 && mBlockMsgId == msgId; }
    /// Ends the running wait without its callback.
    void EndWait();
    void OnRecvTopList(const std::shared_ptr<NetMessage>& msg);
    void OnRecvWinnerList(const std::shared_ptr<NetMessage>& msg);
    void OnRecvUploadScore(const PacketHead& head);
    void OnRecvEndlessAward(const std::shared_ptr<NetMessage>& msg, const PacketHead& head);
    /// Grants the prize's goods and shows them in the reward popup.
    void GrantEndlessAward(const class G2C_GetEndlessAward& award);
    /// Creates the top-list page when needed, shows it and fills it with the list (none empties it).
    void OpenTopListPage(const std::shared_ptr<G2C_TopList>& data);
    void OpenWinnersPage(const std::shared_ptr<G2C_EndlessWinnerList>& data);
    /// Offers the result page's upload button again.
    static void ShowUploadButton();
    /// The cache slots of a map: its list and arrival time; none outside 1 to 3.
    std::shared_ptr<G2C_TopList>* TopListSlot(int32_t mapId, float** arrival);
    std::shared_ptr<G2C_EndlessWinnerList>* WinnerSlot(int32_t mapId, float** arrival);
    /// Whether a list that arrived then is younger than mMinGetTopListFreqTime.
    bool IsFresh(float arrival) const;
};
