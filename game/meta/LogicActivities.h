#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/OrderedDict.h"
#include "data/archive/ETaskState.h"
#include "data/config/ActivityCfg.h"
#include "data/config/EActivityType.h"
#include "net/INotifyNetEvent.h"
#include "net/messages/G2C_GetActivityListNew.h"

namespace KivoUtility {
class PDTable;
}
class RawNetData;
class UIPageCore;

/// The server's activities: the list asked for once per run (the page opens from memory afterwards), the
/// activity page, progress from the game's reports, the count for the shortcut column's red point and the
/// claim of a finished activity's reward. Rows live in the activity table, progress in the save archive.
class LogicActivities : public INotifyNetEvent {
public:
    using Row = std::shared_ptr<const ActivityCfg>;

    static constexpr const char* PAGE_NAME = "UIPActivities";
    /// Nothing uses it.
    static constexpr uint32_t MIN_ACTIVITY_TASK_ID = 1000;
    /// The coin and diamond ids of a reward list.
    static constexpr uint32_t REWARD_COIN_ID = 10001;
    static constexpr uint32_t REWARD_DIAMOND_ID = 10002;

    static LogicActivities& instance();
    static bool isInstanceExist();

    /// Listens to the net events (for its own connection).
    LogicActivities();

    /// Load the list unless it arrived in this run, and show the page unless only loading is asked.
    void ShowActivitiesPage(bool justLoadDataDontShowPage);
    /// Progress of every accepted activity of the kind: Null when nothing moved, Upate when a sign-in
    /// activity only progressed, Finish when one finished (as the last matching record went).
    ETaskState CheckAndFinishActivity(EActivityType ActivityType, uint32_t thisParam, bool save);
    /// Pay a finished activity's valid reward positions and mark it claimed, in one save; false with
    /// nothing changed when it is not finished or no position is valid.
    bool GetActivitiesAward(uint32_t activityId);
    /// The records in state Finish.
    uint32_t GetFinishActivitieCount() const;
    /// Every row of the activity table.
    std::vector<Row> GetAllList() const;

    // The table of its own, which nothing fills; nothing calls these.
    Row GetData(uint32_t id) const { return mActivityCfgDict.Find(id); }
    bool IsValidActivity(uint32_t id) const { return mActivityCfgDict.Contains(id); }
    void ClearData() { mActivityCfgDict.Clear(); }
    bool LoadConfig(const std::string&) { return true; }
    void ShowUI() {}

    /// The older list request (5002) on this class's own connection. Nothing calls it.
    void RequireActivitiesList();
    /// The page-loaded form of opening the page ("Load fail:" and the page name on failure).
    void Callback_OnUIPActivitiesHandle(bool succeed, const std::string& pageName, UIPageCore* page,
                                        const std::shared_ptr<KivoUtility::PDTable>& param);
    /// The records checked against the rows, then a 1 s wait that refreshes the page's list.
    void OnBlockInit(const std::any& userData);
    void OnBlockOPActivy(const std::any& userData);
    /// The list's wait ran out.
    void OnBlockOPFinish_NetworkOverTime(const std::any& userData);

    void OnConnect(uint32_t connId, bool success) override;
    void OnSend(uint32_t, uint32_t, int32_t) override {}
    void OnRecv(uint32_t connId, std::shared_ptr<NetMessage> msg, std::shared_ptr<PacketHead> head) override;
    void OnDiscon(uint32_t connId, const std::string& reason) override;

    uint32_t mRequestListBlockID = 0;
    bool isAlreadyGetRemoteData = false;
    /// Nothing sets it.
    bool mShowPageAfterRecvData = false;
    float mNetworkOverTime = 10.0f;
    uint32_t mGSConnId = 0;
    std::shared_ptr<NetMessage> mMsgToSend;
    OrderedDict<uint32_t, Row> mActivityCfgDict;
    /// The last list received.
    G2C_GetActivityListNew m_Data;

private:
    void OnRecvActivityList(const std::shared_ptr<RawNetData>& record, bool justLoad);
    void OnRecvOlderList(const std::shared_ptr<NetMessage>& msg);
    /// The activity page with its show animation.
    static void ShowPage();
    /// End a running wait and say so.
    bool EndWait();
    void FailWait();
};
