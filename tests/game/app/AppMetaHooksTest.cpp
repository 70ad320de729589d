#include <gtest/gtest.h>

#include "app/AppMetaHooks.h"
#include "app/AppSysMsgDlgServices.h"
#include "game/app/menu/MenuTestFixture.h"
#include "meta/LogicGiftSystem.h"
#include "meta/Reward00.h"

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

namespace {

TEST_F(AppMetaHooksTest, TheAdRewardShowsItsPopupAndGrantsWhenItClosesOrAtOnceWithoutOne) {
    int hidden = 0;
    AppSysMsgDlgServices services;
    services.ShowAdReward("title", "text", [&hidden] { ++hidden; });
    EXPECT_EQ(hidden, 1) << "no reward page yet";
    UseStandInPages({"UIPGetReward"});
    Reward00::Callback_Update onClose;
    std::vector<uint32_t> counts;
    MetaHooks::Current().mUIPGetRewardShowWithData = [&](UIPageCore*, const std::string&, const std::string&,
                                                         const std::vector<Reward00::Item>& items,
                                                         Reward00::Callback_Update callback, bool, Reward00::EShowTime) {
        for (const auto& item : items) counts.push_back(item.mItemCount);
        onClose = std::move(callback);
    };
    services.ShowAdReward("title", "text", [&hidden] { ++hidden; });
    EXPECT_EQ(counts, std::vector<uint32_t>{5});
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(onClose);
    onClose(nullptr);
    EXPECT_EQ(hidden, 2);
}

}  // namespace
