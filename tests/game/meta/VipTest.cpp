/*
 * Checks how the accumulated purchase total becomes a stored VIP grade and what that grade brings:
 * a ticket cap, page refreshes, the amount missing to the next grade. Tests write the total
 * straight into the archive, call LogicVIP, then read back the archive, the save count, the
 * recorded hooks or the float tips. Writing the total raises no grade by itself; that takes a call
 * to one of the upgrade methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WalletFixture.h"
#include "data/archive/LocalStorgeConst.h"
#include "meta/LogicVIP.h"

namespace {

class VipTest : public WalletTest {
protected:
    static LogicVIP& Vip() { return LogicVIP::instance(); }
    static void Total(uint32_t total) { Info().pPurchaseAccCnt(total); }
};

TEST_F(VipTest, TheTotalRoundedUpToAHundredReachesItsGrade) {
    // Each pair straddles a threshold: 700 stays 700, below the 800 of grade 2, while 701 rounds
    // up to 800 and reaches it.
    const std::vector<std::pair<uint32_t, EVipLevel>> rows = {
        {0, EVipLevel::VIP_0},    {100, EVipLevel::VIP_0},  {101, EVipLevel::VIP_1},  {700, EVipLevel::VIP_1},
        {701, EVipLevel::VIP_2},  {1400, EVipLevel::VIP_2}, {1401, EVipLevel::VIP_3}, {2900, EVipLevel::VIP_3},
        {2901, EVipLevel::VIP_4}, {999999, EVipLevel::VIP_4},
    };
    for (auto [total, grade] : rows) {
        Total(total);
        EXPECT_EQ(Vip().GetArriveVipLevel(), grade) << total;
    }
    for (auto [level, consume] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 200}, {2, 800}, {3, 1500}, {4, 3000}, {5, 0}})
        EXPECT_EQ(LogicVIP::getVipConsume(static_cast<EVipLevel>(level)), consume) << level;
    // The same stored 7 gives two answers: the grade is range-checked, while isVIP still holds.
    Info().pVIPGrade(7);
    EXPECT_EQ(Vip().getCurrentVipLevel(), EVipLevel::VIP_0) << "a stored grade out of range reads as 0";
    EXPECT_TRUE(Vip().isVIP());
}

TEST_F(VipTest, TheGradeRisesWithItsTicketCapInOneSaveAndNeverFalls) {
    Total(150);
    // Counted after the total is set. The refused second call and the later Total(800) must not
    // save either, or the differences of 1 and 2 below would not hold.
    uint64_t saves = SimpleLSManager::instance().pSaveCount();
    EXPECT_TRUE(Vip().UpgradeVipLevel());
    EXPECT_EQ(Info().pVIPGrade(), 1);
    EXPECT_EQ(Info().pMaxEndlessCnt(), 3u) << "grade 1 leaves the cap";
    EXPECT_FALSE(Vip().UpgradeVipLevel()) << "an equal grade changes nothing";
    EXPECT_EQ(SimpleLSManager::instance().pSaveCount(), saves + 1);
    Total(800);
    EXPECT_TRUE(Vip().UpgradeVipLevel());
    EXPECT_EQ(SimpleLSManager::instance().pSaveCount(), saves + 2) << "grade and cap are one save";
    EXPECT_EQ(Info().pMaxEndlessCnt(), 5u);
    Crash();
    EXPECT_EQ(Info().pVIPGrade(), 2);
    EXPECT_EQ(Info().pMaxEndlessCnt(), 5u);
    // 10 rounds up to 100, which reaches only grade 0, so the stored 2 has to win.
    Total(10);
    EXPECT_FALSE(Vip().UpgradeVipLevel());
    EXPECT_EQ(Info().pVIPGrade(), 2);
}

TEST_F(VipTest, TheVipPageIsMadeHiddenAndRefreshedWhenShown) {
    UseStandInPages({"UIPVipIntroduction", "UIPEndlessChoose"});
    MetaHooks& hooks = MetaHooks::Current();
    recorder.Record(hooks.mUIPVipIntroductionReflashSelectLevel);
    recorder.Record(hooks.mUIPVipIntroductionReflashUIContent);
    recorder.Record(hooks.mUIPEndlessChooseRefreshTicketShow);
    // Drops what was recorded so far, so that the later checks see just the upgrades' calls.
    recorder.Take();
    Total(200);
    Vip().UpgradeVipLevel();
    UIPageCore* page = UISystem::instance().GetUIPage("UIPVipIntroduction");
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->pVisible());
    EXPECT_TRUE(recorder.Take().empty());
    page->Show();
    ShowStandIn("UIPEndlessChoose");
    // Grade 4 also lifts the cap, so the ticket page refreshes too, and the expected list fixes
    // its call ahead of the VIP page's two.
    Total(3000);
    Vip().UpgradeVipLevel();
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"UIPEndlessChoose::RefreshTicketShow",
                                                         "UIPVipIntroduction::ReflashSelectLevel",
                                                         "UIPVipIntroduction::ReflashUIContent"}));
    EXPECT_EQ(Info().pMaxEndlessCnt(), 10u);
}

TEST_F(VipTest, TheNextThresholdInHundreds) {
    // Columns are stored grade, total and hundreds still missing. Grade 1 with 250 lacks 550 of
    // 800 and reads 5; the top grade has no next threshold and reads 0.
    const std::vector<std::tuple<int32_t, uint32_t, int32_t>> rows = {
        {0, 50, 1}, {0, 200, 0}, {0, 0, 2}, {1, 250, 5}, {3, 2999, 0}, {3, 2899, 1}, {4, 0, 0}};
    for (auto [grade, total, need] : rows) {
        Info().pVIPGrade(grade);
        Total(total);
        EXPECT_EQ(Vip().GetUpgradeNeedMoney(), need) << grade << " " << total;
    }
}

TEST_F(VipTest, TheTopGradeOfferAndItsPack) {
    recorder.Record(MetaHooks::Current().mUIPReChargePromptShow_RC);
    // True does not mean bought: the result is the same with only the prompt open, so the grade
    // has to be checked as well.
    EXPECT_TRUE(Vip().UpgradeVipLevel_ToMax()) << "short of diamonds the prompt is open";
    EXPECT_EQ(Info().pVIPGrade(), 0);
    SetDiamonds(400);
    EXPECT_TRUE(Vip().UpgradeVipLevel_ToMax());
    EXPECT_EQ(Info().pVIPGrade(), 4);
    EXPECT_EQ(Info().pMaxEndlessCnt(), 10u);
    EXPECT_EQ(Info().pPurchaseAccCnt(), 0u) << "the total stays";
    EXPECT_FALSE(Vip().UpgradeVipLevel()) << "and a later rise keeps the top grade";
    ClearTips();
    // Funded again, so that the refusal can only come from the earlier purchase; the 400 must
    // still be there at the end.
    SetDiamonds(400);
    EXPECT_FALSE(Vip().UpgradeVipLevel_ToMax()) << "bought before";
    EXPECT_EQ(Tips(), std::vector<std::string>{MetaTips::Text("Buy.Gift.Exist", {Text("Gift.LvToMax.Vip.Title")})});
    EXPECT_EQ(CountOf(PlayerArchiveMgr::DIAMOND_ITEM_ID), 400u);
}

}  // namespace
