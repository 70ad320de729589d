// The daily-task page on its shipped templates: the rows' stars, header, award and three looks, the
// highlight bar one frame after opening with its input block, the claim of one row, refused and disabled
// claims, and the achievement page opened by one close only.
#include <gtest/gtest.h>

#include <memory>

#include "data/archive/PlayerArchiveMgr.h"
#include "meta/LogicTask.h"
#include "game/ui_shop/EventPagesTestEnv.h"
#include "meta/MetaPages.h"
#include "ui_shop/UIPAchievement.h"
#include "ui_shop/UIPDailyTask.h"

namespace {

// Seeds tasks, opens the daily-task page on them and reads the result back from its widgets. A
// task has two halves joined by one id: a config row with its type, stars and awards, and the
// player's archive record with its state and progress. Tasks are added before Open, and the
// highlight bar, its input block and the closing then need frames or seconds to run. The claim
// test also watches the player's coins and record, so that a refused tap shows up there as well as
// on the row.
class UIPDailyTaskTest : public EventPagesTest {
protected:
    void SetUp() override {
        EventPagesTest::SetUp();
        // Starts from an empty record list, so the exact row count checked below comes from the
        // tasks a test adds itself.
        PlayerArchiveMgr::instance().ClearTaskArchiveList();
    }
    /// A task row of its own and the player's record of it.
    static void AddTask(uint32_t id, ETaskState state, int32_t coin, int32_t diamond, uint8_t stars = 2,
                        EDailyTaskType type = EDailyTaskType::WinCount) {
        auto row = std::make_shared<TaskCfg>();
        row->mId = id;
        row->mType = type;
        row->mStarCnt = stars;
        row->mDesc = "Task " + std::to_string(id);
        row->mAward_Coin = coin;
        row->mAward_Diamond = diamond;
        ItemSystem::instance().pTaskCfgCollector().AddCfg(row);
        auto record = std::make_shared<TaskArchiveInfo>();
        record->mId = id;
        record->mTaskState = state;
        // Accept stands at 1 of 3 and the other states at 3 of 3, which is where the "1/3" of an
        // unfinished row comes from.
        record->mNumProgress = state == ETaskState::Accept ? 1 : 3;
        record->mDenProgress = 3;
        PlayerArchiveMgr::instance().AddTaskArchiveInList(record);
    }
    UIPDailyTask* Open() {
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPDailyTask>(MetaPages::PAGE_FOLDER);
        EXPECT_NE(page, nullptr);
        // ASSERT macros need a function that returns void, so a missing page is only noted here
        // and the null goes back to the caller.
        if (page) page->ShowWithData();
        return page;
    }
    static std::string Label(UITaskBlock* row) { return row->pBtnGetLabel()->GetText(); }
};

TEST_F(UIPDailyTaskTest, AClaimableTaskBringsTheBarOneFrameLaterForItsBlock) {
    AddTask(9001, ETaskState::Finish, 100, 0);
    UIPDailyTask* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->pAnimBar()));
    Frame();
    Frame();
    EXPECT_TRUE(Shown(page->pAnimBar()));
    EXPECT_TRUE(UISystem::pUIBlockOP().IsBlock());
    // The bar and the block end together: both are still there after 2.4 seconds and gone 0.4
    // later, so the limit lies between about 2.4 and 2.8 seconds after the first frames.
    Run(2.4f);
    EXPECT_TRUE(Shown(page->pAnimBar()));
    EXPECT_TRUE(UISystem::pUIBlockOP().IsBlock());
    Run(0.4f);
    EXPECT_FALSE(Shown(page->pAnimBar()));
    EXPECT_FALSE(UISystem::pUIBlockOP().IsBlock());
}

TEST_F(UIPDailyTaskTest, NothingClaimableLeavesTheBarHidden) {
    AddTask(9001, ETaskState::Accept, 100, 0);
    AddTask(9002, ETaskState::GetAward, 100, 0);
    UIPDailyTask* page = Open();
    // Half a second is well past the frame in which the bar would have come, so a hidden bar here
    // is not merely one checked too early.
    Run(0.5f);
    EXPECT_FALSE(Shown(page->pAnimBar()));
    EXPECT_FALSE(UISystem::pUIBlockOP().IsBlock());
}

