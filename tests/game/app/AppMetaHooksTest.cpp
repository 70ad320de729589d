#include <gtest/gtest.h>

#include "app/AppMetaHooks.h"
#include "app/AppSysMsgDlgServices.h"
#include "game/app/menu/MenuTestFixture.h"
#include "meta/LogicGiftSystem.h"

namespace {

using AppMetaHooksTest = MenuTest;

TEST_F(AppMetaHooksTest, TheMetaGameReachesTheShellAndTheArchiveReachesThePacks) {
    AppMetaHooks::Install();
    MetaHooks& hooks = MetaHooks::Current();
    EXPECT_EQ(hooks.mCurrentStateName(), "");
    GameStateMgr::instance().ChangeToGameState("GSSkill");
    EXPECT_EQ(hooks.mCurrentStateName(), "GSSkill");
    MainObj* main = BackKeyMainObj();
    hooks.mMainObjSetDoNotEscape(true);
    EXPECT_TRUE(main->pDoNotEscape());
    ASSERT_TRUE(ArchiveHooks::Current().mIsEverBuy);
    EXPECT_FALSE(ArchiveHooks::Current().mIsEverBuy(10016));
    Archive().UpdateItem(10016, 1, false);
    EXPECT_TRUE(ArchiveHooks::Current().mIsEverBuy(10016));
}

TEST_F(AppMetaHooksTest, TheAdRewardsDiamondsAreGrantedAndSaved) {
    uint64_t saves = SimpleLSManager::instance().pSaveCount();
    AppSysMsgDlgServices().GrantAdReward(5);
    EXPECT_EQ(Archive().GetDiamond(), 5u);
    EXPECT_EQ(SimpleLSManager::instance().pSaveCount(), saves + 1);
}

}  // namespace
