/*
 * Moves the daily tasks through their states: Accept while progress is counted, Finish at the
 * target, GetAward once paid. CheckAndFinishTask adds progress to the accepted tasks of one type
 * and counts each finish towards the total task; GetTaskAward pays a finished task. Targets and
 * states come from the archive's records, types and awards from the configuration rows, and the
 * two are joined by task id.
 */
#include "meta/LogicTask.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/Singleton.h"
#include "meta/LogicVIP.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "meta/QuestAward.h"

namespace {

PlayerArchiveMgr& Archive() { return PlayerArchiveMgr::instance(); }
const TaskCfgCollector& Rows() { return ItemSystem::instance().pTaskCfgCollector(); }

/// Progress made; at the target the task finishes with its progress cut there. Whether it finished.
template <typename Record>
bool Advance(Record& record, uint32_t count) {
    // Progress 4 of 5 with a count of 3 reaches 7, is cut back to 5 and finishes the task.
    record.mNumProgress += count;
    if (record.mNumProgress < record.mDenProgress) return false;
    record.mNumProgress = record.mDenProgress;
    record.mTaskState = ETaskState::Finish;
    return true;
}

}  // namespace

LogicTask& LogicTask::instance() { return Singleton<LogicTask>::Instance(); }

bool LogicTask::isInstanceExist() { return Singleton<LogicTask>::IsLoadInstance(); }

ETaskState LogicTask::CheckAndFinishTask(EDailyTaskType taskType, uint32_t thisCount, bool save) {
    if (thisCount == 0) return ETaskState::Null;
    auto list = Archive().GetTaskArchiveList();
    if (list.empty()) return ETaskState::Null;
    Row totalRow = Rows().GetData(TOTAL_TASK_ID);
    auto total = Archive().GetTaskArchive(TOTAL_TASK_ID);
    ETaskState result = ETaskState::Null;
    for (const auto& record : list) {
        Row row = Rows().GetData(record->mId);
        // A record without a row, of another type, or already finished or claimed is passed over,
        // so its progress stays as it is.
        if (!row || row->mType != taskType || record->mTaskState != ETaskState::Accept) continue;
        result = ETaskState::Upate;
        if (!Advance(*record, thisCount)) continue;
        result = ETaskState::Finish;
        // The total task gains one for each finished task, whatever thisCount was, and only while
        // it is still accepted itself.
        if (totalRow && total && total->mTaskState == ETaskState::Accept) Advance(*total, 1);
    }
    // No record matched, so there is nothing to save.
    if (result == ETaskState::Null) return result;
    Archive().SaveTaskData(save);
    if (result == ETaskState::Finish)
        QuestAward::ShowFinishTip("Finish.DailyTask.FloatTips", MetaHooks::Current().mLogicMainMenuSetFinishTask_Tips);
    return result;
}

bool LogicTask::GetTaskAward(uint32_t taskId) {
    Row row = Rows().GetData(taskId);
    auto record = Archive().GetTaskArchive(taskId);
    PlayerArchiveInfo* info = Archive().pPlayerArchiveInfo();
    // Only the Finish state can be claimed; the claim moves it to GetAward, so a second call
    // returns false.
    if (!row || !record || !info || record->mTaskState != ETaskState::Finish) return false;
    std::optional<QuestAward> award = QuestAward::Of(row->mAward_Coin, row->mAward_Diamond);
    // Without an award to pay, the task stays in Finish.
    if (!award) return false;
    // Doubles the amount for a VIP before it is paid: 50 becomes 100.
    if (LogicVIP::instance().isVIP()) award->mAmount <<= 1;
    // The grant and the claimed state are one save, so a crash between them can never pay twice.
    SimpleLSManager::SaveScope scope;
    award->Pay(EUpdateSource::TaskAward, true);
    record->mTaskState = ETaskState::GetAward;
    // Counted when the award is claimed, not when the task finishes.
    info->pFinishTaskAccCnt(info->pFinishTaskAccCnt() + 1);
    if (MetaPages::IsLive("UIPMainShortcut")) MetaHooks::Current().mUIPMainShortcutRefreshUI_RedPoint_DialyTask();
    MetaPages::RefreshMainWallet();
    Archive().SaveTaskData(true);
    return true;
}

uint32_t LogicTask::GetFinishDailyTaskCount() const {
    uint32_t count = 0;
    // The comparison adds 1 or 0, so the result is the number of tasks waiting to be claimed;
    // those already paid are left out.
    for (const auto& record : Archive().GetTaskArchiveList()) count += record->mTaskState == ETaskState::Finish;
    return count;
}

// These are configuration rows; the progress and state of a task have to be fetched from the
// archive by its id.
std::vector<LogicTask::Row> LogicTask::GetAllList() const { return Rows().GetAllList(); }
