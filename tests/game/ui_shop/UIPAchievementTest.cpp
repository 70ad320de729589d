// The achievement page on its shipped templates: the empty page, the chain's step shown by its claims, the
// claim that moves a row to its next step while the totals wait for the next opening, and the celebration.
#include <gtest/gtest.h>

#include <memory>

#include "data/archive/PlayerArchiveMgr.h"
#include "game/ui_shop/EventPagesTestEnv.h"
#include "meta/MetaPages.h"
#include "ui_shop/UIPAchievement.h"
#include "ui_shop/UIPDailyTask.h"

namespace {

// Builds achievement chains by hand, as matching pairs of configuration row and player record, so
// that each test decides which steps are claimed, claimable or still open.
class UIPAchievementTest : public EventPagesTest {
protected:
    void SetUp() override {
        EventPagesTest::SetUp();
        // Runs after the base set-up so that the records of the test are the only ones. The
        // configuration rows are left in place, which is why the totals are compared with
        // Configured().
        PlayerArchiveMgr::instance().pPlayerArchiveInfo()->ClearAchievementArchiveList();
    }
    /// A chain of its own: one row and record per state, steps from 1.
    static void AddChain(EAchievementType type, uint32_t firstId, std::initializer_list<ETaskState> states) {
        // Steps count from 1 while ids count from firstId: with 9101 and three states the rows are
        // 9101, 9102 and 9103 for steps 1, 2 and 3.
        uint8_t step = 1;
        for (ETaskState state : states) {
            auto row = std::make_shared<AchievementCfg>();
            row->mId = firstId + step - 1;
            row->mType = type;
            row->mStep = step;
            row->mName = "Chain " + std::to_string(firstId);
            row->mPointCnt = 10;
            // The reward grows with the step, 100, 200, 300, so the amount on a row also tells
            // which step it shows.
            row->mAward_Coin = 100 * step;
            ItemSystem::instance().pAchievementCfgCollector().AddCfg(row);
            auto record = std::make_shared<AchievementArchiveInfo>();
            // Row and record are tied together by this shared id.
            record->mId = row->mId;
            record->mAchiType = type;
            record->mAchiState = state;
            // An open step stands at 2 of 5; finished and claimed steps are full at 5 of 5.
            record->mNumProgress = state == ETaskState::Accept ? 2 : 5;
            record->mDenProgress = 5;
            PlayerArchiveMgr::instance().AddAchievementDataInList(record);
            ++step;
        }
    }
    UIPAchievement* Open() {
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPAchievement>(MetaPages::PAGE_FOLDER);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void. The caller may therefore receive null.
        EXPECT_NE(page, nullptr);
        if (page) page->AnimationShow();
        return page;
    }
    // The path must lead to a child with a Text, since the result is used without a check.
    static std::string TextAt(UIComponent* page, const std::string& path) {
        return page->GetChildCtrl<engine::Text>(path)->GetText();
    }
    // Counts the rows at the moment of the call, including those from AddChain, so it has to be
    // called after the chains are added.
    static std::string Configured() {
        return std::to_string(ItemSystem::instance().pAchievementCfgCollector().GetAllCount());
    }
};

TEST_F(UIPAchievementTest, NoRecordsShowAnEmptyListAndZeroTotals) {
    UIPAchievement* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->pAchmBarList().empty());
    EXPECT_EQ(TextAt(page, "Img_Bg/TopBar/Text_L/Text_TotalPoints"), "0");
    EXPECT_EQ(TextAt(page, "Img_Bg/TopBar/Text_R/Text_TotalSchedule"), "0/" + Configured());
}

TEST_F(UIPAchievementTest, EachChainShowsItsFirstUnclaimedStepOrItsLastClaimedOne) {
    // Steps 1 and 2 are claimed, so the row stands for step 3, id 9103. The chain below has
    // nothing left to claim and stays on its last step, id 9202, with the passed mark instead of a
    // reward.
    AddChain(EAchievementType::StarCnt, 9101, {ETaskState::GetAward, ETaskState::GetAward, ETaskState::Accept});
    AddChain(EAchievementType::PickUpCoin, 9201, {ETaskState::GetAward, ETaskState::GetAward});
    UIPAchievement* page = Open();
    const auto& rows = page->pAchmBarList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->pAchiID(), 9103u);
    EXPECT_EQ(rows[0]->pStep()->GetText(), "Stage 3/3");
    EXPECT_EQ(rows[0]->pProgress()->GetText(), "2/5");
    EXPECT_TRUE(Shown(rows[0]->pReward()));
    EXPECT_FALSE(Shown(rows[0]->pBtnGet()));
    EXPECT_EQ(rows[0]->pRewardCount()->GetText(), "×300");
    EXPECT_EQ(rows[1]->pAchiID(), 9202u);
    EXPECT_TRUE(Shown(rows[1]->pAchiPass()));
    EXPECT_FALSE(Shown(rows[1]->pReward()));
    // Four claimed records of 10 points each.
    EXPECT_EQ(TextAt(page, "Img_Bg/TopBar/Text_L/Text_TotalPoints"), "40");
    EXPECT_EQ(TextAt(page, "Img_Bg/TopBar/Text_R/Text_TotalSchedule"), "4/" + Configured());
}

