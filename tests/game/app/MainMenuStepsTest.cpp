// Entering the main menu: its thirteen steps in order with the guides on the first entry only, the owned totals
// handed to the achievements, the race's progress tips; and the endless choice's notices after its wait.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/menu/LogicMainMenu.h"
#include "app/state/GSEndlessChoose.h"
#include "app/state/GSMainMenu.h"
#include "app/state/GameStateMgr.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/LogicCharacterChoose.h"
#include "meta/LogicGunChoose.h"
#include "meta/LogicPet.h"
#include "ui/UIPSysFloatTips.h"
#include "ui_shop/UIPAchievement.h"
#include "ui_shop/UIPDailyTask.h"

namespace {

// Collects the texts in list order, so callers can check the order of the tips as well as their
// wording. Entries that are null or have no page yet are skipped.
std::vector<std::string> TipTexts() {
    std::vector<std::string> texts;
    for (const auto& tip : UISystem::pFloatTips().pFloatTipsList())
        if (tip && tip->pPage()) texts.push_back(tip->pPage()->pTxtContent()->GetText());
    return texts;
}

// LogicMainMenu holds the tip flags that these tests raise and read. It is replaced by a fresh
// object before and after each test, so no flag carries over.
class MainMenuStepsTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        NewPlayer();
        LogicMainMenu::instance() = LogicMainMenu();
    }
    void TearDown() override {
        // The recording steps hold a reference to a vector local to one test, so they must be
        // dropped before anything else can enter the menu.
        GSMainMenu::SetSteps(std::nullopt);
        GameStateMgr::instance().DoTerminate();
        LogicMainMenu::instance() = LogicMainMenu();
        MetaTest::TearDown();
    }
    static LogicMainMenu& Menu() { return LogicMainMenu::instance(); }
    static void RaiseAllTips() {
        Menu().pIsFinishTask_Tips(true);
        Menu().pIsFinishAchievement_Tips(true);
        Menu().pIsFinishActivity_Tips(true);
    }
    // A page that was never made and one that exists but is hidden both count as not shown.
    static bool Shown(UIPageCore* page) { return page && page->pVisible(); }
};

TEST_F(MainMenuStepsTest, TheThirteenStepsRunInOrderAndOnlyTheFirstEntryRunsTheGuides) {
    std::vector<std::string> calls;
    // Builds a step that only records its label. It captures the list by reference, so the list
    // must outlive the steps, and the label as a pointer, which is fine for string literals.
    auto note = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    GSMainMenu::Steps s;
    s.initScenery = note("1 LogicMainMenu::DoInit");
    s.showTopBar = note("2 UIPMainTop");
    s.showBottomBar = note("3 UIPMainBottom");
    s.countAchievements = note("4 achievements");
    s.showShortcut = note("5 UIPMainShortcut");
    s.showPopup = [&calls](const std::string& prev) { calls.push_back("6 pop-up after '" + prev + "'"); };
    s.playMusic = note("7 MainBGM1");
    s.addGestureListener = note("8 gestures");
    s.showFinishTips = note("9 tips");
    s.showUpgradeDialog = note("10 upgrade");
    s.runNewbieGuides = note("11 guides");
    s.showSmallWindowAd = note("12 small window");
    s.showTouchPage = note("13 UIPBottomTouch");
    GSMainMenu::SetSteps(s);
    // The state is activated directly, without GameStateMgr, so the list holds just what
    // OnActivate itself runs.
    GSMainMenu menu;
    const std::vector<std::string> first = {"1 LogicMainMenu::DoInit", "2 UIPMainTop", "3 UIPMainBottom",
                                            "4 achievements", "5 UIPMainShortcut", "6 pop-up after ''",
                                            "7 MainBGM1", "8 gestures", "9 tips", "10 upgrade", "11 guides",
                                            "12 small window", "13 UIPBottomTouch"};
    menu.OnActivate("");
    EXPECT_EQ(calls, first);
    for (const char* prev : {"GSMissionChoose", "GSRace", "GSGunChoose"}) {
        // Emptied before each entry, so every comparison covers one activation alone.
        calls.clear();
        menu.OnActivate(prev);
        std::vector<std::string> later = first;
        later[5] = std::string("6 pop-up after '") + prev + "'";
        // Index 10 is "11 guides", since the labels count from 1 and the vector from 0. A later
        // entry therefore has twelve calls, with "12 small window" directly after "10 upgrade".
        // The pop-up label at index 5 changes because it carries the previous state's name.
        later.erase(later.begin() + 10);
        EXPECT_EQ(calls, later) << prev;
    }
}

