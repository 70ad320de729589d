// The activity page on its shipped templates: the action by the button kind and the record's state, the
// claim refreshed in place, the look jumps, the cell icons by type and the empty list.
#include <gtest/gtest.h>

#include <memory>

#include "data/archive/PlayerArchiveMgr.h"
#include "game/ui_shop/EventPagesTestEnv.h"
#include "meta/LogicActivities.h"
#include "meta/MetaPages.h"
#include "ui_shop/UIPActivities.h"

namespace {

// Replaces the configured activities with rows of its own, so the cells on the page are exactly
// those a test adds.
class UIPActivitiesTest : public EventPagesTest {
protected:
    void SetUp() override {
        EventPagesTest::SetUp();
        // Both lists belong to singletons and would carry over from an earlier test, so each is
        // emptied before the test adds anything.
        ItemSystem::instance().pActCfgCollector().Clear();
        PlayerArchiveMgr::instance().ClearActivitiesArchiveList();
    }
    void TearDown() override {
        // Rows added by a test would otherwise outlive it in the shared ItemSystem.
        ItemSystem::instance().pActCfgCollector().Clear();
        EventPagesTest::TearDown();
    }
    /// An activity row paying 50 coins and, unless the state is Null, the player's record of it.
    static void AddActivity(uint32_t id, BtnActionType kind, ETaskState state,
                            EActivityType type = EActivityType::CanGet, BtnAction action = BtnAction::JumpTo_None,
                            int32_t cond1 = 0) {
        auto row = std::make_shared<ActivityCfg>();
        row->mId = id;
        row->mType = type;
        row->mName = "Event " + std::to_string(id);
        row->mText = "About event " + std::to_string(id);
        row->mBtnActionType = kind;
        row->mBtnAction = action;
        row->mCond1 = cond1;
        // Only the first reward slot is filled: 50 coins, the amount the claim test expects to be
        // paid.
        row->mItemID[0] = LogicActivities::REWARD_COIN_ID;
        row->mItemCount[0] = 50;
        ItemSystem::instance().pActCfgCollector().AddCfg(row);
        // With Null the activity is configured but the player has no record of it, which is a case
        // of its own for the page.
        if (state == ETaskState::Null) return;
        auto record = std::make_shared<ActivitiesArchiveInfo>();
        record->mId = id;
        record->mActivitiesState = state;
        // The progress is 1 of 4 whatever the state, so a Finish record here is claimable by its
        // state and not by its numbers.
        record->mNumProgress = 1;
        record->mDenProgress = 4;
        PlayerArchiveMgr::instance().AddActivitiesArchiveInList(record);
    }
    static void SetState(uint32_t id, ETaskState state) {
        PlayerArchiveMgr::instance().GetActivitiesArchive(id)->mActivitiesState = state;
    }
    UIPActivities* Open() {
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPActivities>(MetaPages::PAGE_FOLDER);
        EXPECT_NE(page, nullptr);
        if (page) page->AnimationShow();
        return page;
    }
    /// The action shown: "look", "claim", "claimed", "progress" or "" for none.
    static std::string Action(UIPActivities* page) {
        // The names are joined, so two actions shown at once give a text such as "lookclaim" and
        // fail the comparison instead of hiding behind the first match.
        std::string shown;
        if (Shown(page->pBtnLook())) shown += "look";
        if (Shown(page->pBtnGet())) shown += "claim";
        if (Shown(page->pBtnHasGet())) shown += "claimed";
        if (Shown(page->pTextProgress())) shown += "progress";
        return shown;
    }
};

TEST_F(UIPActivitiesTest, TheActionFollowsTheButtonKindAndTheRecordState) {
    struct Case {
        BtnActionType kind;
        ETaskState state;
        const char* action;
    };
    // JumpTo offers the look whatever the state. AcptReward shows the claimed button even before
    // the reward is earned. OnlyShow gives the progress until the claim is ready, and
    // JumpOrAcptReward goes from look to claim to claimed.
    const Case cases[] = {
        {BtnActionType::JumpTo, ETaskState::Accept, "look"},
        {BtnActionType::JumpTo, ETaskState::GetAward, "look"},
        {BtnActionType::AcptReward, ETaskState::Accept, "claimed"},
        {BtnActionType::AcptReward, ETaskState::Finish, "claim"},
        {BtnActionType::AcptReward, ETaskState::GetAward, "claimed"},
        {BtnActionType::OnlyShow, ETaskState::Accept, "progress"},
        {BtnActionType::OnlyShow, ETaskState::Finish, "claim"},
        {BtnActionType::JumpOrAcptReward, ETaskState::Accept, "look"},
        {BtnActionType::JumpOrAcptReward, ETaskState::Finish, "claim"},
        {BtnActionType::JumpOrAcptReward, ETaskState::GetAward, "claimed"},
    };
    for (const Case& c : cases) {
        // Each case reuses id 7001, so the row and record of the previous case have to go first.
        ItemSystem::instance().pActCfgCollector().Clear();
        PlayerArchiveMgr::instance().ClearActivitiesArchiveList();
        AddActivity(7001, c.kind, c.state);
        UIPActivities* page = Open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(Action(page), c.action) << static_cast<int>(c.kind) << " " << static_cast<int>(c.state);
        EXPECT_EQ(page->pTextRight()->GetText(), "About event 7001");
        if (c.kind == BtnActionType::OnlyShow) {
            EXPECT_EQ(page->pTextProgress()->GetText(), "Progress: 1/4");
        }
        if (Shown(page->pBtnHasGet())) {
            // The same grey material serves a reward not yet earned and one already taken.
            EXPECT_EQ(page->pBtnHasGet()->GetComponent<engine::Image>()->Material(), "UISprites/DefaultGray");
        }
        // Puts the page away before the data changes, so that the next Open shows the new case.
        page->Hide();
        Frame();
    }
}

TEST_F(UIPActivitiesTest, AClaimGreysTheButtonAndRemovesTheRedPointInPlace) {
    AddActivity(7001, BtnActionType::JumpOrAcptReward, ETaskState::Finish);
    AddActivity(7002, BtnActionType::JumpTo, ETaskState::Accept);
    UIPActivities* page = Open();
    ASSERT_EQ(page->pBtnList().size(), 2u);
    // The first cell is the one selected on opening, so the claim button belongs to activity 7001.
    // Only its cell carries the red point, as 7002 has nothing to claim.
    UIActivityLeft* cell = page->pBtnList()[0];
    EXPECT_EQ(page->pCurSelectButton(), cell);
    EXPECT_TRUE(Shown(cell->pImaRedPoint()));
    EXPECT_FALSE(Shown(page->pBtnList()[1]->pImaRedPoint()));
    const uint32_t coins = Coins();
    Tap(page->pBtnGet());
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Action(page), "claimed");
    EXPECT_FALSE(Shown(cell->pImaRedPoint()));
    // The same cell object as before the claim: the list was refreshed, not rebuilt, so pointers
    // to its cells stay usable across a claim.
    EXPECT_EQ(page->pBtnList()[0], cell);
    // A second tap is refused by the logic and pays nothing.
    Tap(page->pBtnGet());
    EXPECT_EQ(Coins(), coins + 50);
}

