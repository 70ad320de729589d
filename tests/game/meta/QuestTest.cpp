/*
 * Reports progress to the achievement and daily task singletons and checks the records, tips,
 * popups and saves that result. A report carries a kind, an amount and a flag that asks for a
 * flush; it moves the accepted records of that kind, and a finished one can then be claimed once.
 * Hooks replace the main menu's pending flags and the reward page, so the tests can read what the
 * logic asked of them. The tests hold records by id, and the ones that call Crash read them again
 * afterwards to see what was stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveWatch.h"
#include "data/archive/TaskArchiveInfo.h"
#include "meta/LogicAchievement.h"
#include "meta/LogicTask.h"
#include "meta/QuestAward.h"

// Achievements and daily tasks: progress by kind, the finish tip held back in a race, claims paid once.
namespace {

constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;
using S = ETaskState;

class QuestTest : public SaveWatchTest {
protected:
    void SetUp() override {
        SaveWatchTest::SetUp();
        MetaHooks& hooks = MetaHooks::Current();
        // The test's own members play the main menu's flags. The achievement flag can be read back
        // by the logic, while the task flag is just written here.
        hooks.mLogicMainMenuIsFinishAchievement_Tips = [this] { return pendingAchievement; };
        hooks.mLogicMainMenuSetFinishAchievement_Tips = [this](bool v) { pendingAchievement = v; };
        hooks.mLogicMainMenuSetFinishTask_Tips = [this](bool v) { pendingTask = v; };
        UseStandInPages({"UIPGetReward", "UIPMainShortcut"});
        hooks.mUIPGetRewardShowWithData = [this](UIPageCore*, const std::string& title, const std::string& contain,
                                                 const std::vector<Reward00::Item>& items, Reward00::Callback_Update,
                                                 bool, Reward00::EShowTime) {
            // A popup becomes one line such as "title: text | 2001 x5", with one part per item.
            // Popup() below builds the expected line in the same form, so the two must change
            // together.
            std::string text = title + ": " + contain;
            for (const auto& item : items) text += " | " + std::to_string(item.mItemCfg->mItemId) + " x" + std::to_string(item.mItemCount);
            popups.push_back(text);
        };
        TodaysTasks();
    }
    // Today's tasks: the summary (3 to finish), coins (100), wins (2) and three stars (2, worth 5 diamonds).
    static void TodaysTasks() {
        // The old list is cleared first, so that nothing but these four records can react to a
        // report. The summary's target of 3 matches the three tasks beside it.
        Archive().ClearTaskArchiveList();
        for (auto [id, target] : std::vector<std::pair<uint32_t, uint32_t>>{{2000, 3}, {2001, 100}, {2002, 2}, {2006, 2}}) {
            auto record = std::make_shared<TaskArchiveInfo>();
            record->mId = id;
            record->mTaskState = S::Accept;
            record->mDenProgress = target;
            Archive().AddTaskArchiveInList(record);
        }
        Archive().SaveTaskData(true);
    }
    static LogicAchievement& Achievements() { return LogicAchievement::instance(); }
    static LogicTask& Tasks() { return LogicTask::instance(); }
    // This and Task dereference the lookup at once, so pass an id the archive holds; a missing
    // record belongs in a call such as GetTaskAward(4711).
    static AchievementArchiveInfo& Achievement(uint32_t id) { return *Archive().GetAchievementArchive(id); }
    static TaskArchiveInfo& Task(uint32_t id) { return *Archive().GetTaskArchive(id); }
    static std::string Popup(const char* key, uint32_t amount, uint32_t item) {
        return Text("GetTaskAward.Title") + ": " + MetaTips::Text(key, {amount}) + " | " + std::to_string(item) + " x" +
               std::to_string(amount);
    }

    // Set by the logic through the hooks and cleared by the tests themselves, as the menu would
    // do.
    bool pendingAchievement = false;
    bool pendingTask = false;
    std::vector<std::string> popups;
};

TEST_F(QuestTest, TotalsAreSetIncrementsAddedAndAFinishCutsToTheTarget) {
    // Guns owned is a total that sets the progress (3021 and 3022, targets 2 and 3, finish; 3023 needs 4).
    EXPECT_EQ(Achievements().CheckAndFinishAchievement(EAchievementType::GunCnt, 3, false), S::Upate);
    EXPECT_EQ(Achievement(3022).mAchiState, S::Finish);
    EXPECT_EQ(Achievement(3023).mNumProgress, 3u);
    Achievements().CheckAndFinishAchievement(EAchievementType::GunCnt, 2, false);
    EXPECT_EQ(Achievement(3023).mNumProgress, 2u) << "a total, not an increment";

    EXPECT_EQ(Achievements().CheckAndFinishAchievement(EAchievementType::WinCnt, 1, false), S::Upate);
    Achievements().CheckAndFinishAchievement(EAchievementType::WinCnt, 1, false);
    EXPECT_EQ(Achievement(3011).mNumProgress, 2u);
    EXPECT_EQ(Achievement(3012).mNumProgress, 2u) << "every accepted step of the kind moves";

    // 3 more wins reach 3011's target of 5: cut there and finished; the result follows the last step (3015).
    EXPECT_EQ(Achievements().CheckAndFinishAchievement(EAchievementType::WinCnt, 4, true), S::Upate);
    EXPECT_EQ(Achievement(3011).mAchiState, S::Finish);
    // 2 wins plus 4 make 6: 3011 is cut to its target of 5, while 3012 has a higher target and
    // keeps the full 6. Both move from the same report, so surplus wins are not lost for the later
    // steps.
    EXPECT_EQ(Achievement(3011).mNumProgress, 5u);
    EXPECT_EQ(Achievement(3012).mNumProgress, 6u);
    EXPECT_EQ(Achievements().CheckAndFinishAchievement(EAchievementType::WinCnt, 500, true), S::Finish);
    // 502 or more wins would be on the record without the cut; the last step stops at its target
    // of 200.
    EXPECT_EQ(Achievement(3015).mNumProgress, 200u);
    EXPECT_EQ(Achievements().GetFinishAchievementCount(), 7u) << "five win steps and two gun steps";
    EXPECT_EQ(Achievements().CheckAndFinishAchievement(EAchievementType::WinCnt, 1, true), S::Null) << "none accepted";
    // The report of 500 passed true as its last argument, so its progress must survive without a
    // save made by the test.
    Crash();
    EXPECT_EQ(Achievement(3015).mAchiState, S::Finish) << "stored with the flush";
}

TEST_F(QuestTest, AFinishInARaceHoldsItsTipForTheMainMenuAndAPendingTipShowsOutside) {
    std::vector<std::string> redPoints;
    MetaHooks::Current().mUIPMainShortcutRefreshUI_RedPoint_Achievement = [&redPoints] { redPoints.push_back("achievement"); };
    ShowStandIn("UIPMainShortcut");
    for (const char* race : {"GSRace", "GSEndlessMode", ""}) {
        state = race;
        // Cleared for each pass, since a true left by the pass before would satisfy the check
        // without a finish.
        pendingAchievement = false;
        ClearTips();
        // Five wins meet 3011's target in a single report, so each pass is sure to finish
        // something.
        Achievements().CheckAndFinishAchievement(EAchievementType::WinCnt, 5, false);
        EXPECT_TRUE(Tips().empty()) << race;
        EXPECT_TRUE(pendingAchievement) << race;
        // 3011 is finished by now; a new player has it accepted again for the next pass. The daily
        // tasks are laid out again with it.
        NewPlayer();
        TodaysTasks();
    }
    EXPECT_TRUE(redPoints.empty());
    // Back in the menus a report that finishes nothing still shows the pending tip (the menu clears the flag).
    state = "GSMissionChoose";
    // One win of five finishes nothing. The tip comes from pendingAchievement, still true from the
    // last pass of the loop, because NewPlayer does not touch the test's members.
    EXPECT_EQ(Achievements().CheckAndFinishAchievement(EAchievementType::WinCnt, 1, false), S::Upate);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Finish.Achievement.FloatTips")});
    EXPECT_EQ(redPoints, std::vector<std::string>{"achievement"});
    // Showing the tip leaves the flag up, so without the clearing below the next report would show
    // it again.
    EXPECT_TRUE(pendingAchievement);
    pendingAchievement = false;
    ClearTips();
    Achievements().CheckAndFinishAchievement(EAchievementType::WinCnt, 1, false);
    EXPECT_TRUE(Tips().empty());
    // Tasks: only a finish tells, in the menus at once, in a race through the flag.
    Tasks().CheckAndFinishTask(EDailyTaskType::WinCount, 1, false);
    EXPECT_TRUE(Tips().empty());
    // The second win reaches the target of 2; the first, above, gave no tip.
    Tasks().CheckAndFinishTask(EDailyTaskType::WinCount, 1, false);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Finish.DailyTask.FloatTips")});
    state = "GSRace";
    ClearTips();
    // 100 coins meet 2001's target exactly, so this is a real finish whose tip has to wait.
    Tasks().CheckAndFinishTask(EDailyTaskType::PickUpCoin, 100, false);
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(pendingTask);
}

TEST_F(QuestTest, EveryFinishedTaskAdvancesTheSummaryTask) {
    EXPECT_EQ(Tasks().CheckAndFinishTask(EDailyTaskType::PickUpCoin, 150, false), S::Finish);
    // 150 is cut to the target of 100, and the finish adds 1 to the summary, however far the
    // report overshot.
    EXPECT_EQ(Task(2001).mNumProgress, 100u);
    EXPECT_EQ(Task(2000).mNumProgress, 1u);
    EXPECT_EQ(Tasks().CheckAndFinishTask(EDailyTaskType::WinCount, 1, false), S::Upate);
    EXPECT_EQ(Task(2000).mNumProgress, 1u);
    Tasks().CheckAndFinishTask(EDailyTaskType::WinCount, 1, false);
    // Two of the three tasks are done, so the summary stands at 2 and stays accepted; the
    // three-star task below completes it within the same call.
    EXPECT_EQ(Task(2000).mTaskState, S::Accept);
    Tasks().CheckAndFinishTask(EDailyTaskType::Get3StarCount, 2, false);
    EXPECT_EQ(Task(2000).mTaskState, S::Finish);
    EXPECT_EQ(Task(2000).mNumProgress, 3u);
    // The three tasks and the summary itself make 4.
    EXPECT_EQ(Tasks().GetFinishDailyTaskCount(), 4u);
    EXPECT_EQ(Tasks().CheckAndFinishTask(EDailyTaskType::TotalTask, 1, false), S::Null) << "only through the summary";
    EXPECT_EQ(Tasks().CheckAndFinishTask(EDailyTaskType::KillCount, 1, false), S::Null) << "not drawn today";

    NewPlayer();
    TodaysTasks();
    uint64_t saves = SimpleLSManager::instance().pSaveCount();
    // The flush flag is true here on purpose: even then a count of 0 must return early and leave
    // the save counter alone.
    EXPECT_EQ(Tasks().CheckAndFinishTask(EDailyTaskType::PickUpCoin, 0, true), S::Null);
    EXPECT_EQ(SimpleLSManager::instance().pSaveCount(), saves) << "a count of 0 saves nothing";
}

TEST_F(QuestTest, ClaimsPayDiamondsFirstDoubleTasksForAVipAndRefuseWhatIsNotFinished) {
    // Finishes 2006 alone; 2002 stays accepted and so serves as the refused claim.
    Tasks().CheckAndFinishTask(EDailyTaskType::Get3StarCount, 2, false);
    EXPECT_FALSE(Tasks().GetTaskAward(2002)) << "not finished";
    EXPECT_FALSE(Tasks().GetTaskAward(4711)) << "no such task";
    // The grade must be set before the claim, because doubling is decided when the award is paid:
    // 5 diamonds become 10 in both the balance and the popup.
    Info().pVIPGrade(1);
    EXPECT_TRUE(Tasks().GetTaskAward(2006));
    EXPECT_EQ(CountOf(DIAMOND), 10u) << "5 diamonds doubled for a VIP";
    EXPECT_EQ(popups, std::vector<std::string>{Popup("GetTaskAward.Diamond", 10, DIAMOND)});
    EXPECT_EQ(Task(2006).mTaskState, S::GetAward);
    EXPECT_EQ(Info().pFinishTaskAccCnt(), 1u);
    EXPECT_FALSE(Tasks().GetTaskAward(2006)) << "claimed once";
    EXPECT_EQ(CountOf(DIAMOND), 10u);

    // Achievements pay their coins (3011: 1000) and are never doubled.
    Achievements().CheckAndFinishAchievement(EAchievementType::WinCnt, 5, false);
    // Read after the task claim, so the difference below is the achievement's pay alone. The
    // player is still a VIP, and 1000 stays 1000.
    uint32_t coins = CountOf(COIN);
    EXPECT_FALSE(Achievements().GetAchievementAward(3012)) << "not finished";
    EXPECT_TRUE(Achievements().GetAchievementAward(3011));
    EXPECT_EQ(CountOf(COIN), coins + 1000);
    EXPECT_EQ(popups.back(), Popup("GetTaskAward.Coin", 1000, COIN));
    EXPECT_EQ(Achievement(3011).mAchiState, S::GetAward);
    EXPECT_FALSE(Achievements().GetAchievementAward(3011));

    // The award rule: diamonds above 0 win, else coins above 0, else nothing to claim.
    struct Case {
        int32_t coin, diamond;
        bool claimable;
        EItemType kind;
        uint32_t amount;
    };
    for (const Case& c : {Case{100, 5, true, EItemType::Diamond, 5}, Case{100, 0, true, EItemType::Coin, 100},
                          Case{100, -5, true, EItemType::Coin, 100}, Case{0, 0, false, {}, 0},
                          Case{-100, 0, false, {}, 0}}) {
        std::optional<QuestAward> award = QuestAward::Of(c.coin, c.diamond);
        // Kind and amount are compared just for a claimable case; in the others the {} and 0 are
        // fillers.
        ASSERT_EQ(award.has_value(), c.claimable) << c.coin << " " << c.diamond;
        if (award) {
            EXPECT_EQ(std::make_pair(award->mMoneyType, award->mAmount), std::make_pair(c.kind, c.amount));
        }
    }
}

TEST_F(QuestTest, ATaskClaimIsPaidWithItsStateInOneSave) {
    Tasks().CheckAndFinishTask(EDailyTaskType::PickUpCoin, 100, true);
    uint32_t coins = CountOf(COIN);
    // The claim's result is checked inside the watched operation, since Watch itself judges the
    // disk and not the return value.
    Watch("a daily-task claim", [] { EXPECT_TRUE(LogicTask::instance().GetTaskAward(2001)); });
    Crash();
    EXPECT_EQ(CountOf(COIN), coins + 1000);
    // Task looks the record up again after the crash, so this is the stored state. The refusal two
    // lines on rests on it: had the coins been saved without the state, the same task could pay
    // twice.
    EXPECT_EQ(Task(2001).mTaskState, S::GetAward);
    EXPECT_EQ(Info().pFinishTaskAccCnt(), 1u);
    EXPECT_FALSE(Tasks().GetTaskAward(2001));

    Achievements().CheckAndFinishAchievement(EAchievementType::WinCnt, 5, true);
    Watch("an achievement claim", [] { EXPECT_TRUE(LogicAchievement::instance().GetAchievementAward(3011)); });
    Crash();
    // The base was read before both claims: 1000 for the task and 1000 for the achievement.
    EXPECT_EQ(CountOf(COIN), coins + 2000);
    EXPECT_EQ(Achievement(3011).mAchiState, S::GetAward);
}

}  // namespace