TEST_F(UIPAchievementTest, AClaimMovesTheRowToTheNextStepAndTheTotalsWaitForTheNextOpening) {
    AddChain(EAchievementType::StarCnt, 9101, {ETaskState::Finish, ETaskState::Accept});
    UIPAchievement* page = Open();
    ASSERT_EQ(page->pAchmBarList().size(), 1u);
    UIAchiBar* row = page->pAchmBarList()[0];
    EXPECT_TRUE(Shown(row->pBtnGet()));
    // A claimable row starts the celebration, which blocks the UI for more than 2.45 seconds. The
    // tap has to come after that block has gone.
    Run(3.0f);
    const uint32_t coins = Coins();
    Tap(row->pBtnGet()->gameObject());
    // Step 1 pays 100 coins, and the same row object then moves on to step 2 instead of being
    // replaced.
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(row->pAchiID(), 9102u);
    EXPECT_EQ(row->pStep()->GetText(), "Stage 2/2");
    EXPECT_TRUE(Shown(row->pReward()));
    // Ten points are those of step 1 alone; the open step 2 adds none, here or after the page is
    // opened again.
    EXPECT_EQ(TextAt(page, "Img_Bg/TopBar/Text_L/Text_TotalPoints"), "10");
    // Closing the page and running a frame makes the next Open start afresh. The old row pointer
    // must not be used after this.
    UISystem::instance().CloseAllPage();
    Frame();
    page = Open();
    EXPECT_EQ(TextAt(page, "Img_Bg/TopBar/Text_L/Text_TotalPoints"), "10");
    EXPECT_EQ(TextAt(page, "Img_Bg/TopBar/Text_R/Text_TotalSchedule"), "1/" + Configured());
}

TEST_F(UIPAchievementTest, AClaimableRowBringsTheCelebrationForItsBlock) {
    AddChain(EAchievementType::StarCnt, 9101, {ETaskState::Finish});
    UIPAchievement* page = Open();
    EXPECT_FALSE(Shown(page->pAnimBar()));
    // The celebration does not start within Open; it is up after two frames, together with the UI
    // block.
    Frame();
    Frame();
    EXPECT_TRUE(Shown(page->pAnimBar()));
    EXPECT_TRUE(UISystem::pUIBlockOP().IsBlock());
    Run(2.45f);
    EXPECT_TRUE(Shown(page->pAnimBar()));
    EXPECT_TRUE(UISystem::pUIBlockOP().IsBlock());
    // 2.8 seconds after the first check the bar and the block are both gone, so the celebration
    // ends somewhere between 2.45 and 2.8 seconds.
    Run(0.35f);
    EXPECT_FALSE(Shown(page->pAnimBar()));
    EXPECT_FALSE(UISystem::pUIBlockOP().IsBlock());
}

TEST_F(UIPAchievementTest, ClaimsDuringTheHideAndRefusedClaimsChangeNothing) {
    AddChain(EAchievementType::StarCnt, 9101, {ETaskState::Finish, ETaskState::Accept});
    UIPAchievement* page = Open();
    // Waits out the celebration, so that the refusal below comes from the hide and not from the UI
    // block.
    Run(3.0f);
    UIAchiBar* row = page->pAchmBarList()[0];
    // No frame is run between this and the tap, so the row is still there to be tapped while the
    // page is hiding.
    page->AnimationHide();
    const uint32_t coins = Coins();
    Tap(row->pBtnGet()->gameObject());
    EXPECT_EQ(Coins(), coins);
    // A refused claim leaves the step finished, not claimed, so its reward is not lost.
    EXPECT_EQ(PlayerArchiveMgr::instance().GetAchievementArchive(9101)->mAchiState, ETaskState::Finish);
}

