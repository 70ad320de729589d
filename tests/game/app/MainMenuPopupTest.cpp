// The main menu's one pop-up on entering: the comeback reward when it is due, else on the first entry after
// start-up the sign-in calendar when a claim is open, else (past the first game) the main-menu gift page;
// and what follows the comeback reward.
#include <gtest/gtest.h>

#include "app/state/GSMainMenu.h"
#include "game/meta/MetaTestEnv.h"
#include "meta/LogicGiftSystem.h"
#include "meta/LogicSwitch.h"
#include "meta/ReceptionMgr.h"
#include "ui/EventClickListener.h"
#include "ui_shop/UIPItemDialogs.h"
#include "ui_shop/UIPSignIn.h"

namespace {

// The gift system, the switch table and the reception manager are reached through instance(), so
// values left by one test could reach the next. SetUp gives them known values before each test,
// and TearDown puts the pop count and the check flag back.
class MainMenuPopupTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        NewPlayer();
        Info().pCurGunId(30001);
        LogicGiftSystem::instance().mPopTimes = 0;
        LogicSwitch::instance().mPopGiftPage = 1;
        // The gift page asks for the current state before it opens; an empty answer opens none.
        MetaHooks::Current().mCurrentStateName = [this] {
            ++mGiftOffers;
            return std::string();
        };
        ReceptionMgr::instance().isAlreadyCheck = false;
    }
    void TearDown() override {
        LogicGiftSystem::instance().mPopTimes = 0;
        ReceptionMgr::instance().isAlreadyCheck = false;
        MetaTest::TearDown();
    }
    static UIPSignIn* SignIn() { return UISystem::instance().GetUIPage<UIPSignIn>(); }

    // Goes up each time the hook is asked for the current state's name, so a test can count
    // attempts to open the gift page without any page appearing.
    int mGiftOffers = 0;
};

TEST_F(MainMenuPopupTest, TheSignInPageOpensOnTheFirstEntryOnlyAndOffersTheGiftPageWhenClosed) {
    // The sign-in page needs an empty statePrev, canSign true and firstInGame false. Otherwise the
    // gift page is tried, unless firstInGame is set: "GSMissionChoose", true, false gives one
    // offer, while "GSGunChoose", true, true gives none.
    struct Case {
        const char* statePrev;
        bool canSign, firstInGame;
        bool signIn;
        int giftOffers;
    };
    for (const Case& c : {Case{"", true, false, true, 0}, Case{"GSMissionChoose", true, false, false, 1},
                          Case{"", false, false, false, 1}, Case{"", false, true, false, 0},
                          Case{"GSGunChoose", true, true, false, 0}}) {
        mGiftOffers = 0;
        // With the check marked as made, the comeback reward stays out of this table and only the
        // sign-in and gift choices are left.
        ReceptionMgr::instance().isAlreadyCheck = true;
        Info().pCanSignFlag(c.canSign);
        Info().pIsFirstInGame(c.firstInGame);
        GSMainMenu::ShowPopup(c.statePrev);
        UIPSignIn* page = SignIn();
        EXPECT_EQ(page != nullptr, c.signIn) << c.statePrev << c.canSign << c.firstInGame;
        EXPECT_EQ(mGiftOffers, c.giftOffers) << c.statePrev << c.canSign << c.firstInGame;
        if (page) {
            // The gift page is not lost when the sign-in page takes its turn: this flag defers it
            // to the moment that page hides.
            EXPECT_TRUE(page->pShowNoticePageOnHide());
            UISystem::instance().DeleteUIPage(page);
            Frame();
        }
    }
}

TEST_F(MainMenuPopupTest, ADueComebackRewardGoesFirstAndTheSignInPageFollowsFromAfterReward) {
    Info().pCanSignFlag(true);
    Info().pIsFirstInGame(false);
    Archive().UpdateLastCheckInTime();
    Pass(ReceptionMgr::RECHECK_TIME_INTERVAL + 60);
    const uint32_t coins = Archive().GetCoin();
    GSMainMenu::ShowPopup("");
    // The coins are already there when ShowPopup returns. The check is a lower bound, so a larger
    // reward passes too.
    EXPECT_GE(Archive().GetCoin(), coins + 2000);
    EXPECT_EQ(SignIn(), nullptr);
    EXPECT_EQ(mGiftOffers, 0);

    GSMainMenu::AfterReward();
    ASSERT_NE(SignIn(), nullptr);
    EXPECT_TRUE(SignIn()->pShowNoticePageOnHide());
    // The page is deleted so that the next GetUIPage cannot find the old one. The count of exactly
    // 1 below also shows that this deletion made no gift offer of its own.
    UISystem::instance().DeleteUIPage(SignIn());
    // With the day's claim made, the gift page follows instead.
    Info().pCanSignFlag(false);
    GSMainMenu::AfterReward();
    EXPECT_EQ(SignIn(), nullptr);
    EXPECT_EQ(mGiftOffers, 1);
}

TEST_F(MainMenuPopupTest, ClosingTheComebackPageOpensTheSignInPageOnceItsHideHasEnded) {
    MetaHooks::Current().mUIPReCheckInRewardShow = &UIPReCheckInReward::ShowOnPage;
    Info().pCanSignFlag(true);
    Info().pIsFirstInGame(false);
    Archive().UpdateLastCheckInTime();
    // No extra 60 are added here, unlike the test above, so the reward has to be due as soon as
    // the interval itself has passed.
    Pass(ReceptionMgr::RECHECK_TIME_INTERVAL);
    GSMainMenu::ShowPopup("");
    auto* comeback = UISystem::instance().GetUIPage<UIPReCheckInReward>();
    ASSERT_TRUE(comeback && comeback->pVisible());
    Run(0.3f);
    engine::PointerEventData data;
    comeback->pBtnClose()->GetComponentExact<EventClickListener>()->onPointerClick(data, comeback->pBtnClose());
    // The click only starts the hide. The sign-in page must wait until the comeback page is gone,
    // which the half second below allows for.
    EXPECT_EQ(SignIn(), nullptr) << "not while the comeback page leaves";
    Run(0.5f);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPReCheckInReward>(), nullptr);
    ASSERT_NE(SignIn(), nullptr);
    EXPECT_TRUE(SignIn()->pVisible());
    EXPECT_TRUE(SignIn()->pShowNoticePageOnHide());
}

}  // namespace
