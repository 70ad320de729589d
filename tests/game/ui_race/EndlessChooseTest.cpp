// The endless choose page: its texts and marks, the ticket and gift refreshes, the map choice, the start of a
// run, and Back by the page in front.
#include "EndlessPagesTestEnv.h"

#include "app/AppMetaHooks.h"
#include "meta/EGiftID.h"
#include "net/messages/G2C_TopList.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui_race/UIPEndlessTopList.h"

namespace race_pages_test {
namespace {

class EndlessChooseTest : public EndlessPagesTest {
protected:
    /// The choose page after its first showing, the rule page closed again.
    UIPEndlessChoose* OpenPastTheRules() {
        // The first showing puts the rule page on top of the choose page. It is closed here, and
        // the 0.4 s let its hide finish before a test goes on.
        UIPEndlessChoose* page = OpenChoose();
        Endless().CloseRulePage();
        RunFor(0.4f);
        return page;
    }
};

TEST_F(EndlessChooseTest, ThePowerTextIsColouredByTheSelectedMapsRange) {
    struct Case {
        // The powers sit on both edges of map 1's range, 4338 to 7236, which includes its ends:
        // 4337 is red, 4338 and 7236 are white, 7237 is magenta.
        uint32_t power;
        engine::Color colour;
    } cases[] = {{4337, {1, 0, 0, 1}}, {4338, {1, 1, 1, 1}}, {7236, {1, 1, 1, 1}}, {7237, {1, 0, 1, 1}}};
    UIPEndlessChoose* page = OpenPastTheRules();
    for (const Case& c : cases) {
        DriveGunOfPower(c.power);
        // The page does not follow the vehicle by itself in this test; the refresh reads the new
        // power and picks the colour.
        page->RefreshMapCheck();
        EXPECT_EQ(page->pCurDps()->GetText(), Text("Mission.CurDps.Text") + ": " + std::to_string(c.power));
        engine::Color colour = page->pCurDps()->GetColor();
        EXPECT_TRUE(colour.r == c.colour.r && colour.g == c.colour.g && colour.b == c.colour.b) << c.power;
    }
}

TEST_F(EndlessChooseTest, EachMapShowsItsRangeDescriptionBestScoreAndMark) {
    // Accessors such as pSelectedMapId read without an argument and set with one. These values go
    // in before the page opens, so that its first showing finds them.
    Archive().pMap2BestScore(812);
    Archive().pMap3UnLock(1);
    UIPEndlessChoose* page = OpenPastTheRules();
    EXPECT_EQ(page->pBetterDps()->GetText(), Text("Mission.BetterDps.Text") + ": 4338 ~ 7236");
    struct Case {
        int32_t map;
        const char* range;
        const char* desc;
        const char* best;
    } cases[] = {{2, "5382 ~ 11157", "Endless.Map2Desc", "812"}, {3, "9032 ~ 15871", "Endless.Map3Desc", "0"}};
    for (const Case& c : cases) {
        // A click selects a map even when it is locked: map 2 is never unlocked here, yet its
        // range, description and mark appear like those of map 3.
        Click(page->pImgMapBg(static_cast<uint32_t>(c.map)));
        EXPECT_EQ(Endless().pSelectedMapId(), c.map);
        EXPECT_EQ(Endless().pCurMapId(), c.map) << "the leaderboard pages follow the map chosen";
        EXPECT_EQ(page->pBetterDps()->GetText(), Text("Mission.BetterDps.Text") + ": " + c.range);
        EXPECT_EQ(page->pTxtMapDesc()->GetText(), Text(c.desc));
        EXPECT_EQ(page->pTxtMyBest()->GetText(), c.best);
        // Exactly one mark may show, so the other two maps are checked as well.
        for (uint32_t m = 1; m <= 3; ++m)
            EXPECT_EQ(page->pImgMapCheck(m)->ActiveSelf(), m == static_cast<uint32_t>(c.map)) << c.map << " " << m;
    }
    // The locks follow the archive and not the selection, so map 2 keeps its lock after being
    // chosen.
    EXPECT_FALSE(page->pImgMapLock(1)->ActiveSelf());
    EXPECT_TRUE(page->pImgMapLock(2)->ActiveSelf());
    EXPECT_FALSE(page->pImgMapLock(3)->ActiveSelf());

    // No map has id 0. The refresh must cope with it by showing an empty range and no mark.
    Endless().pSelectedMapId(0);
    page->RefreshMapCheck();
    EXPECT_EQ(page->pBetterDps()->GetText(), Text("Mission.BetterDps.Text") + ": 0 ~ 0");
    for (uint32_t m = 1; m <= 3; ++m) EXPECT_FALSE(page->pImgMapCheck(m)->ActiveSelf());
}

TEST_F(EndlessChooseTest, TheFirstShowingOffLineShowsTheNameZeroesTheStoredBestAndNoRankUnderTheRules) {
    Archive().pMap1BestScore(4321);
    UIPEndlessChoose* page = OpenChoose();
    RunFor(0.3f);
    EXPECT_EQ(page->pTxtMyName()->GetText(), Endless().pMyName());
    // rfind with position 0 looks only at the start of the text, so a result of 0 means the name
    // begins with the prefix.
    EXPECT_EQ(page->pTxtMyName()->GetText().rfind("Hero.", 0), 0u);
    // Without an answer from the server the score is zero and there is no rank, while the best
    // score comes from the archive.
    EXPECT_EQ(page->pTxtMyScore()->GetText(), "0");
    EXPECT_EQ(page->pTxtMyBest()->GetText(), "4321");
    EXPECT_EQ(page->pTxtMyRank()->GetText(), Text("Endless.NoRank"));
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Common.NotConnect")});
    auto* rule = UISystem::instance().GetUIPage(std::string("UIPEndlessRule"));
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->pVisible());
    // Page state 1 means that the rule page is in front; it decides what Back closes.
    EXPECT_EQ(Endless().pPageState(), 1);
    EXPECT_TRUE(Endless().pWasShowRulePage());
}

TEST_F(EndlessChooseTest, TheServersAnswerGivesScoreAndRankOrNoRank) {
    UIPEndlessChoose* page = OpenPastTheRules();
    auto answer = std::make_shared<G2C_TopList>();
    answer->mScore = 9120;
    answer->mRank = 7;
    page->RefreshMyInfo(answer);
    EXPECT_EQ(page->pTxtMyScore()->GetText(), "9120");
    EXPECT_EQ(page->pTxtMyRank()->GetText(), "7");
    // Rank 0 in an answer means unranked, so the text replaces the number.
    answer->mRank = 0;
    page->RefreshMyInfo(answer);
    EXPECT_EQ(page->pTxtMyRank()->GetText(), Text("Endless.NoRank"));
    // A null answer must leave the last score on the page and not reset it to zero.
    page->RefreshMyInfo(nullptr);
    EXPECT_EQ(page->pTxtMyScore()->GetText(), "9120");
}

TEST_F(EndlessChooseTest, TheTicketTextIsOwnedOverMaximumAndFollowsTheArchive) {
    Archive().pMaxEndlessCnt(5);
    SetCount(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID, 2);
    UIPEndlessChoose* page = OpenPastTheRules();
    EXPECT_EQ(page->pTxtMyTicket()->GetText(), "2/5");
    // The hooks join the archive to the page. Without them the ticket update below would not reach
    // the text.
    AppMetaHooks::Install();
    PlayerArchiveMgr::instance().UpdateEndlessTicket(1, false);
    EXPECT_EQ(page->pTxtMyTicket()->GetText(), "3/5") << "the archive refreshes the shown page";
    // The maximum is changed in the archive alone, so the test calls the refresh hook itself: 3
    // owned of 10.
    Archive().pMaxEndlessCnt(10);
    MetaHooks::Current().mUIPEndlessChooseRefreshTicketShow();
    EXPECT_EQ(page->pTxtMyTicket()->GetText(), "3/10");
}

TEST_F(EndlessChooseTest, AChosenLockedMapRefusesItsStartWithItsTip) {
    SetCount(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID, 2);
    UIPEndlessChoose* page = OpenPastTheRules();
    // Opening the page off line has already raised a tip; it is cleared so that only later ones
    // count.
    UISystem::pFloatTips().PopAllTips();
    Click(page->pImgMapBg(3));
    EXPECT_TRUE(page->pImgMapCheck(3)->ActiveSelf());
    EXPECT_EQ(page->pTxtMapDesc()->GetText(), Text("Endless.Map3Desc"));
    EXPECT_TRUE(page->pImgMapLock(3)->ActiveSelf());
    // Cleared again after the map was chosen, so the tip found below belongs to BeginEndless.
    UISystem::pFloatTips().PopAllTips();
    page->BeginEndless();
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("EndlessTip.PlayMap3")});
    EXPECT_EQ(Count(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID), 2u);
    // An accepted start changes state after a delay, so half a second must pass before an empty
    // record proves the refusal.
    RunFor(0.5f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(EndlessChooseTest, AStartInRangeSpendsATicketAndAStrongerVehicleGetsTheWarningFirst) {
    SetCount(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID, 2);
    UIPEndlessChoose* page = OpenPastTheRules();
    // One above map 1's upper limit of 7236, so the warning dialog opens and no ticket is spent
    // yet.
    DriveGunOfPower(7237);
    page->BeginEndless();
    auto* dialog = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->pVisible());
    EXPECT_EQ(Count(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID), 2u);
    dialog->Hide();

    DriveGunOfPower(5000);
    page->BeginEndless();
    // The ticket is spent and Escape blocked as soon as the start is accepted, before the change
    // to the race state is recorded.
    EXPECT_EQ(Count(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID), 1u);
    EXPECT_TRUE(doNotEscape);
    RunFor(0.4f);
    EXPECT_EQ(Take(), std::vector<std::string>{"State GSRace " + LogicGame::instance().pCurMissionCfg()->pSceneName()});
    // Map 1 starts mission 1000.
    EXPECT_EQ(LogicGame::instance().mCurMissionInfo->mItemId, 1000u);
}

