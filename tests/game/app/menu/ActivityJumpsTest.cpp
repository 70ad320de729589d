// The activity page's look button through the shell's own services: the gun and driver screens are entered
// with the activity's item to show, the pay jump leaves that item alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppShopPageServices.h"
#include "app/menu/LogicMainMenu.h"
#include "app/state/GameStateMgr.h"
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/ui/PointerEventData.h"
#include "game/app/menu/MenuTestFixture.h"
#include "meta/LogicActivities.h"
#include "meta/MetaPages.h"
#include "ui/EventClickListener.h"
#include "ui_shop/ShopPageServices.h"
#include "ui_shop/UIPActivities.h"

namespace {

// Puts the shell's real shop services under the menu fixture, so that a tap on the look button
// goes all the way to a change of game state.
class ActivityJumpsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        ShopPageServices::Install(std::make_unique<AppShopPageServices>());
        // The configuration and archive lists are singletons. Rows left by another test would
        // shift the cell indexes that Look relies on.
        ItemSystem::instance().pActCfgCollector().Clear();
        PlayerArchiveMgr::instance().ClearActivitiesArchiveList();
        UseStandInPages({"UIPMainBottom", "UIPMainTop", "UIPMainShortcut"});
    }
    // Undoes SetUp before the base fixture takes down what lies beneath it.
    void TearDown() override {
        ItemSystem::instance().pActCfgCollector().Clear();
        ShopPageServices::Install(nullptr);
        MenuTest::TearDown();
    }
    // An activity needs two halves: the configuration row with its jump, and the player's record
    // of it. The shared id ties them together.
    static void AddLook(uint32_t id, BtnAction action, int32_t cond1) {
        auto row = std::make_shared<ActivityCfg>();
        row->mId = id;
        row->mType = EActivityType::UnlockGun;
        row->mName = "Event " + std::to_string(id);
        row->mBtnActionType = BtnActionType::JumpTo;
        row->mBtnAction = action;
        row->mCond1 = cond1;
        row->mItemID[0] = LogicActivities::REWARD_COIN_ID;
        row->mItemCount[0] = 50;
        ItemSystem::instance().pActCfgCollector().AddCfg(row);
        auto record = std::make_shared<ActivitiesArchiveInfo>();
        record->mId = id;
        record->mActivitiesState = ETaskState::Accept;
        PlayerArchiveMgr::instance().AddActivitiesArchiveInList(record);
    }
    /// The page from the main menu, with the cell of that index selected, its look tapped.
    void Look(size_t cell) {
        GameStateMgr::instance().ChangeToGameState("GSMainMenu");
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPActivities>(MetaPages::PAGE_FOLDER);
        ASSERT_NE(page, nullptr);
        page->AnimationShow();
        // The ASSERT after this frame guards the index: with too few cells, Look returns before it
        // reads past the end of the list.
        Frame();
        ASSERT_GT(page->pBtnList().size(), cell);
        Click(page->pBtnList()[cell]->gameObject());
        Click(page->pBtnLook());
        // Long enough for a jump that first holds back for its block before it switches the state.
        Run(0.5f);
    }
    // Calls the click handler directly, so neither the pointer position nor what covers the button
    // matters.
    static void Click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        engine::PointerEventData data;
        go->GetComponentExact<EventClickListener>()->onPointerClick(data, go);
    }
};

TEST_F(ActivityJumpsTest, TheGunAndDriverLooksEnterTheirScreenWithTheItemAndThePayLookKeepsIt) {
    AddLook(7001, BtnAction::Page_GunChoose, 30003);
    AddLook(7002, BtnAction::Page_CharacterChoose, 20002);
    AddLook(7003, BtnAction::Page_Pay, 5);
    Look(0);
    EXPECT_EQ(CurrentState(), "GSGunChoose");
    EXPECT_EQ(Menu().pFixItemId(), 30003u);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPActivities>(), nullptr) << "the page deletes itself on hide";
    Look(1);
    EXPECT_EQ(CurrentState(), "GSCharacterChoose");
    EXPECT_EQ(Menu().pFixItemId(), 20002u);
    // The pay row carries 5 as its condition. The item stays 20002 from the look before, which
    // shows that the 5 was not taken for an item to show.
    Look(2);
    EXPECT_EQ(CurrentState(), "GSMainMenu");
    EXPECT_EQ(Menu().pFixItemId(), 20002u);
}

}  // namespace
