#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/OrderedDict.h"
#include "data/archive/ETaskState.h"
#include "data/config/EDailyTaskType.h"
#include "data/config/TaskCfg.h"

/// Progress on the day's daily tasks from the race's reports, the summary task that every finished task
/// advances, the finish tip (held back while a race runs) and the claim of a finished task's award, doubled
/// for a VIP player. The entries live in the save archive, the rows in the daily-task table.
class LogicTask {
public:
    using Row = std::shared_ptr<const TaskCfg>;

    /// The summary task: every task that finishes advances it by one.
    static constexpr uint32_t TOTAL_TASK_ID = 2000;

    static LogicTask& instance();
    static bool isInstanceExist();

    /// Add the count to every accepted task of the kind; a finish cuts it to the target and advances the
    /// summary task. Null for a count of 0 or nothing matched (no save), else as the last matching task went.
    ETaskState CheckAndFinishTask(EDailyTaskType taskType, uint32_t thisCount, bool save);
    /// Pay a finished task and mark it claimed, in one save; false (nothing changes) otherwise.
    bool GetTaskAward(uint32_t taskId);
    /// The tasks in state Finish.
    uint32_t GetFinishDailyTaskCount() const;
    /// Every row of the daily-task table.
    std::vector<Row> GetAllList() const;

    // The table of its own, which nothing fills.
    Row GetData(uint32_t id) const { return mTaskCfgDict.Find(id); }
    bool IsValidActivity(uint32_t id) const { return mTaskCfgDict.Contains(id); }
    void ClearData() { mTaskCfgDict.Clear(); }
    void RequireActivitiesList() {}
    void ShowUI() {}

    OrderedDict<uint32_t, Row> mTaskCfgDict;
};