TEST_F(MainMenuStepsTest, TheAchievementsGetTheOwnedTotalsSoASecondEntryAddsNothingAndTheyAreSaved) {
    using T = EAchievementType;
    // Each achievement type is paired with the total the player owns, read from the same managers
    // before the counting, so the expected values do not depend on the achievement records.
    const std::vector<std::pair<T, uint32_t>> totals = {
        {T::GunCnt, LogicGunChoose::instance().GetGunCnt()},
        {T::CharaCnt, LogicCharacterChoose::instance().GetCharacterCnt()},
        {T::StarCnt, Archive().GetGotAllStarCnt()},
        {T::PetCnt, LogicPet::instance().GetPetCnt()},
        {T::FinishMission, Archive().GetNearestMissionId()},
    };
    // Returns the progress of all records of one type in list order. One type can have several
    // records with different goals, so one number would not do.
    auto progress = [](T type) {
        std::vector<uint32_t> out;
        for (const auto& record : Info().GetAchievementArchiveList())
            if (record->mAchiType == type) out.push_back(record->mNumProgress);
        return out;
    };
    // Counted twice on purpose: the total must be set, not added. With a total of 3 and a goal of
    // 10 the progress has to stay at 3, where adding would give 6.
    GSMainMenu::CountOwnedAchievements();
    GSMainMenu::CountOwnedAchievements();
    bool partial = false;
    for (const auto& [type, total] : totals) {
        for (const auto& record : Info().GetAchievementArchiveList()) {
            // Records whose award was already taken are left out, so their progress is not
            // compared with the total.
            if (record->mAchiType != type || record->mAchiState == ETaskState::GetAward) continue;
            // Progress stops at the record's goal: a total of 5 gives 3 for a goal of 3, and 5 for
            // a goal of 10.
            EXPECT_EQ(record->mNumProgress, std::min(total, record->mDenProgress)) << record->mId;
            partial = partial || (record->mNumProgress > 0 && record->mNumProgress < record->mDenProgress);
        }
    }
    EXPECT_TRUE(partial) << "a total between zero and the goal shows whether a second entry adds";
    std::vector<std::vector<uint32_t>> before;
    for (const auto& entry : totals) before.push_back(progress(entry.first));
    // The progress is noted before the crash and compared after it, so it has to be in the save by
    // then and not just in memory.
    Crash();
    for (size_t i = 0; i < totals.size(); ++i) EXPECT_EQ(progress(totals[i].first), before[i]) << i;
}

TEST_F(MainMenuStepsTest, TheRacesTipsShowTaskThenAchievementThenActivityEachOnce) {
    RaiseAllTips();
    GSMainMenu::ShowFinishTips();
    EXPECT_EQ(TipTexts(), (std::vector<std::string>{Text("Finish.DailyTask.FloatTips"),
                                                    Text("Finish.Achievement.FloatTips"),
                                                    Text("Finish.Activities.FloatTips")}));
    // Showing a tip uses up its flag. That is why the second call below leaves the list at three
    // tips.
    EXPECT_FALSE(Menu().pIsFinishTask_Tips() || Menu().pIsFinishAchievement_Tips() || Menu().pIsFinishActivity_Tips());
    GSMainMenu::ShowFinishTips();
    EXPECT_EQ(TipTexts().size(), 3u);
    // One alone shows alone.
    UISystem::pFloatTips().PopAllTips();
    Menu().pIsFinishActivity_Tips(true);
    GSMainMenu::ShowFinishTips();
    EXPECT_EQ(TipTexts(), std::vector<std::string>{Text("Finish.Activities.FloatTips")});
}

