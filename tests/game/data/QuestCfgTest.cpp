/*
 * Checks the task and achievement collectors, which load their rows from XML, keep the first row
 * of an id and build the description when loading. Both return false and log the missing node when
 * the file has another root element. Kinds that are not recognised become Unknow with a log
 * message, and the row is kept.
 */
#include <gtest/gtest.h>

#include "DataTestEnv.h"
#include "data/config/AchievementCfgCollector.h"
#include "data/config/TaskCfgCollector.h"
#include "engine/core/Log.h"

namespace {

TEST(TaskCfgLoad, RowsInFileOrderWithTheirFormattedTexts) {
    DataTestEnv env;
    TaskCfgCollector tasks;
    engine::LogCapture log;
    EXPECT_TRUE(tasks.LoadConfig("Config/Task/DailyTask"));
    // Later checks dereference single rows, so a wrong count ends the test here instead of
    // crashing it below.
    ASSERT_EQ(tasks.GetAllCount(), 3);
    std::vector<uint32_t> ids;
    for (const auto& row : tasks.GetAllList()) ids.push_back(row->mId);
    EXPECT_EQ(ids, (std::vector<uint32_t>{1001, 1002, 2000}));
    // The second row with id 1001 is dropped silently.
    auto coins = tasks.GetData(1001);
    EXPECT_EQ(coins->mType, EDailyTaskType::PickUpCoin);
    EXPECT_EQ(coins->mDesc, "Pick up 5 coins");
    EXPECT_EQ(coins->mAward_Coin, 100);
    EXPECT_FALSE(log.Contains("1001"));
    // An unknown kind is logged and Unknow; 257 stars kept in a byte is 1; a missing text is empty.
    auto odd = tasks.GetData(1002);
    EXPECT_EQ(odd->mType, EDailyTaskType::Unknow);
    EXPECT_TRUE(log.Contains("Kill"));
    EXPECT_EQ(odd->mStarCnt, 1);
    EXPECT_EQ(odd->mDesc, "");
    EXPECT_EQ(odd->mCond1, -2);
    EXPECT_EQ(odd->mAward_Diamond, 5);
    EXPECT_TRUE(odd->mName.empty());
    EXPECT_EQ(odd->mCond2, 0);
    EXPECT_TRUE(tasks.IsValid(2000));
    EXPECT_FALSE(tasks.IsValid(0));
    tasks.Clear();
    EXPECT_EQ(tasks.GetAllCount(), 0);
}

TEST(TaskCfgLoad, NoRootOrNoFile) {
    DataTestEnv env;
    TaskCfgCollector tasks;
    engine::LogCapture log;
    // The achievement file exists and can be read but has no Task root, which separates this
    // failure from the absent file below.
    EXPECT_FALSE(tasks.LoadConfig("Config/Achievement/Achievement"));
    EXPECT_TRUE(log.Has("can not find node: Task"));
    EXPECT_FALSE(tasks.LoadConfig("Config/Task/Absent"));
    EXPECT_EQ(tasks.GetAllCount(), 0);
}

TEST(AchievementCfg, MissionLabelsTenMissionsAChapter) {
    // The labels follow from (n - 1) / 10 + 1 for the chapter and (n - 1) % 10 + 1 for the
    // mission. For 20 that is 19 / 10 + 1 = 2 and 19 % 10 + 1 = 10, so 2-10 and not 3-0.
    const std::vector<std::pair<uint32_t, std::string>> cases = {
        {1, "1-1"}, {5, "1-5"}, {10, "1-10"}, {15, "2-5"}, {20, "2-10"}, {21, "3-1"}, {30, "3-10"}, {31, "4-1"},
    };
    for (const auto& [cond, label] : cases) EXPECT_EQ(AchievementCfgCollector::MissionLabel(cond), label) << cond;
}

TEST(AchievementCfgLoad, TextsKindsAndRepeats) {
    DataTestEnv env;
    AchievementCfgCollector achievements;
    engine::LogCapture log;
    EXPECT_TRUE(achievements.LoadConfig("Config/Achievement/Achievement"));
    ASSERT_EQ(achievements.GetAllCount(), 3);
    auto mission = achievements.GetData(1);
    EXPECT_EQ(mission->mName, "Explorer");
    // The text carries the label and not the raw condition; 3-1 is the label of 21.
    EXPECT_EQ(mission->mDesc, "Reach mission 3-1");
    EXPECT_EQ(mission->mStep, 1);
    EXPECT_EQ(mission->mPointCnt, 10u);
    EXPECT_EQ(mission->mAward_Coin, 500);
    EXPECT_EQ(mission->mNextId, 0u);
    auto wins = achievements.GetData(2);
    EXPECT_EQ(wins->mDesc, "Win 50 times");
    EXPECT_EQ(wins->mName, "");
    EXPECT_EQ(wins->mType, EAchievementType::WinCnt);  // the first row of id 2 stays
    EXPECT_EQ(achievements.GetAchievementType(2), EAchievementType::WinCnt);
    // Row 3 exists with an unrecognised kind and 99 does not exist, yet both answer Unknow, so the
    // kind cannot be used to test whether an achievement is there.
    EXPECT_EQ(achievements.GetAchievementType(3), EAchievementType::Unknow);
    EXPECT_EQ(achievements.GetAchievementType(99), EAchievementType::Unknow);
    EXPECT_TRUE(log.Contains("Winner"));
    EXPECT_FALSE(achievements.LoadConfig("Config/Task/DailyTask"));
    EXPECT_TRUE(log.Has("can not find node: Achievement"));
}

}  // namespace
