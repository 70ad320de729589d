// The daily tasks, achievements and activities of the archive.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>

#include "data/archive/ArchiveHooks.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/ArchiveText.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/TaskCfg.h"
#include "engine/core/Log.h"
#include "foundation/TimeHelper.h"

namespace {

using K = LocalStorgeConst;

// Widens first because the absolute value of the lowest int32_t does not fit an int: -5 gives 5,
// and -2147483648 gives 2147483648.
uint32_t Magnitude(int32_t value) { return static_cast<uint32_t>(std::abs(static_cast<int64_t>(value))); }

// Keeps the low 32 bits of the clock's tick count, which change fastest, so draws made at
// different moments get different seeds.
uint32_t ClockSeed() {
    return static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

/// The rows the draw takes for the wanted star level, given the tasks chosen so far.
std::vector<std::shared_ptr<const TaskCfg>> Eligible(const std::vector<std::shared_ptr<const TaskCfg>>& rows,
                                                     const std::vector<std::shared_ptr<const TaskCfg>>& chosen,
                                                     uint32_t level) {
    std::vector<std::shared_ptr<const TaskCfg>> eligible;
    for (const auto& row : rows) {
        // TotalTask rows are left out because InitTaskArchiveDict has already taken all of them
        // before it draws.
        if (row->mStarCnt != level || row->mType == EDailyTaskType::TotalTask) continue;
        // A row of type Unknow can only be the very first choice; once anything is chosen it
        // clashes.
        bool clash = !chosen.empty() && row->mType == EDailyTaskType::Unknow;
        // No two tasks may share a star level or a type. If a 1-star task of some type is chosen,
        // a 2-star row of that same type is dropped while a 2-star row of another type stays.
        for (const auto& taken : chosen) clash = clash || taken->mStarCnt == row->mStarCnt || taken->mType == row->mType;
        if (!clash) eligible.push_back(row);
    }
    return eligible;
}

// Tasks and activities name their state field differently, so the caller passes a pointer to it.
// That pointer also tells the compiler which record type to build.
template <typename Record>
std::shared_ptr<Record> QuestRecord(const ArchiveText::Quest& quest, ETaskState Record::*state) {
    auto record = std::make_shared<Record>();
    record->mId = quest.id;
    (*record).*state = quest.state;
    record->mNumProgress = quest.num;
    record->mDenProgress = quest.den;
    return record;
}

// The counterpart of QuestRecord for saving. The braces fill the argument by position, so the
// order id, state, progress, target must be kept.
template <typename Dict, typename Record>
std::string QuestListText(const Dict& dict, ETaskState Record::*state) {
    std::vector<std::string> texts;
    for (const auto& [id, record] : dict)
        texts.push_back(ArchiveText::QuestText({record->mId, (*record).*state, record->mNumProgress, record->mDenProgress}));
    return ArchiveText::JoinList(texts);
}

}  // namespace

// Has to run before InitTaskArchiveDict, which uses the stored month and day to decide whether
// today's tasks were already drawn. Without a stored date both are 0, which is no day of any
// month, so the first run draws.
void PlayerArchiveMgr::LoadTaskData() {
    if (!mPlayArchiveInfo) return;
    mPlayArchiveInfo->m_nLastAcceptTask_Month = ArchiveStore::Current().GetUInt(K::KEYSTORE_LAST_ACCEPT_TASK_MONTH, 0);
    mPlayArchiveInfo->m_nLastAcceptTask_Day = ArchiveStore::Current().GetUInt(K::KEYSTORE_LAST_ACCEPT_TASK_DAY, 0);
    std::string text = ArchiveStore::Current().GetString(K::TASK_LIST);
    for (const std::string& piece : ArchiveText::Split(text, ArchiveText::RECORD_SEP))
        if (std::optional<ArchiveText::Quest> quest = ArchiveText::ParseQuest(piece))
            AddTaskArchiveInList(QuestRecord(*quest, &TaskArchiveInfo::mTaskState));
}

// Draws the day's tasks: every TotalTask row, then at most one row per star level until four are
// chosen. The date test reads m_tiDateSnap and not the clock, so the snapshot has to be current
// before the call.
void PlayerArchiveMgr::InitTaskArchiveDict() {
    if (!mPlayArchiveInfo) return;
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    // Only the month and the day are compared: the same date a year later draws nothing.
    if (info.m_nLastAcceptTask_Month == static_cast<uint32_t>(info.m_tiDateSnap.Month()) &&
        info.m_nLastAcceptTask_Day == static_cast<uint32_t>(info.m_tiDateSnap.Day()))
        return;
    info.mTaskArchiveDict.Clear();
    std::vector<std::shared_ptr<const TaskCfg>> rows = mItems.pTaskCfgCollector().GetAllList();
    // With an empty table the date is not moved on and nothing is saved, so the next call tries
    // the draw again.
    if (rows.empty()) return;

    std::vector<std::shared_ptr<const TaskCfg>> chosen;
    uint32_t highestLevel = 0;
    for (const auto& row : rows) {
        // Total tasks count towards the four. With one of them at 5 stars, and free rows at 1, 2
        // and 3 stars, the loop takes one from each of those levels and stops.
        if (row->mType == EDailyTaskType::TotalTask) chosen.push_back(row);
        highestLevel = std::max<uint32_t>(highestLevel, row->mStarCnt);
    }
    // Picking uniformly among the level's eligible rows gives the odds of drawing from the whole list and
    // skipping the others; a level without one is passed over, so a deficient table ends.
    std::mt19937 random(mTaskDrawSeed ? mTaskDrawSeed() : ClockSeed());
    for (uint32_t level = 1; chosen.size() < 4 && level <= highestLevel; ++level) {
        std::vector<std::shared_ptr<const TaskCfg>> eligible = Eligible(rows, chosen, level);
        if (eligible.empty()) continue;
        // The distribution includes both ends, hence size() - 1. The empty case has to be skipped
        // first, since 0 - 1 would wrap to a huge index.
        chosen.push_back(eligible[std::uniform_int_distribution<size_t>(0, eligible.size() - 1)(random)]);
    }
    for (const auto& row : chosen) {
        // The dictionary was cleared above, so this only catches an id that occurs twice among the
        // chosen rows; the first one is kept.
        if (GetTaskArchive(row->mId)) continue;
        auto record = std::make_shared<TaskArchiveInfo>();
        record->mId = row->mId;
        record->mTaskState = ETaskState::Accept;
        // The condition may be negative in the table; the progress target is its magnitude.
        record->mDenProgress = Magnitude(row->mCond1);
        AddTaskArchiveInList(record);
    }
    // The snapshot is taken again from the clock and its date is stored with the new list, so that
    // a further call on the same day returns early and keeps the progress.
    info.m_tiDateSnap = KivoUtility::TimeHelper::LocalNow();
    info.m_nLastAcceptTask_Month = static_cast<uint32_t>(info.m_tiDateSnap.Month());
    info.m_nLastAcceptTask_Day = static_cast<uint32_t>(info.m_tiDateSnap.Day());
    SaveTaskData(true);
    ArchiveHooks::Call(ArchiveHooks::Current().mRefreshDailyTaskRedPoint);
}

// Writes the date and the list together, so that after a reload the date still belongs to the
// tasks beside it.
void PlayerArchiveMgr::SaveTaskData(bool save) {
    if (!mPlayArchiveInfo) return;
    ArchiveStore& store = ArchiveStore::Current();
    store.SetUInt(K::KEYSTORE_LAST_ACCEPT_TASK_MONTH, mPlayArchiveInfo->m_nLastAcceptTask_Month);
    store.SetUInt(K::KEYSTORE_LAST_ACCEPT_TASK_DAY, mPlayArchiveInfo->m_nLastAcceptTask_Day);
    store.SetString(K::TASK_LIST, QuestListText(mPlayArchiveInfo->mTaskArchiveDict, &TaskArchiveInfo::mTaskState));
    if (save) store.Save();
}

std::shared_ptr<TaskArchiveInfo> PlayerArchiveMgr::GetTaskArchive(uint32_t taskId) const {
    return mPlayArchiveInfo ? mPlayArchiveInfo->mTaskArchiveDict.Find(taskId) : nullptr;
}

// Gives an empty list when there is no archive, so callers can loop over it without a null check.
std::vector<std::shared_ptr<TaskArchiveInfo>> PlayerArchiveMgr::GetTaskArchiveList() const {
    return mPlayArchiveInfo ? mPlayArchiveInfo->mTaskArchiveDict.Values() : std::vector<std::shared_ptr<TaskArchiveInfo>>{};
}

void PlayerArchiveMgr::AddTaskArchiveInList(std::shared_ptr<TaskArchiveInfo> record) {
    if (record && mPlayArchiveInfo) mPlayArchiveInfo->mTaskArchiveDict.Set(record->mId, record);
}

// Clears memory only; the stored list keeps its tasks until SaveTaskData writes the empty one.
void PlayerArchiveMgr::ClearTaskArchiveList() {
    if (mPlayArchiveInfo) mPlayArchiveInfo->mTaskArchiveDict.Clear();
}

void PlayerArchiveMgr::LoadAchievementData() {
    if (mPlayArchiveInfo) AchievementKindLists::Read(mPlayArchiveInfo->mAchievementArchiveDict, K::KEY_PREFIX_ACHIEVEMENT_LIST);
}

// Accepts only the configured achievements that have no record yet, such as rows added to the
// table later. The stored ones must be loaded first, or they would look new and be saved over with
// fresh progress. One save covers all the new records.
void PlayerArchiveMgr::InitAchievementArchiveDict() {
    bool accepted = false;
    for (const auto& row : mItems.pAchievementCfgCollector().GetAllList()) {
        if (GetAchievementArchive(row->mId)) continue;
        AcceptAchievement(*row);
        accepted = true;
    }
    if (accepted) SaveAchievementData(true);
}

void PlayerArchiveMgr::AcceptAchievement(const AchievementCfg& row) {
    auto record = std::make_shared<AchievementArchiveInfo>();
    record->mId = row.mId;
    // GetAchievementArchive searches the map of the type configured for the id, so the record
    // carries the type from its row.
    record->mAchiType = row.mType;
    record->mAchiState = ETaskState::Accept;
    record->mDenProgress = row.mCond1;
    AddAchievementDataInList(record);
}

// Works in two steps, from id to configured type and from type to that type's map. Null means
// there is no archive, no map for the type or no record in it.
std::shared_ptr<AchievementArchiveInfo> PlayerArchiveMgr::GetAchievementArchive(uint32_t id) const {
    if (!mPlayArchiveInfo) return nullptr;
    std::shared_ptr<AchievementArchiveMap> kind =
        mPlayArchiveInfo->GetAchievementArchiveDict(mItems.pAchievementCfgCollector().GetAchievementType(id));
    return kind ? kind->Find(id) : nullptr;
}

bool PlayerArchiveMgr::AddAchievementDataInList(std::shared_ptr<AchievementArchiveInfo> record) {
    if (!record || !mPlayArchiveInfo) return false;
    AchievementKindLists::File(mPlayArchiveInfo->mAchievementArchiveDict, std::move(record));
    return true;
}

void PlayerArchiveMgr::SaveAchievementData(bool save) {
    if (!mPlayArchiveInfo) {
        engine::Log::Error("---> SaveAchievementData Error: PlayArchiveInfo is null");
        return;
    }
    AchievementKindLists::Write(mPlayArchiveInfo->mAchievementArchiveDict, K::KEY_PREFIX_ACHIEVEMENT_LIST);
    if (save) ArchiveStore::Current().Save();
}

void PlayerArchiveMgr::LoadActivitiesData() {
    std::string text = ArchiveStore::Current().GetString(K::ACTIVITIES_LIST);
    for (const std::string& piece : ArchiveText::Split(text, ArchiveText::RECORD_SEP))
        if (std::optional<ArchiveText::Quest> quest = ArchiveText::ParseQuest(piece))
            AddActivitiesArchiveInList(QuestRecord(*quest, &ActivitiesArchiveInfo::mActivitiesState));
}

// Accepts new activities and checks those already accepted against the player's current state. Run
// it after LoadActivitiesData, or stored activities would be accepted afresh.
void PlayerArchiveMgr::InitActivitiesArchiveDict() {
    bool changed = false;
    for (const auto& row : mItems.pActCfgCollector().GetAllList()) {
        if (std::shared_ptr<ActivitiesArchiveInfo> record = GetActivitiesArchive(row->mId)) {
            // The check stands on the left of || on purpose: the other way round, the first change
            // would short-circuit it and the remaining activities would go unchecked.
            changed = CheckOneActivity(*record, *row) || changed;
        } else {
            AcceptActivities(*row);
            changed = true;
        }
    }
    // A check-in activity that is still open reports a change on every call, so while one exists
    // the save and the red point hook run each time.
    if (!changed) return;
    SaveActivitiesData(true);
    ArchiveHooks::Call(ArchiveHooks::Current().mRefreshActivityRedPoint);
}

void PlayerArchiveMgr::AcceptActivities(const ActivityCfg& row) {
    auto record = std::make_shared<ActivitiesArchiveInfo>();
    record->mId = row.mId;
    // An activity whose button only collects a reward has nothing to fulfil, so it starts finished
    // and the check below leaves it alone.
    record->mActivitiesState = row.mBtnActionType == BtnActionType::AcptReward ? ETaskState::Finish : ETaskState::Accept;
    record->mDenProgress = Magnitude(row.mCond1);
    // Finishes the activity at once if its condition already holds, for example a gun the player
    // owns. The target must be set before this, because the check compares with it.
    CheckOneActivity(*record, row);
    AddActivitiesArchiveInList(record);
}

// Returns whether the record should be saved again, not whether the activity is finished.
bool PlayerArchiveMgr::CheckOneActivity(ActivitiesArchiveInfo& record, const ActivityCfg& row) const {
    // Only accepted activities are examined, so one in any later state is not set back to Finish.
    if (record.mActivitiesState != ETaskState::Accept || !mPlayArchiveInfo) return false;
    // Returns true so that it can end the && chains below: it runs only when the condition holds,
    // and the whole expression then reports a change.
    auto finish = [&record] {
        record.mActivitiesState = ETaskState::Finish;
        record.mNumProgress = record.mDenProgress;
        return true;
    };
    switch (row.mType) {
        case EActivityType::UnlockCharacter:
        // For these two types the condition holds an item id, not an amount.
        case EActivityType::UnlockGun: return IsOwnItem(Magnitude(row.mCond1)) && finish();
        case EActivityType::CheckIn:
            // Progress follows the sign-in days. With a target of 7, day 3 gives 3 of 7 and stays
            // accepted, while day 9 finishes and finish() brings the progress back to 7.
            record.mNumProgress = mPlayArchiveInfo->m_nSignInDays;
            if (record.mNumProgress >= record.mDenProgress) finish();
            return true;
        case EActivityType::FirstPay: return !mPlayArchiveInfo->m_IsNonePay && finish();
        default: return false;
    }
}

void PlayerArchiveMgr::SaveActivitiesData(bool save) {
    if (!mPlayArchiveInfo) return;
    ArchiveStore::Current().SetString(
        K::ACTIVITIES_LIST, QuestListText(mPlayArchiveInfo->mActivitiesArchiveDict, &ActivitiesArchiveInfo::mActivitiesState));
    if (save) ArchiveStore::Current().Save();
}

std::shared_ptr<ActivitiesArchiveInfo> PlayerArchiveMgr::GetActivitiesArchive(uint32_t actId) const {
    return mPlayArchiveInfo ? mPlayArchiveInfo->mActivitiesArchiveDict.Find(actId) : nullptr;
}

std::vector<std::shared_ptr<ActivitiesArchiveInfo>> PlayerArchiveMgr::GetActivitiesArchiveList() const {
    return mPlayArchiveInfo ? mPlayArchiveInfo->mActivitiesArchiveDict.Values()
                            : std::vector<std::shared_ptr<ActivitiesArchiveInfo>>{};
}

// The record is filed under its own id, so mId has to be set before the call.
void PlayerArchiveMgr::AddActivitiesArchiveInList(std::shared_ptr<ActivitiesArchiveInfo> record) {
    if (record && mPlayArchiveInfo) mPlayArchiveInfo->mActivitiesArchiveDict.Set(record->mId, record);
}

// Until SaveActivitiesData runs, the stored activities remain and the next load would bring them
// back.
void PlayerArchiveMgr::ClearActivitiesArchiveList() {
    if (mPlayArchiveInfo) mPlayArchiveInfo->mActivitiesArchiveDict.Clear();
}