TEST_F(UIPActivitiesTest, TheLookJumpsByItsTarget) {
    // The last argument is the row's first condition, here the gun to look at; it arrives as
    // fixItemId when the look is tapped.
    AddActivity(7001, BtnActionType::JumpTo, ETaskState::Accept, EActivityType::UnlockGun, BtnAction::Page_GunChoose, 30003);
    AddActivity(7002, BtnActionType::JumpTo, ETaskState::Accept, EActivityType::FirstPay, BtnAction::Page_Pay, 5);
    UIPActivities* page = Open();
    Tap(page->pBtnLook());
    EXPECT_EQ(calls->jumps, std::vector<std::string>{"gun"});
    EXPECT_EQ(calls->fixItemId, 30003u);
    // The look also starts hiding the page, so it is opened again below for the second jump.
    EXPECT_TRUE(page->pIsAnimationHide());
    Run(0.5f);
    page = Open();
    // Selecting the second cell changes the text on the right and the target of the look button.
    Tap(page->pBtnList()[1]->gameObject());
    EXPECT_EQ(page->pTextRight()->GetText(), "About event 7002");
    Tap(page->pBtnLook());
    EXPECT_EQ(calls->jumps, (std::vector<std::string>{"gun", "diamond shop"}));
    // Still the gun's id from the first jump: the condition value 5 of the pay activity is not
    // passed on as an item.
    EXPECT_EQ(calls->fixItemId, 30003u);
}

TEST_F(UIPActivitiesTest, CellIconsFollowTheTypeAndNoActivitiesLeaveTheListEmpty) {
    UIPActivities* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->pBtnList().empty());
    EXPECT_EQ(page->pCurSelectButton(), nullptr);
    page->Hide();
    Frame();
    const std::pair<EActivityType, const char*> icons[] = {
        {EActivityType::CanGet, "libao3"},          {EActivityType::CheckIn, "libao2"},
        {EActivityType::FirstPay, "libao3"},        {EActivityType::UnlockCharacter, "libao1"},
        {EActivityType::UnlockGun, "libao1"},       {EActivityType::ItemChange, "libao3"},
    };
    uint32_t id = 7001;
    // Ids run from 7001 to 7006 in the order of the table, and the check below relies on the cells
    // keeping that order. Activities without a record still get a cell.
    for (const auto& [type, sprite] : icons) AddActivity(id++, BtnActionType::JumpTo, ETaskState::Null, type);
    page = Open();
    ASSERT_EQ(page->pBtnList().size(), std::size(icons));
    for (size_t i = 0; i < std::size(icons); ++i)
        EXPECT_EQ(page->pBtnList()[i]->pImaItem()->Sprite(), icons[i].second) << i;
    // No record: the none state.
    EXPECT_EQ(Action(page), "progress");
}

}  // namespace
