/*
 * Checks the three kinds of goals in the archive: daily tasks drawn anew by date, achievements
 * accepted once for each table row, and activities that finish when the player's state meets them.
 * Tests change the config tables in the environment, run the load or an Init call, then compare
 * records, stored text, flushes and red point refreshes. A draw depends on the stored month and
 * day and on a seed, so tests reset the month to force one and set the seed to vary it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ArchiveTestEnv.h"
#include "engine/core/Log.h"
#include "foundation/SimpleLSManager.h"

namespace {

// Builds a task row for the draw, which picks by star count and type. The size of cond1, without
// its sign, becomes the target of the accepted record.
std::shared_ptr<const TaskCfg> Task(uint32_t id, EDailyTaskType type, uint8_t stars, int32_t cond1 = 1) {
    auto row = std::make_shared<TaskCfg>();
    row->mId = id;
    row->mType = type;
    row->mStarCnt = stars;
    row->mCond1 = cond1;
    return row;
}

// Builds an activity row; as with tasks, a negative cond1 such as -30004 gives a record with the
// target 30004.
std::shared_ptr<const ActivityCfg> Activity(uint32_t id, EActivityType type, BtnActionType button, int32_t cond1) {
    auto row = std::make_shared<ActivityCfg>();
    row->mId = id;
    row->mType = type;
    row->mBtnActionType = button;
    row->mCond1 = cond1;
    return row;
}

class QuestArchiveTest : public ::testing::Test {
protected:
    PlayerArchiveMgr& mgr() { return *env.mgr; }
    /// The task table replaced by these rows.
    void Tasks(const std::vector<std::shared_ptr<const TaskCfg>>& rows) {
        // Without clearing first, the environment's own rows would compete with the test's rows in
        // the draw.
        env.items.pTaskCfgCollector().Clear();
        for (const auto& row : rows) env.items.pTaskCfgCollector().AddCfg(row);
    }
    /// A new draw now: the stored draw date forgotten.
    std::vector<std::shared_ptr<const TaskCfg>> Draw() {
        // No date has month 0, so the comparison with today fails and InitTaskArchiveDict draws.
        env.info().m_nLastAcceptTask_Month = 0;
        mgr().InitTaskArchiveDict();
        std::vector<std::shared_ptr<const TaskCfg>> drawn;
        // Turns the records back into table rows in the order they were drawn, so tests can check
        // star levels and types by position.
        for (const auto& record : mgr().GetTaskArchiveList()) drawn.push_back(env.items.pTaskCfgCollector().GetData(record->mId));
        return drawn;
    }

    SimpleLSManager& ls = SimpleLSManager::instance();
    ArchiveTestEnv env;
};

TEST_F(QuestArchiveTest, TheFirstLoadDrawsTodaysTasks) {
    int redPoints = 0;
    // The load itself draws, so the hook must be there before the restart to count the first
    // refresh.
    ArchiveHooks::Current().mRefreshDailyTaskRedPoint = [&] { ++redPoints; };
    env.Restart();
    std::vector<std::shared_ptr<TaskArchiveInfo>> tasks = mgr().GetTaskArchiveList();
    // The size is asserted, not just expected, because the next line reads the first element.
    ASSERT_EQ(tasks.size(), 4u);
    EXPECT_EQ(tasks[0]->mId, 2000u);
    std::set<EDailyTaskType> types;
    for (size_t i = 0; i < tasks.size(); ++i) {
        std::shared_ptr<const TaskCfg> row = env.items.pTaskCfgCollector().GetData(tasks[i]->mId);
        // The position equals the star level: the first task has 0 stars and the last has 3.
        EXPECT_EQ(row->mStarCnt, i) << tasks[i]->mId;
        types.insert(row->mType);
        EXPECT_EQ(tasks[i]->mTaskState, ETaskState::Accept);
        EXPECT_EQ(tasks[i]->mNumProgress, 0u);
        // Targets are stored without the sign that a condition may have in the table.
        EXPECT_EQ(tasks[i]->mDenProgress, static_cast<uint32_t>(std::abs(row->mCond1)));
    }
    EXPECT_EQ(types.size(), 4u);
    EXPECT_EQ(env.info().m_nLastAcceptTask_Month, 3u);
    EXPECT_EQ(env.info().m_nLastAcceptTask_Day, 14u);
    EXPECT_EQ(ls.GetUInt("keystore_last_acceptTask_month"), 3u);
    EXPECT_EQ(ls.GetUInt("keystore_last_acceptTask_day"), 14u);
    EXPECT_EQ(redPoints, 1);
    // The draw was flushed at once, so the crash below can't lose it.
    EXPECT_FALSE(env.store.unflushed.count("task_list"));

    // The tasks survive a restart on the same day; no second draw.
    std::string stored = ls.GetString("task_list");
    env.Crash();
    EXPECT_EQ(redPoints, 1);
    EXPECT_EQ(ls.GetString("task_list"), stored);
    EXPECT_EQ(mgr().GetTaskArchiveList().size(), 4u);
    // Only month and day count: the same date a year later draws nothing.
    env.At(2026, 3, 14, 9);
    env.Restart();
    EXPECT_EQ(redPoints, 1);
    EXPECT_EQ(ls.GetString("task_list"), stored);
    env.At(2026, 3, 15, 9);
    env.Restart();
    // The day has moved from 14 to 15, so this load draws again and the counter goes from 1 to 2.
    EXPECT_EQ(redPoints, 2);
    EXPECT_EQ(env.info().m_nLastAcceptTask_Day, 15u);
}

TEST_F(QuestArchiveTest, TheDrawTakesOneTaskPerStarLevelOfDifferentTypes) {
    env.Restart();
    using T = EDailyTaskType;
    // One TotalTask row of level 0: it plus levels 1, 2 and 3, three different types.
    Tasks({Task(1, T::TotalTask, 0), Task(11, T::PickUpCoin, 1), Task(12, T::WinCount, 1), Task(21, T::PickUpCoin, 2),
           Task(22, T::KillCount, 2), Task(31, T::UseSkill, 3), Task(32, T::MaxComboCount, 3), Task(41, T::FullHpWinCount, 4)});
    // The choice depends on the seed, but the rules must hold for each one. If level 1 gives 11, a
    // PickUpCoin task, level 2 can't take 21 of the same type and has to take 22.
    for (uint32_t seed = 0; seed < 50; ++seed) {
        mgr().SetTaskDrawSeed([seed] { return seed; });
        std::vector<std::shared_ptr<const TaskCfg>> drawn = Draw();
        ASSERT_EQ(drawn.size(), 4u) << seed;
        std::set<T> types;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i]->mStarCnt, i) << seed;
            types.insert(drawn[i]->mType);
        }
        EXPECT_EQ(types.size(), 4u) << seed;
    }
    // Without TotalTask rows: one task each of levels 1, 2, 3 and 4.
    Tasks({Task(11, T::PickUpCoin, 1), Task(21, T::WinCount, 2), Task(31, T::KillCount, 3), Task(41, T::UseSkill, 4),
           Task(51, T::MaxComboCount, 5)});
    std::vector<uint32_t> ids;
    for (const auto& row : Draw()) ids.push_back(row->mId);
    // With one candidate at each level the seed has no influence. The draw stops after four tasks,
    // so level 5 is not reached.
    EXPECT_EQ(ids, (std::vector<uint32_t>{11, 21, 31, 41}));
    // An Unknow row is taken only as the very first.
    Tasks({Task(11, T::Unknow, 1), Task(21, T::Unknow, 2), Task(31, T::WinCount, 3)});
    ids.clear();
    for (const auto& row : Draw()) ids.push_back(row->mId);
    // 11 is accepted as the first pick, 21 is passed over because its type is Unknow too, and
    // level 3 still gives 31.
    EXPECT_EQ(ids, (std::vector<uint32_t>{11, 31}));
}

TEST_F(QuestArchiveTest, DeficientTablesEndTheDraw) {
    env.Restart();
    using T = EDailyTaskType;
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<const TaskCfg>> rows;
        // The expected ids, in the order of the draw.
        std::vector<uint32_t> drawn;
    };
    // A level that can't supply a new type is skipped and the next one is still tried: 21 shares
    // PickUpCoin with 11, so the draw goes on to 31. A TotalTask row at level 1 makes the draw
    // continue at level 2, which leaves out 11. Two TotalTask rows are both taken.
    const Case cases[] = {
        {"a level missing", {Task(1, T::TotalTask, 0), Task(11, T::PickUpCoin, 1), Task(31, T::WinCount, 3)}, {1, 11, 31}},
        {"too few types",
         {Task(1, T::TotalTask, 0), Task(11, T::PickUpCoin, 1), Task(21, T::PickUpCoin, 2), Task(31, T::WinCount, 3)},
         {1, 11, 31}},
        {"TotalTask at level 1", {Task(1, T::TotalTask, 1), Task(11, T::PickUpCoin, 1), Task(21, T::WinCount, 2)}, {1, 21}},
        {"TotalTask rows only", {Task(1, T::TotalTask, 0), Task(2, T::TotalTask, 0)}, {1, 2}},
    };
    for (const Case& c : cases) {
        Tasks(c.rows);
        std::vector<uint32_t> ids;
        for (const auto& row : Draw()) ids.push_back(row->mId);
        EXPECT_EQ(ids, c.drawn) << c.what;
    }

    // An empty table stops before saving: the draw date stays, so the next call tries again.
    Tasks({});
    env.info().m_nLastAcceptTask_Month = 0;
    // Clearing the counters makes the empty write list below speak for this one call.
    env.store.Reset();
    mgr().InitTaskArchiveDict();
    EXPECT_TRUE(mgr().GetTaskArchiveList().empty());
    EXPECT_EQ(env.info().m_nLastAcceptTask_Month, 0u);
    EXPECT_TRUE(env.store.writes.empty());
    EXPECT_EQ(env.store.flushes, 0);
}

TEST_F(QuestArchiveTest, TheShippedTaskTableCompletesForEverySeed) {
    // A separate environment built with true supplies the table under test. Draw() works on the
    // fixture's own environment, so the loop repeats its steps by hand.
    ArchiveTestEnv shipped(true);
    shipped.Restart();
    PlayerArchiveMgr& m = *shipped.mgr;
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        m.SetTaskDrawSeed([seed] { return seed; });
        // Each pass stores today's date, so without this reset only the first seed would draw.
        shipped.info().m_nLastAcceptTask_Month = 0;
        m.InitTaskArchiveDict();
        std::vector<std::shared_ptr<TaskArchiveInfo>> tasks = m.GetTaskArchiveList();
        // Any shortfall ends the test at its first seed, which the message names, instead of
        // repeating itself up to a thousand times.
        ASSERT_EQ(tasks.size(), 4u) << seed;
        std::set<EDailyTaskType> types;
        for (size_t i = 0; i < tasks.size(); ++i) {
            std::shared_ptr<const TaskCfg> row = shipped.items.pTaskCfgCollector().GetData(tasks[i]->mId);
            ASSERT_EQ(row->mStarCnt, i) << seed;
            types.insert(row->mType);
        }
        ASSERT_EQ(types.size(), 4u) << seed;
    }
}

TEST_F(QuestArchiveTest, TaskRecordsAndTheirList) {
    // The last entry has two of the four fields and is dropped. State names are part of the stored
    // format, so "Upate" must keep this spelling for saved tasks to be read.
    ls.SetString("task_list", "7,Accept,1,3|12,Finish,2,2|1,Upate,2,4|3,Accept");
    // The stored date is the environment's own day, which keeps the load from replacing this list
    // with a new draw.
    ls.SetUInt("keystore_last_acceptTask_month", 3);
    ls.SetUInt("keystore_last_acceptTask_day", 14);
    env.Restart();
    std::vector<uint32_t> ids;
    for (const auto& record : mgr().GetTaskArchiveList()) ids.push_back(record->mId);
    // Records stay in stored order and are not sorted by id.
    EXPECT_EQ(ids, (std::vector<uint32_t>{7, 12, 1}));
    EXPECT_EQ(mgr().GetTaskArchive(1)->mTaskState, ETaskState::Upate);
    mgr().GetTaskArchive(7)->mNumProgress = 3;
    mgr().GetTaskArchive(7)->mTaskState = ETaskState::Finish;
    env.store.Reset();
    mgr().SaveTaskData(false);
    EXPECT_EQ(ls.GetString("task_list"), "7,Finish,3,3|12,Finish,2,2|1,Upate,2,4");
    EXPECT_EQ(env.store.flushes, 0);
    mgr().ClearTaskArchiveList();
    mgr().SaveTaskData(true);
    // An empty list is written as empty text, so the old tasks don't come back at the next load.
    EXPECT_EQ(ls.GetString("task_list"), "");
    EXPECT_EQ(env.store.flushes, 1);
}

TEST_F(QuestArchiveTest, EveryAchievementIsAcceptedOnceAndKeptByKind) {
    env.Restart();
    // Each record ends in its own "|" and another one joins two records, so "||" stands between
    // 3001 and 3002. The lists of tasks and activities have a single separator.
    EXPECT_EQ(ls.GetString("Key_Achievement_List_StarCnt"), "3001,Accept,0,10||3002,Accept,0,30|");
    EXPECT_EQ(ls.GetString("Key_Achievement_List_WinCnt"), "3101,Accept,0,5|");
    EXPECT_FALSE(env.store.unflushed.count("Key_Achievement_List_StarCnt"));
    ASSERT_TRUE(mgr().GetAchievementArchive(3002));
    EXPECT_EQ(mgr().GetAchievementArchive(3002)->mAchiType, EAchievementType::StarCnt);
    // An id without a record gives null.
    EXPECT_FALSE(mgr().GetAchievementArchive(9999));
    EXPECT_EQ(env.info().GetAchievementArchiveList().size(), 3u);
    // The table has no PetCnt row, so that kind has no dictionary at all.
    EXPECT_FALSE(env.info().GetAchievementArchiveDict(EAchievementType::PetCnt));

    // Progress is read back; nothing new to accept writes nothing.
    mgr().GetAchievementArchive(3001)->mAchiState = ETaskState::Finish;
    mgr().GetAchievementArchive(3001)->mNumProgress = 10;
    mgr().SaveAchievementData(true);
    env.Crash();
    EXPECT_EQ(mgr().GetAchievementArchive(3001)->mAchiState, ETaskState::Finish);
    // Each row already has its record, so this load accepts nothing and leaves the text alone.
    EXPECT_EQ(env.store.Writes("Key_Achievement_List_StarCnt"), 0);

    // A row added to the table is accepted at the next load, with a flush.
    auto row = std::make_shared<AchievementCfg>();
    // The first row of its kind, so its acceptance also creates a key that the store didn't have.
    row->mId = 3201;
    row->mType = EAchievementType::PetLvUpCnt;
    row->mCond1 = 3;
    env.items.pAchievementCfgCollector().AddCfg(row);
    env.Restart();
    EXPECT_EQ(ls.GetString("Key_Achievement_List_PetLvUpCnt"), "3201,Accept,0,3|");
    EXPECT_FALSE(env.store.unflushed.count("Key_Achievement_List_PetLvUpCnt"));

    env.info().ClearAchievementArchiveList();
    EXPECT_TRUE(env.info().GetAchievementArchiveList().empty());
    // A manager that has loaded nothing has no state to save and only logs the message.
    PlayerArchiveMgr bare(env.items);
    engine::LogCapture log;
    bare.SaveAchievementData(true);
    EXPECT_TRUE(log.Has("---> SaveAchievementData Error: PlayArchiveInfo is null"));
}

TEST_F(QuestArchiveTest, ActivitiesFinishByThemselvesWhenThePlayerMeetsThem) {
    int redPoints = 0;
    ArchiveHooks::Current().mRefreshActivityRedPoint = [&] { ++redPoints; };
    env.Restart();
    ActivityCfgCollector& rows = env.items.pActCfgCollector();
    // The rows go in after the restart, so the Init call below is the first to see them and
    // accepts all six.
    rows.AddCfg(Activity(1, EActivityType::CheckIn, BtnActionType::JumpTo, 7));
    rows.AddCfg(Activity(2, EActivityType::UnlockGun, BtnActionType::OnlyShow, -30004));
    // A new player owns character 20001, so this activity finishes in the same call that accepts
    // it.
    rows.AddCfg(Activity(3, EActivityType::UnlockCharacter, BtnActionType::JumpOrAcptReward, 20001));
    // Finishes at once with its progress still 0 of 1: this type waits for nothing.
    rows.AddCfg(Activity(4, EActivityType::CanGet, BtnActionType::AcptReward, 1));
    rows.AddCfg(Activity(5, EActivityType::FirstPay, BtnActionType::None, 1));
    // This one stays accepted throughout the test, to show that unrelated changes don't finish it.
    rows.AddCfg(Activity(6, EActivityType::ItemChange, BtnActionType::JumpTo, 2));
    // Set below the target of 7, so the check-in is accepted with progress 3 and stays open.
    env.info().m_nSignInDays = 3;
    env.store.Reset();
    mgr().InitActivitiesArchiveDict();
    EXPECT_EQ(ls.GetString("activities_list"),
              "1,Accept,3,7|2,Accept,0,30004|3,Finish,20001,20001|4,Finish,0,1|5,Accept,0,1|6,Accept,0,2");
    EXPECT_EQ(env.store.flushes, 1);
    EXPECT_EQ(redPoints, 1);

    // Nothing met: a check-in still counts as a change and is saved.
    env.store.Reset();
    mgr().InitActivitiesArchiveDict();
    EXPECT_EQ(env.store.flushes, 1);
    // Now the gun is owned, the player paid and signed in seven days.
    ASSERT_TRUE(mgr().UpdateItem(30004, 1, false));
    // Clearing the flag is what counts as a first payment; activity 5 then goes from 0 to 1 and
    // finishes.
    env.info().m_IsNonePay = false;
    env.info().m_nSignInDays = 7;
    mgr().InitActivitiesArchiveDict();
    EXPECT_EQ(ls.GetString("activities_list"),
              "1,Finish,7,7|2,Finish,30004,30004|3,Finish,20001,20001|4,Finish,0,1|5,Finish,1,1|6,Accept,0,2");
    // The call above saved with a flush, so the finished states come back from the store.
    env.Crash();
    EXPECT_EQ(mgr().GetActivitiesArchive(2)->mActivitiesState, ETaskState::Finish);
    EXPECT_EQ(mgr().GetActivitiesArchiveList().size(), 6u);

    // Finished records never change again; without a change nothing is written.
    env.store.Reset();
    redPoints = 0;
    // The check-in and the open item change would cloud the result, so only the finished gun
    // activity stays in the table.
    rows.Clear();
    rows.AddCfg(Activity(2, EActivityType::UnlockGun, BtnActionType::OnlyShow, -30004));
    mgr().InitActivitiesArchiveDict();
    EXPECT_TRUE(env.store.writes.empty());
    EXPECT_EQ(redPoints, 0);
    // Clears the records first, since the save writes whatever the list holds at that moment.
    mgr().ClearActivitiesArchiveList();
    mgr().SaveActivitiesData(false);
    EXPECT_EQ(ls.GetString("activities_list"), "");
}

}  // namespace