TEST_F(EndlessChooseTest, GoFillsTheMissionInfoPageOfTheSelectedMap) {
    UIPEndlessChoose* page = OpenPastTheRules();
    // Map 2 leads to mission 1001, the one after map 1's.
    Click(page->pImgMapBg(2));
    Click(page->pBtnGo());
    // The mission info page is another screen's; without its template nothing opens.
    if (UISystem::instance().GetUIPage(std::string("UIPMissionInfo")))
        EXPECT_EQ(Take(), std::vector<std::string>{"MissionInfo 1001"});
    else
        EXPECT_TRUE(Take().empty());
}

TEST_F(EndlessChooseTest, BackClosesOnlyThePageInFrontThenLeavesForTheMainMenu) {
    // Back reaches the endless logic through a meta hook, which has to be installed first.
    AppMetaHooks::Install();
    UIPEndlessChoose* page = OpenChoose();
    RunFor(0.3f);
    ASSERT_EQ(Endless().pPageState(), 1);
    // With the rule page in front, Back closes that page alone and returns the page state to 0.
    // The rule page is hidden but still exists, so it can be looked up afterwards.
    MetaHooks::Current().mLogicEndlessReturn();
    RunFor(0.4f);
    EXPECT_EQ(Endless().pPageState(), 0);
    EXPECT_FALSE(UISystem::instance().GetUIPage(std::string("UIPEndlessRule"))->pVisible());
    EXPECT_TRUE(page->pVisible());

    Click(page->pBtnTopList());
    RunFor(0.3f);
    ASSERT_EQ(Endless().pPageState(), 2);
    ASSERT_NE(Page<UIPEndlessTopList>(), nullptr);
    MetaHooks::Current().mLogicEndlessReturn();
    RunFor(0.4f);
    EXPECT_EQ(Endless().pPageState(), 0);
    EXPECT_EQ(Page<UIPEndlessTopList>(), nullptr) << "the top list deletes itself when hidden";
    EXPECT_TRUE(page->pVisible());
    // Neither Back has asked for another state, so the choose page is still the current screen.
    EXPECT_TRUE(Take().empty());

    // Leaving blocks Escape at once and changes state 0.3 s later. The two waits of 0.2 s stand on
    // either side of that moment, and Escape is free again after it.
    Click(page->pBtnReturn());
    EXPECT_TRUE(doNotEscape);
    RunFor(0.2f);
    EXPECT_TRUE(Take().empty()) << "the main menu comes after 0.3 s";
    RunFor(0.2f);
    EXPECT_EQ(Take(), std::vector<std::string>{"State GSMainMenu"});
    EXPECT_FALSE(doNotEscape);
    EXPECT_FALSE(page->pVisible());
}

TEST_F(EndlessChooseTest, TheGiftButtonGoesOnceItsPackWasBought) {
    UIPEndlessChoose* page = OpenPastTheRules();
    EXPECT_TRUE(page->pBtnGift()->ActiveSelf());
    // Owning one item with the gift's id is what marks the pack as bought.
    PlayerArchiveMgr::instance().UpdateItem(static_cast<uint32_t>(EGiftID::AwesomeGun), 1, false);
    AppMetaHooks::Install();
    MetaHooks::Current().mUIPEndlessChooseRefreshGiftBtn();
    EXPECT_FALSE(page->pBtnGift()->ActiveSelf());
    // Showing the page again works out the button afresh, and it must stay hidden then too.
    page->Hide();
    page->AnimationShow();
    EXPECT_FALSE(page->pBtnGift()->ActiveSelf());
}

}  // namespace
}  // namespace race_pages_test