TEST_F(UIPDailyTaskTest, RowsShowTheirAwardLookAndStars) {
    // Both awards are above 0 here, so the "5" with the diamond icon shows which one wins.
    AddTask(9001, ETaskState::Finish, 300, 5, 1);
    AddTask(9002, ETaskState::Accept, 300, 0, 0);
    AddTask(9003, ETaskState::GetAward, 200, 0, 4);
    AddTask(LogicTask::TOTAL_TASK_ID, ETaskState::Accept, 500, 0, 3, EDailyTaskType::TotalTask);
    UIPDailyTask* page = Open();
    const auto& rows = page->pTaskBolckList();
    // Rows are indexed below in the order their tasks were added; the assert stops the test before
    // an index could run past the list.
    ASSERT_EQ(rows.size(), 4u);
    // Diamonds win over coins; none falls back to the coins.
    EXPECT_EQ(rows[0]->pCntReward()->GetText(), "5");
    EXPECT_EQ(rows[0]->pLogoReward()->Sprite(), "Icon_Diamond");
    EXPECT_EQ(rows[1]->pCntReward()->GetText(), "300");
    EXPECT_EQ(rows[1]->pLogoReward()->Sprite(), "Icon_Coin");
    // Claimable: white "Claim"; not finished: yellow, disabled; claimed: the grey button.
    EXPECT_EQ(Label(rows[0]), "Claim");
    EXPECT_EQ(rows[0]->pBtnGetLabel()->GetColor(), engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(rows[0]->pBtnGetEnabled());
    EXPECT_EQ(Label(rows[1]), "In progress");
    EXPECT_EQ(rows[1]->pBtnGetLabel()->GetColor(), engine::Color(1, 0.92156863f, 0.015686275f, 1));
    EXPECT_FALSE(rows[1]->pBtnGetEnabled());
    // A claimed row swaps one button object for another instead of relabelling the first.
    EXPECT_FALSE(Shown(rows[2]->pBtnGet()));
    EXPECT_TRUE(Shown(rows[2]->pBtnHasGet()));
    EXPECT_EQ(rows[2]->pBtnHasGet()->GetComponent<engine::Image>()->Material(), "UISprites/DefaultGray");
    EXPECT_EQ(rows[1]->pRequire()->GetText(), "1/3");
    // The summary task has its own header.
    EXPECT_TRUE(Shown(rows[3]->pTopSpecial()));
    EXPECT_FALSE(Shown(rows[3]->pTopNormal()));
    EXPECT_TRUE(Shown(rows[0]->pTopNormal()));
    struct Case {
        uint32_t stars;
        bool lit1, lit2, lit3;
    };
    // One row takes all the counts in turn, so stars must go out as well as light up: 4 comes
    // right after 3 and leaves none lit, just like 0.
    for (const Case& c : {Case{0, false, false, false}, Case{1, true, false, false}, Case{2, true, true, false},
                          Case{3, true, true, true}, Case{4, false, false, false}}) {
        rows[0]->SetStar(c.stars);
        EXPECT_EQ(Shown(rows[0]->pStarBright1()), c.lit1) << c.stars;
        EXPECT_EQ(Shown(rows[0]->pStarBright2()), c.lit2) << c.stars;
        EXPECT_EQ(Shown(rows[0]->pStarBright3()), c.lit3) << c.stars;
    }
}

TEST_F(UIPDailyTaskTest, AClaimGreysOnlyItsRowAndRefusedTapsChangeNothing) {
    AddTask(9001, ETaskState::Finish, 100, 0);
    AddTask(9002, ETaskState::Finish, 0, 0);
    AddTask(9003, ETaskState::Accept, 100, 0);
    UIPDailyTask* page = Open();
    // The row pointers taken here are used again after the claim, so a claim has to update the
    // rows in place and not rebuild them.
    const auto rows = page->pTaskBolckList();
    const uint32_t coins = Coins();
    Tap(rows[0]->pBtnGet());
    EXPECT_GT(Coins(), coins);
    EXPECT_TRUE(Shown(rows[0]->pBtnHasGet()));
    EXPECT_FALSE(Shown(rows[0]->pBtnGet()));
    // Neither award above 0: refused; not finished: the disabled button ignores the tap.
    const uint32_t afterClaim = Coins();
    Tap(rows[1]->pBtnGet());
    Tap(rows[2]->pBtnGet());
    EXPECT_EQ(Coins(), afterClaim);
    EXPECT_TRUE(Shown(rows[1]->pBtnGet()));
    EXPECT_EQ(Label(rows[1]), "Claim");
    EXPECT_TRUE(Shown(rows[2]->pBtnGet()));
    EXPECT_EQ(Label(rows[2]), "In progress");
    // The disabled button must leave the record alone too, not only the coins and the label.
    EXPECT_EQ(PlayerArchiveMgr::instance().GetTaskArchive(9003)->mTaskState, ETaskState::Accept);
}

TEST_F(UIPDailyTaskTest, TheAchievementFlagOpensTheAchievementPageOnOneCloseOnly) {
    bool tipCleared = false;
    // The hook receives whether a tip is pending, so a call with false counts as cleared.
    MetaHooks::Current().mLogicMainMenuSetFinishAchievement_Tips = [&](bool pending) { tipCleared = !pending; };
    UIPDailyTask* page = Open();
    page->setShowAchievementFlag();
    Tap(page->pBtnClose());
    Run(0.5f);
    EXPECT_TRUE(tipCleared);
    auto* achievement = UISystem::instance().GetUIPage<UIPAchievement>();
    ASSERT_NE(achievement, nullptr);
    EXPECT_TRUE(achievement->pVisible());
    // The first achievement page has to be gone before the second close, or the last lookup would
    // find it and prove nothing.
    achievement->Hide();
    Frame();
    ASSERT_EQ(UISystem::instance().GetUIPage<UIPAchievement>(), nullptr);
    // The flag is not set this time: the first close has used it up, so this one opens no
    // achievement page.
    page = Open();
    Tap(page->pBtnClose());
    Run(0.5f);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPAchievement>(), nullptr);
}

}  // namespace