TEST_F(MainMenuStepsTest, TheEndlessChoicesNoticesComeAtTheEndOfItsWaitWithThePagesPastTheFirstGame) {
    // The first three fields are the input and the rest the expected result. taskOpensAchievements
    // is compared only when a task page exists, and achievementLeft tells whether the achievement
    // flag is still raised afterwards.
    struct Case {
        bool firstInGame, achievement, task;
        bool achievementPage, taskPage, taskOpensAchievements;
        bool achievementLeft;
    };
    const std::vector<Case> cases = {
        // A new player gets the tips alone; the flags stay for the main menu.
        {true, true, true, false, false, false, true},
        {true, true, false, false, false, false, true},
        {false, true, false, true, false, false, false},
        // With a task too, the task page opens first and the achievements after it.
        {false, true, true, false, true, true, true},
        {false, false, true, false, true, false, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Pages and tips from the case before would otherwise be counted in this one, as all the
        // cases share one UISystem.
        UISystem::instance().CloseAllPage();
        UISystem::pFloatTips().PopAllTips();
        Info().pIsFirstInGame(c.firstInGame);
        Menu().pIsFinishAchievement_Tips(c.achievement);
        Menu().pIsFinishTask_Tips(c.task);
        Menu().pIsFinishActivity_Tips(true);
        GSEndlessChoose::ShowProgressNotices();
        // The achievement tip comes before the task tip here, the reverse of the main menu's
        // order. The activity tip is last and appears in each case, because its flag is raised for
        // all of them.
        std::vector<std::string> tips;
        if (c.achievement) tips.push_back(Text("Finish.Achievement.FloatTips"));
        if (c.task) tips.push_back(Text("Finish.DailyTask.FloatTips"));
        tips.push_back(Text("Finish.Activities.FloatTips"));
        EXPECT_EQ(TipTexts(), tips) << i;
        auto* tasks = UISystem::instance().GetUIPage<UIPDailyTask>();
        EXPECT_EQ(Shown(UISystem::instance().GetUIPage<UIPAchievement>()), c.achievementPage) << i;
        EXPECT_EQ(Shown(tasks), c.taskPage) << i;
        if (tasks) {
            // With both an achievement and a task finished, only the task page is open at this
            // point. It carries the flag for the achievements, so the two pages do not open
            // together.
            EXPECT_EQ(tasks->pShowAchievementFlag(), c.taskOpensAchievements) << i;
        }
        EXPECT_EQ(Menu().pIsFinishAchievement_Tips(), c.achievementLeft) << i;
        // The task flag survives only for a player still in the first game. In the third case it
        // was never raised, and in the last two opening the task page has used it up.
        EXPECT_EQ(Menu().pIsFinishTask_Tips(), c.task && c.firstInGame) << i;
        EXPECT_FALSE(Menu().pIsFinishActivity_Tips()) << i;
    }
}

TEST_F(MainMenuStepsTest, EnteringTheEndlessChoiceHoldsItsNoticesForOneAndAHalfSeconds) {
    GameStateMgr& states = GameStateMgr::instance();
    states.DoTerminate();
    // Only this state is registered, after the manager was terminated, so the change below cannot
    // run into states left from elsewhere.
    states.RegisterState(std::make_unique<GSEndlessChoose>());
    Info().pIsFirstInGame(false);
    Menu().pIsFinishActivity_Tips(true);
    states.ChangeToGameState(GSEndlessChoose::STATE_NAME);
    // Checks both sides of the limit: 1.4 seconds is still too early, and 0.2 more makes 1.6, past
    // the one and a half. The steps of 0.1 let the wait advance over many frames.
    Run(1.4f, 0.1f);
    EXPECT_TRUE(TipTexts().empty());
    EXPECT_TRUE(Menu().pIsFinishActivity_Tips());
    Run(0.2f, 0.1f);
    EXPECT_EQ(TipTexts(), std::vector<std::string>{Text("Finish.Activities.FloatTips")});
}

}  // namespace
