// The online gift on the shortcut column with a wall clock the test sets: the chain's start, the countdown,
// the claim and the next step, the tip, the end of the chain, a clock set back and the claim's one save.
#include "MenuFrameTestEnv.h"

#include "ui_menu/UIPMainShortcut.h"
#include "ui_shop/UIPGetReward.h"

namespace menu_frame_test {
namespace {

// Drives the gift button through real page frames while stepping a fake clock, then reads the
// outcome from the page, the archive and Info(). Progress is a step index plus the time its gift
// falls due: -1 means not started, opening the page moves it to 0, and a claim advances it and
// sets the next due time. Menu() holds the matching flag and seconds left, so setup clears both
// before a page opens. Switches, steps and due times a test needs must be set before Show(), and
// coins or diamonds read before the tap.
class OnlineGiftTest : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        MetaHooks::Current().mUIPGetRewardShowWithData = &UIPGetReward::ShowOnPage;
        services->switches[UIOnlineGift::SHOW_ONLINE_REDBAG] = true;
        Menu().ifCanGetOnlineGift(false);
        Menu().mRemainTime(0.0f);
    }

    /// The wall clock and the frames move on together.
    void Wait(float seconds) {
        // Half-second steps, rounded up: Wait(4.5f) makes 9 and Wait(61.0f) makes 122. The small
        // margin keeps a value a hair above a multiple of 0.5 from costing an extra step.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.5f) {
            // The clock moves before the frame, so the page updates against the new time rather
            // than lagging half a second behind.
            Pass(0.5);
            Frame(0.5f);
        }
    }
    UIPMainShortcut* Show() {
        auto* page = Open<UIPMainShortcut>();
        Frame();
        return page;
    }
    // Judged by what the player sees, the button's ImgTxt image, and not by the flag in Menu().
    static bool Takeable(UIPMainShortcut* page) { return Shown(page, "Gift/BtnGift_Online/ImgTxt"); }
    void CloseReward() {
        if (auto* popup = UISystem::instance().GetUIPage<UIPGetReward>()) popup->Hide();
    }
};

TEST_F(OnlineGiftTest, TheFirstStepGrantsCoinsAfterAMinuteAndStartsTheNextCountdown) {
    ASSERT_EQ(Info().pOnlineGiftStep(), -1);
    uint32_t coins = Archive().GetCoin();
    UIPMainShortcut* page = Show();
    EXPECT_EQ(Info().pOnlineGiftStep(), 0);
    EXPECT_EQ(Info().pOnlineGiftNextTime(), Now() + 60);
    ASSERT_TRUE(Shown(page, "Gift/BtnGift_Online"));
    EXPECT_FALSE(Takeable(page));
    std::string counting = TextAt(page, "Gift/BtnGift_Online/Text");
    EXPECT_FALSE(counting.empty());
    Wait(30.0f);
    EXPECT_NE(TextAt(page, "Gift/BtnGift_Online/Text"), counting);
    EXPECT_FALSE(Takeable(page));
    // 30 + 31 = 61 seconds, one past the 60-second wait, so the change of look doesn't hang on the
    // exact boundary.
    Wait(31.0f);
    EXPECT_TRUE(Takeable(page));
    EXPECT_EQ(TextAt(page, "Gift/BtnGift_Online/Text"), "");

    Tap(page->pOnlineGift().pBtnOnlineGift());
    EXPECT_EQ(Archive().GetCoin(), coins + 20000);
    auto* popup = UISystem::instance().GetUIPage<UIPGetReward>();
    ASSERT_TRUE(popup && popup->pVisible());
    EXPECT_EQ(TextAt(popup, "Text_Title"), Text("Online.Reward.Title"));
    EXPECT_EQ(Info().pOnlineGiftStep(), 1);
    // The new wait of 180 seconds counts from the claim, not from when the gift first became due;
    // the saved time and the seconds left in Menu() must agree.
    EXPECT_EQ(Info().pOnlineGiftNextTime(), Now() + 180);
    EXPECT_FALSE(Menu().ifCanGetOnlineGift());
    EXPECT_FLOAT_EQ(Menu().mRemainTime(), 180.0f);
    CloseReward();

    // A tap while it counts shows what comes next for five seconds.
    Frame();
    Tap(page->pOnlineGift().pBtnOnlineGift());
    // Unchanged coins show that a tap during the countdown claims nothing.
    EXPECT_EQ(Archive().GetCoin(), coins + 20000);
    ASSERT_TRUE(Shown(page, "Gift/NextRewardTip"));
    EXPECT_EQ(TextAt(page, "Gift/NextRewardTip/Reward"), Item(PlayerArchiveMgr::DIAMOND_ITEM_ID)->pRealName() + " ×20");
    EXPECT_EQ(page->GetChildCtrl<engine::Image>("Gift/NextRewardTip/Image/RewardIcon")->Sprite(),
              Item(PlayerArchiveMgr::DIAMOND_ITEM_ID)->pIconPath());
    // 4.5 seconds is still inside the tip's five; one more second makes 5.5, past its end.
    Wait(4.5f);
    EXPECT_TRUE(Shown(page, "Gift/NextRewardTip"));
    Wait(1.0f);
    EXPECT_FALSE(Shown(page, "Gift/NextRewardTip"));
}