TEST_F(UIPAchievementTest, TheComparersPutFinishFirstAndClaimedLast) {
    auto record = [](ETaskState state) {
        AchievementArchiveInfo r;
        r.mAchiState = state;
        return r;
    };
    const auto finish = record(ETaskState::Finish), claimed = record(ETaskState::GetAward), accept = record(ETaskState::Accept);
    // A result of -1 puts the first argument ahead. The order is Finish, then Accept, then
    // GetAward, equal states give 0, and a null first record goes behind.
    EXPECT_EQ(UIPAchievement::SortWithPDData(&finish, &accept), -1);
    EXPECT_EQ(UIPAchievement::SortWithPDData(&accept, &finish), 1);
    EXPECT_EQ(UIPAchievement::SortWithPDData(&claimed, &accept), 1);
    EXPECT_EQ(UIPAchievement::SortWithPDData(&accept, &claimed), -1);
    EXPECT_EQ(UIPAchievement::SortWithPDData(&accept, &accept), 0);
    EXPECT_EQ(UIPAchievement::SortWithPDData(nullptr, &accept), 1);
}

TEST_F(UIPAchievementTest, TheFirstClaimableRowIsScrolledToAndTheTaskFlagOpensTheDailyTasksOnClose) {
    AddChain(EAchievementType::StarCnt, 9101, {ETaskState::Accept});
    AddChain(EAchievementType::PickUpCoin, 9201, {ETaskState::Finish});
    bool taskTipCleared = false;
    // The hook receives whether a tip is pending, so clearing the tip is a call with false, which
    // turns the flag true.
    MetaHooks::Current().mLogicMainMenuSetFinishTask_Tips = [&](bool pending) { taskTipCleared = !pending; };
    UIPAchievement* page = Open();
    EXPECT_EQ(calls->scrolls, 1) << "the list to its top";
    Frame();
    EXPECT_EQ(calls->scrolls, 2) << "then, at the end of the frame, to the claimable row";
    // Set before the close button is tapped, as closing the page is what acts on it.
    page->setShowTaskFlag();
    Tap(page->pBtnClose());
    // Leaves time for the hide to finish; by then the daily tasks are open and this page has been
    // deleted.
    Run(0.5f);
    EXPECT_TRUE(taskTipCleared);
    auto* tasks = UISystem::instance().GetUIPage<UIPDailyTask>();
    ASSERT_NE(tasks, nullptr);
    EXPECT_TRUE(tasks->pVisible());
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPAchievement>(), nullptr) << "deleted on hide";
}

TEST_F(UIPAchievementTest, TheRowComparerLooksUpTheRecordsOfItsRows) {
    AddChain(EAchievementType::StarCnt, 9101, {ETaskState::Finish});
    AddChain(EAchievementType::PickUpCoin, 9201, {ETaskState::GetAward});
    AddChain(EAchievementType::KillCnt, 9301, {ETaskState::Accept});
    UIPAchievement* page = Open();
    const auto rows = page->pAchmBarList();
    ASSERT_EQ(rows.size(), 3u);
    // Rows are looked up by id because the page sorts them, so their index need not follow the
    // order in which the chains were added.
    auto row = [&rows](uint32_t id) {
        for (UIAchiBar* r : rows)
            if (r->pAchiID() == id) return r;
        return static_cast<UIAchiBar*>(nullptr);
    };
    UIAchiBar* finish = row(9101);
    UIAchiBar* claimed = row(9201);
    UIAchiBar* accept = row(9301);
    ASSERT_TRUE(finish && claimed && accept);
    EXPECT_EQ(UIPAchievement::SortUIAchiBar(finish, accept), -1);
    EXPECT_EQ(UIPAchievement::SortUIAchiBar(accept, finish), 1);
    EXPECT_EQ(UIPAchievement::SortUIAchiBar(claimed, accept), 1);
    EXPECT_EQ(UIPAchievement::SortUIAchiBar(accept, claimed), -1);
    EXPECT_EQ(UIPAchievement::SortUIAchiBar(accept, accept), 0);
    // Null rows sort the other way from null records: here a null first argument gives -1, while
    // SortWithPDData gives 1.
    EXPECT_EQ(UIPAchievement::SortUIAchiBar(nullptr, accept), -1);
    EXPECT_EQ(UIPAchievement::SortUIAchiBar(accept, nullptr), 1);
    // The rows stay as they are and only the records go, yet the pair that gave -1 above now gives
    // 1. The comparer reads the records at each call and keeps no state from an earlier one.
    PlayerArchiveMgr::instance().pPlayerArchiveInfo()->ClearAchievementArchiveList();
    EXPECT_EQ(UIPAchievement::SortUIAchiBar(finish, accept), 1) << "no records: b first";
}

}  // namespace