TEST_F(OnlineGiftTest, TheButtonGoesAfterTheLastStepAndStaysGone) {
    // Step 7 is the last one. Making it due right now, before the page opens, skips the seven
    // earlier waits.
    Info().pOnlineGiftStep(7);
    Info().pOnlineGiftNextTime(Now());
    UIPMainShortcut* page = Show();
    ASSERT_TRUE(Shown(page, "Gift/BtnGift_Online"));
    EXPECT_TRUE(Takeable(page));
    uint32_t diamonds = Archive().GetDiamond();
    Tap(page->pOnlineGift().pBtnOnlineGift());
    EXPECT_EQ(Archive().GetDiamond(), diamonds + 40);
    EXPECT_FALSE(Shown(page, "Gift/BtnGift_Online"));
    EXPECT_EQ(Info().pOnlineGiftStep(), 8);
    EXPECT_EQ(Info().pOnlineGiftNextTime(), 0u);
    CloseReward();
    // Step 8 must not be taken for a chain that hasn't started: showing the page again may not
    // begin a new one.
    page->Hide();
    page->Show();
    EXPECT_FALSE(Shown(page, "Gift/BtnGift_Online"));
}

TEST_F(OnlineGiftTest, WithoutTheSwitchOrTheChainTheButtonStaysHidden) {
    services->switches[UIOnlineGift::SHOW_ONLINE_REDBAG] = false;
    UIPMainShortcut* page = Show();
    EXPECT_FALSE(Shown(page, "Gift/BtnGift_Online"));
    EXPECT_EQ(Info().pOnlineGiftStep(), -1);
    services->switches[UIOnlineGift::SHOW_ONLINE_REDBAG] = true;
    // Now the switch is on but the award list is missing. Each condition alone must keep the
    // button hidden and the step at -1.
    services->awardList = false;
    page->Hide();
    page->Show();
    EXPECT_FALSE(Shown(page, "Gift/BtnGift_Online"));
    EXPECT_EQ(Info().pOnlineGiftStep(), -1);
}

TEST_F(OnlineGiftTest, AClockSetBackKeepsTheTakeableLookAndTheGiftComesAgainWithinItsWait) {
    UIPMainShortcut* page = Show();
    Wait(61.0f);
    ASSERT_TRUE(Takeable(page));
    uint32_t coins = Archive().GetCoin();
    // The due time was 60 seconds after the start and the clock stood at 61, so a day back leaves
    // it 86399 seconds ahead. The tap pays nothing but shortens that to 60.
    Pass(-86400.0);
    Tap(page->pOnlineGift().pBtnOnlineGift());
    EXPECT_EQ(Archive().GetCoin(), coins) << "not before the saved time";
    EXPECT_TRUE(Takeable(page));
    EXPECT_EQ(Info().pOnlineGiftNextTime(), Now() + 60) << "brought within the step's wait";
    // Drops what wasn't flushed, so the shortened wait must have been written by the tap itself.
    Crash();
    EXPECT_EQ(Info().pOnlineGiftNextTime(), Now() + 60) << "and stored";
    page = Show();
    // Exactly 60 seconds this time, with no spare one: reaching the due time has to be enough.
    Wait(60.0f);
    Tap(page->pOnlineGift().pBtnOnlineGift());
    EXPECT_EQ(Archive().GetCoin(), coins + 20000);
}

TEST_F(OnlineGiftTest, DroppingUnflushedWritesAfterAClaimNeitherRepaysNorLosesIt) {
    UIPMainShortcut* page = Show();
    Wait(61.0f);
    uint32_t coins = Archive().GetCoin();
    Tap(page->pOnlineGift().pBtnOnlineGift());
    Crash();
    // Coins, step and due time must survive together. Coins without the step would let the same
    // gift be paid twice; the step without the coins would lose it.
    EXPECT_EQ(Archive().GetCoin(), coins + 20000);
    EXPECT_EQ(Info().pOnlineGiftStep(), 1);
    EXPECT_EQ(Info().pOnlineGiftNextTime(), Now() + 180);
}

TEST_F(OnlineGiftTest, ARefusedGrantShowsNoPopupYetMovesOnAndIsStored) {
    UIPMainShortcut* page = Show();
    G2C_GetOnlineAwardList& list = *LogicOnlineAward::instance().pOnlineAwardList();
    const uint32_t coinsId = list.mItemIdList[0];
    list.mItemIdList[0] = 99999;  // an item the registry does not know
    Wait(61.0f);
    ASSERT_TRUE(Takeable(page));
    uint32_t coins = Archive().GetCoin();
    Tap(page->pOnlineGift().pBtnOnlineGift());
    // The list belongs to the shared LogicOnlineAward instance, so the real id goes back as soon
    // as the tap has used the wrong one.
    list.mItemIdList[0] = coinsId;
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPGetReward>(), nullptr);
    EXPECT_EQ(Archive().GetCoin(), coins);
    Crash();
    // The step moves from 0 to 1 although nothing was granted, so one bad item can't block the
    // rest of the chain.
    EXPECT_EQ(Info().pOnlineGiftStep(), 1);
    EXPECT_EQ(Info().pOnlineGiftNextTime(), Now() + 180);
}

}  // namespace
}  // namespace menu_frame_test
