// The result page: the timed fill a second after it shows (win or defeat, mission or endless), the stars,
// the figures with their picked bonus, the buttons by battle mode, the doubling by video, and the ways on
// (continue, next, replay with energy or a ticket), and the VIP page from its shortcut.
#include "RacePagesTestEnv.h"

#include <cmath>
#include <string>
#include <utility>

#include "ads/AdsMgr.h"
#include "app/GameConfig.h"
#include "engine/ads/AdStandIn.h"
#include "engine/ads/AdStandInBehaviour.h"
#include "app/menu/LogicMissionChoose.h"
#include "race/LogicEndless.h"
#include "race/RaceMetaServices.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UITweenNumberCounter.h"
#include "ui_race/UIPFinishMission.h"
#include "ui_shop/UIPLuckyChest.h"

namespace race_pages_test {
namespace {

// Plays the result page over a started mission race and checks it against a clock that the tests
// advance with RunFor. Open puts the race's figures into LogicGame, creates the page and starts
// its fill with a delay of one second, so the times in the tests count from Open. UI sounds and
// requested game states are both recorded in calls, which Take hands over, so a test can check
// what happened and in which order. The figures, the battle mode and the stored next mission live
// in singletons, and TearDown clears them for the next test.
class FinishMissionTest : public RacePagesTest {
protected:
    void SetUp() override {
        RacePagesTest::SetUp();
        UIAudioPlayer::SetInterface(std::make_shared<RecordingUIAudio>(calls));
        blank = RegisterLeaveStates();
        // Replaces the state change with a record of its name, so a replay can be checked by its
        // text, such as "state GSReRaceMid".
        RaceHooks::Current().changeGameState = [this](const std::string& state) { calls.push_back("state " + state); };
        hud = OpenHud();
        UseMission(5);
        AddRacer(NPC::DRIVER_PLAYER, {});
        StartRace();
        LogicGame::instance().mBattleMode = EBattleMode::MissionMode;
    }
    void TearDown() override {
        UIAudioPlayer::DestroyInterface();
        // Drops the service overrides a test installed, such as the lucky chest switch, before
        // they can reach the next test.
        RaceMetaServices::Reset();
        GameStateMgr::instance().DoTerminate();
        LogicGame& game = LogicGame::instance();
        game.mBattleMode = EBattleMode::None;
        game.mIfNewScore = game.mIfFirstPass = false;
        game.mStarCnt = 0;
        game.mCoin = game.mBaseCoinCnt = game.mCrystal = game.mBaseCrystalCnt = game.mFragment = game.mBaseFragmentCnt =
            game.mChest = 0;
        game.mFinishTime = 0.0f;
        LogicMissionChoose::instance().pGotoNextMissioinId(0);
        RacePagesTest::TearDown();
    }

    /// The race's figures as the race end leaves them, and the page as it opens it.
    UIPFinishMission* Open(uint8_t stars, int32_t rank, uint32_t coin, uint32_t baseCoin) {
        LogicGame& game = LogicGame::instance();
        game.mStarCnt = stars;
        game.mCoin = coin;
        game.mBaseCoinCnt = baseCoin;
        game.mCrystal = 4;
        game.mBaseCrystalCnt = 6;
        // No fragment is picked but the base is 2, which covers the figure without a bracket: it
        // must read "2" and not "2(+0)".
        game.mFragment = 0;
        game.mBaseFragmentCnt = 2;
        game.mChest = 1;
        game.mFinishTime = 61.374f;
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPFinishMission>("QyxUI/Page/");
        EXPECT_NE(page, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so a missing page is
        // reported above and handed back as null.
        if (!page) return nullptr;
        page->AnimationShow();
        // Zero stars stand for a defeat, since the win flag is passed as stars > 0. The 1.0 is the
        // delay before the fill.
        page->SetScoreDelay(1.0f, true, stars > 0, stars, rank, game.mCoin, game.mBaseCoinCnt, 0, game.mCrystal,
                            game.mBaseCrystalCnt, game.mChest, game.mFragment, game.mBaseFragmentCnt);
        return page;
    }
    static bool Grey(engine::Image* star) { return star->Material() == GameConfig::GRAY_SHADER_NAME; }
    /// A control's place across the page.
    static float XOf(UIComponent* page, const char* path) {
        auto* rect = dynamic_cast<engine::RectTransform*>(Node(page, path)->transform());
        // A node without a RectTransform gives a place no layout uses, so the comparison fails
        // instead of the test crashing.
        return rect ? rect->AnchoredPosition().x : -1e9f;
    }
    /// Whether the button stands on the anchor.
    static bool On(engine::GameObject* button, UIComponent* page, const char* anchor) {
        // World positions are compared, because the anchored positions of two nodes are only
        // comparable under the same parent and anchors.
        engine::Vector3 a = button->transform()->Position(), b = Node(page, anchor)->transform()->Position();
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }

    RecordingBlank* blank = nullptr;
    UIPRaceMenu* hud = nullptr;
};

TEST_F(FinishMissionTest, AMissionWonWithOneStarAtRankFour) {
    UIPFinishMission* page = Open(1, 4, 35, 120);
    // The sound comes with the opening itself, a second before anything is filled in.
    EXPECT_EQ(Take(), std::vector<std::string>{"ui sound Audio/UI/Win"});
    // Before the fill everything is hidden and the figures are 0.
    RunFor(0.9f);
    // At 0.9 s the one-second delay has not run out.
    for (const char* path : {"ItemRoot/CtrWin", "ItemRoot/CtrLose", "ItemRoot/Rank", "ItemRoot/ImgCoin", "ItemRoot/StarList",
                             "BtnContinue", "BtnReplay", "BtnNext", "BtnUpload", "ItemRoot/ImgDouble"})
        EXPECT_FALSE(Shown(page, path)) << path;
    EXPECT_EQ(page->pTxtCoin()->GetText(), "0");

    RunFor(0.2f);
    // Now 1.1 s after opening: the groups are switched on and the count has been running for about
    // 0.1 s.
    EXPECT_TRUE(Shown(page, "ItemRoot/CtrWin"));
    EXPECT_TRUE(Shown(page, "ItemRoot/CtrWin/ImgWin"));
    EXPECT_FALSE(Shown(page, "ItemRoot/CtrLose"));
    EXPECT_FALSE(Shown(page, "ItemRoot/EndlessTitle"));
    EXPECT_EQ(SpriteAt(page, "ItemRoot/Rank"), "4TH");
    EXPECT_EQ(TextAt(page, "ItemRoot/CtrWin/RaceTime"), "61.37 s");
    EXPECT_TRUE(Shown(page, "ItemRoot/CtrWin/RaceTime"));
    EXPECT_TRUE(Shown(page, "ItemRoot/Rank"));
    EXPECT_FALSE(Grey(page->pStar(0)));
    EXPECT_TRUE(Grey(page->pStar(1)));
    EXPECT_TRUE(Grey(page->pStar(2)));
    // The figures count up from 0 to the base with the picked value in the bracket, and stay there.
    unsigned long counting = std::stoul(page->pTxtCoin()->GetText());
    // stoul stops at the bracket, so a text such as "40(+35)" reads as 40. Both bounds are strict,
    // because the count must have begun and must not have finished.
    EXPECT_GT(counting, 0ul);
    EXPECT_LT(counting, 120ul);
    EXPECT_NE(page->pTxtCoin()->GetText().find("(+"), std::string::npos);
    RunFor(0.8f);
    EXPECT_EQ(page->pTxtCoin()->GetText(), "120(+35)");
    EXPECT_EQ(page->pNumCrystal()->GetText(), "6(+4)");
    EXPECT_EQ(page->pNumFragment()->GetText(), "2");
    // The three boxes shown stand centred in one row.
    EXPECT_EQ(XOf(page, "ItemRoot/ImgCoin"), -250.0f);
    // Boxes stand 250 apart around 0, so three of them start at -250.
    EXPECT_EQ(XOf(page, "ItemRoot/ImgCrystal"), 0.0f);
    EXPECT_EQ(XOf(page, "ItemRoot/ImgFragment"), 250.0f);
    EXPECT_TRUE(Shown(page, "ItemRoot/TxtUnlockNextMission/Image/Image"));
    EXPECT_FALSE(Shown(page, "ItemRoot/Tex_FirstPassText/Image"));
    // Not a VIP: the shortcut, no badge; the lucky chest is off, so no chest box.
    EXPECT_TRUE(Shown(page, "ItemRoot/Btn_LookVip"));
    EXPECT_FALSE(Shown(page, "ItemRoot/ImgCoin/Num_RankScore/VipImage"));
    EXPECT_FALSE(Shown(page, "ItemRoot/ImgCheat"));

    // Buttons 3.5 s after the fill, continue left, replay middle, next right; the double offer 0.5 s later.
    RunFor(2.5f);
    // 0.9 + 0.2 + 0.8 + 2.5 = 4.4 s since opening, just short of the 4.5 s at which the buttons
    // are due.
    EXPECT_FALSE(page->pBtnContinue()->ActiveSelf());
    RunFor(0.3f);
    for (engine::GameObject* button : {page->pBtnContinue(), page->pBtnReplay(), page->pBtnNext()})
        EXPECT_TRUE(button->ActiveSelf()) << button->Name();
    EXPECT_TRUE(On(page->pBtnContinue(), page, "PosBtnLeft"));
    EXPECT_TRUE(On(page->pBtnReplay(), page, "PosBtnMiddle"));
    EXPECT_TRUE(On(page->pBtnNext(), page, "PosBtnRight"));
    // At 4.7 s the buttons are out but the offer, due at 5.0 s, is not; the next step reaches 5.2
    // s.
    EXPECT_FALSE(page->pDoubleCtrl()->ActiveSelf());
    RunFor(0.5f);
    EXPECT_TRUE(page->pDoubleCtrl()->ActiveSelf());
    EXPECT_FALSE(page->pBtnUpload()->ActiveSelf());

    // The shortcut opens the VIP page over the result.
    Click(page->pLookVipBtn());
    UIPageCore* vip = UISystem::instance().GetUIPage("UIPVipIntroduction");
    ASSERT_NE(vip, nullptr);
    EXPECT_TRUE(vip->pVisible());
    // The result page must stay open underneath, as it still holds the ways on from the race.
    EXPECT_TRUE(page->pVisible());
}

TEST_F(FinishMissionTest, TheOpenChestButtonOpensTheWheelWhichPassesBackTheChestCount) {
    // Set before the page opens, so that its fill finds the chest feature on and includes the
    // fourth box.
    RaceMetaServices::Current().showLuckyChest = [] { return true; };
    PlayerArchiveMgr::instance().UpdateItem(PlayerArchiveMgr::CHEST_ITEM_ID, 2, false);
    UIPFinishMission* page = Open(3, 1, 35, 120);
    ASSERT_NE(page, nullptr);
    RunFor(1.2f);
    // Four boxes shown: the row spreads to hold the chest box too.
    const std::pair<const char*, float> row[] = {
        {"ItemRoot/ImgCoin", -375.0f}, {"ItemRoot/ImgCrystal", -125.0f}, {"ItemRoot/ImgFragment", 125.0f}, {"ItemRoot/ImgCheat", 375.0f}};
    // With the same spacing of 250, four boxes start at -1.5 * 250 = -375.
    for (const auto& [path, x] : row) EXPECT_EQ(XOf(page, path), x) << path;
    Click(page->GetChildCtrl("ItemRoot/ImgCheat/Button"));
    auto* chest = UISystem::instance().GetUIPage<UIPLuckyChest>();
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->pVisible());
    // A chest count change while the wheel is shown reaches the result page through the wheel.
    PlayerArchiveMgr::instance().UpdateItem(PlayerArchiveMgr::CHEST_ITEM_ID, 5, false);
    // The expected text comes from the archive and not from a literal, so the check does not
    // depend on the count the test began with.
    EXPECT_EQ(Ctrl<engine::Text>(page, "ItemRoot/ImgCheat/Num")->GetText(),
              std::to_string(PlayerArchiveMgr::instance().GetChestCnt()));
}

TEST_F(FinishMissionTest, ADefeatShowsTheDefeatGroupGreyStarsNoRewardsAndItsButtonsAfterHalfASecond) {
    // No stars make this a defeat. The base of 40 coins is passed on purpose, to show that the
    // reward boxes stay hidden even when there is a figure for them.
    UIPFinishMission* page = Open(0, 6, 0, 40);
    EXPECT_EQ(Take(), std::vector<std::string>{"ui sound Audio/UI/Lose"});
    RunFor(1.05f);
    EXPECT_TRUE(Shown(page, "ItemRoot/CtrLose"));
    EXPECT_TRUE(Shown(page, "ItemRoot/CtrLose/ImgLose"));
    EXPECT_TRUE(Shown(page, "ItemRoot/Tex_Fail"));
    EXPECT_TRUE(Shown(page, "ItemRoot/StarList"));
    for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(Grey(page->pStar(i))) << i;
    for (const char* path : {"ItemRoot/Rank", "ItemRoot/CtrWin", "ItemRoot/ImgCoin", "ItemRoot/ImgCrystal",
                             "ItemRoot/ImgFragment", "ItemRoot/ImgCheat", "ItemRoot/ImgKill", "ItemRoot/Btn_LookVip",
                             "ItemRoot/TxtUnlockNextMission/Image/Image"})
        EXPECT_FALSE(Shown(page, path)) << path;
    RunFor(0.4f);
    // 1.45 s since opening: a defeat's buttons are due at 1.5 s, half a second after the fill, and
    // the next step passes that.
    EXPECT_FALSE(page->pBtnContinue()->ActiveSelf());
    RunFor(0.15f);
    EXPECT_TRUE(page->pBtnContinue()->ActiveSelf());
    EXPECT_TRUE(page->pBtnReplay()->ActiveSelf());
    RunFor(5.0f);
    // Far beyond the 5.0 s at which a win makes its offer, so a defeat makes none.
    EXPECT_FALSE(page->pDoubleCtrl()->ActiveSelf());
}

TEST_F(FinishMissionTest, TheDoubleGrantsTheRaceAgainCountsTheFiguresUpAndDoublesTheRacesCounters) {
    UIPFinishMission* page = Open(2, 1, 35, 120);
    // The offer is due at 1.0 + 3.5 + 0.5 = 5.0 s; the extra 0.1 s steps over that edge.
    RunFor(5.1f);
    ASSERT_TRUE(page->pDoubleCtrl()->ActiveSelf());
    // Without a video to show: the tip, the offer stays.
    Click(page->pGoToBuyDouble());
    EXPECT_EQ(FloatTips(), std::vector<std::string>{Text("AD.Tips.NoAd")});
    EXPECT_TRUE(page->pDoubleCtrl()->ActiveSelf());

    // Counted after the failed tap, so the differences below come from the one grant alone.
    uint32_t coins = Count(PlayerArchiveMgr::COIN_ITEM_ID);
    uint32_t crystals = Count(PlayerArchiveMgr::CRYSTAL_ITEM_ID);
    Take();
    // Called directly, as the answer to a watched video, so this test checks the grant without any
    // ad; the parameterised test below goes through the video.
    page->HaveBuyDoubleCoin();
    EXPECT_FALSE(page->pDoubleCtrl()->ActiveSelf());
    EXPECT_TRUE(Shown(page, "ItemRoot/ImgCoin/DoubleText/Image"));
    EXPECT_EQ(SpriteAt(page, "ItemRoot/ImgCoin/DoubleText/Image"), "shuangbei");
    // The grant repeats picked and base together: 35 + 120 = 155 coins, and 4 + 6 = 10 crystals.
    EXPECT_EQ(Count(PlayerArchiveMgr::COIN_ITEM_ID), coins + 155);
    EXPECT_EQ(Count(PlayerArchiveMgr::CRYSTAL_ITEM_ID), crystals + 10);
    LogicGame& game = LogicGame::instance();
    // The race's own counters are doubled too, each on its own: 35 to 70, 120 to 240, 4 to 8, and
    // the single chest to 2.
    EXPECT_EQ(game.mCoin, 70u);
    EXPECT_EQ(game.mBaseCoinCnt, 240u);
    EXPECT_EQ(game.mCrystal, 8u);
    EXPECT_EQ(game.mChest, 2u);
    RunFor(1.0f);
    // Counting up: between the old and the doubled figure.
    uint32_t shown = UITweenNumberCounter::TextToUInt(page->pTxtCoin()->GetText().substr(0, 3));
    // Both ends of the count, 120 and 240, have three digits, so the first three characters are
    // the running figure without its bracket.
    EXPECT_GT(shown, 120u);
    EXPECT_LT(shown, 240u);
    RunFor(1.1f);
    EXPECT_EQ(page->pTxtCoin()->GetText(), "240(+70)");
    // Only the leading digit is checked here, 2.1 s after the grant; the whole text is checked a
    // second later.
    EXPECT_EQ(page->pNumFragment()->GetText().substr(0, 1), "4");
    RunFor(1.0f);
    EXPECT_EQ(page->pNumFragment()->GetText(), "4");
    EXPECT_EQ(page->pNumCrystal()->GetText(), "12(+8)");
    // calls was emptied by the Take before the grant, so these three sounds belong to the
    // doubling.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "sound Bianxing"), 3);
    // The labels grow in from fifteen times their size and end at it.
    RunFor(1.0f);
    engine::GameObject* label = Node(page, "ItemRoot/ImgCrystal/DoubleText/Image");
    // The label's resting scale is 0.9 and not 1, so that is where the tween must end.
    EXPECT_NEAR(label->transform()->LocalScale().x, 0.9f, 1e-3f);
}

struct AdCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Parsed into the behaviour of the scripted ad. The test dereferences the parse result, so the
    // text must be valid.
    const char* script;
    // Seconds after the tap at which the ad is closed by hand.
    float closeAt;  // < 0: watched to its end
    bool granted;
};

// Inherits the started race and Open from the fixture above and adds one AdCase per run.
class FinishMissionAdTest : public FinishMissionTest, public ::testing::WithParamInterface<AdCase> {};

// The double by video over the ad glue and the stand-ins: one answer per tap, the race granted again only
// for a watched video, the no-ad tip once for every other end.
TEST_P(FinishMissionAdTest, TheDoubleByVideoIsGrantedOnlyForAWatchedVideo) {
    const AdCase& c = GetParam();
    AdsMgr::Init();
    // Both ad ids get the same script, so the outcome does not depend on which of them serves the
    // video. The scripts are in place before InitSDK runs.
    for (const char* id : {"rewardedVideo", "standin-admob-rewarded"})
        engine::AdStandIn::Current().Script(id, {*engine::AdStandInBehaviour::Parse(c.script)});
    AdsMgr::instance()->InitSDK();
    UIPFinishMission* page = Open(2, 1, 35, 120);
    RunFor(5.1f);
    ASSERT_TRUE(page->pDoubleCtrl()->ActiveSelf());
    const uint32_t coins = Count(PlayerArchiveMgr::COIN_ITEM_ID);

    Click(page->pGoToBuyDouble());
    // Only the early close needs a hand; in the other cases the ad, or its failure, comes to an
    // answer by itself.
    if (c.closeAt >= 0.0f) {
        RunFor(c.closeAt);
        engine::AdStandIn::Current().CloseShownAd();
    }
    // Until the answer: the grant or the tip.
    for (int i = 0; i < 400 && FloatTips().empty() && Count(PlayerArchiveMgr::COIN_ITEM_ID) == coins; ++i) Frame();
    // The loop above ends at the first grant or tip and gives up after 400 frames, so an answer
    // that never comes fails here instead of hanging the test.
    EXPECT_EQ(Count(PlayerArchiveMgr::COIN_ITEM_ID), c.granted ? coins + 155 : coins);
    // A refused video leaves the offer up for another try, while a granted one takes it away.
    EXPECT_EQ(page->pDoubleCtrl()->ActiveSelf(), !c.granted);
    EXPECT_EQ(FloatTips(), c.granted ? std::vector<std::string>{} : std::vector<std::string>{Text("AD.Tips.NoAd")});
    // No second answer: nothing more is granted and no new tip comes once the first has gone.
    RunFor(6.0f);
    EXPECT_EQ(Count(PlayerArchiveMgr::COIN_ITEM_ID), c.granted ? coins + 155 : coins);
    // Six more seconds also outlast the first tip, so the list must be empty in the refused cases
    // as well.
    EXPECT_EQ(FloatTips(), std::vector<std::string>{});
}

// The one-second video plays to its end and is still refused, so reaching the end is not enough by
// itself.
INSTANTIATE_TEST_SUITE_P(Answers, FinishMissionAdTest,
                         ::testing::Values(AdCase{"watched", "duration=4", -1.0f, true},
                                           AdCase{"closed_early", "duration=4", 1.0f, false},
                                           AdCase{"too_short", "duration=1", -1.0f, false},
                                           AdCase{"fails_to_show", "outcome=fail", -1.0f, false},
                                           AdCase{"no_fill", "fill=no", -1.0f, false}),
                         [](const ::testing::TestParamInfo<AdCase>& info) { return std::string(info.param.name); });

TEST_F(FinishMissionTest, ReplayPaysSixteenEnergyOrOffersTheDiamondBuy) {
    UIPFinishMission* page = Open(1, 3, 0, 10);
    RunFor(5.0f);
    // Adds the difference to 15, which may be negative, so the energy is exactly one short of the
    // price whatever it was before.
    PlayerArchiveMgr::instance().UpdateEnergy(15 - static_cast<int32_t>(PlayerArchiveMgr::instance().GetEnergy()), false);
    Click(page->pBtnReplay());
    // The refused replay must not take what is there.
    EXPECT_EQ(PlayerArchiveMgr::instance().GetEnergy(), 15u);
    auto* dialog = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->pVisible());
    EXPECT_EQ(TextAt(dialog, "Image_Title/Text_Title"), Text("Energy.Buy.Buy"));
    EXPECT_TRUE(page->pVisible());
    dialog->Hide();

    // 15 + 1 = 16, exactly the price, so the replay must be allowed and leave 0.
    PlayerArchiveMgr::instance().UpdateEnergy(1, false);
    Take();
    Click(page->pBtnReplay());
    EXPECT_EQ(PlayerArchiveMgr::instance().GetEnergy(), 0u);
    RunFor(1.0f);
    // The energy is gone at once, but the state change follows only between 1.0 and 1.2 s after
    // the click, and the page is gone with it.
    EXPECT_TRUE(Take().empty());
    RunFor(0.2f);
    EXPECT_EQ(Take(), std::vector<std::string>{"state GSReRaceMid"});
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPFinishMission>(), nullptr);
}

TEST_F(FinishMissionTest, NextStoresTheFollowingMissionUnlessItIsTheLastAndContinueGoesBackToTheMissions) {
    // Mission 5 has a successor, so 6 is stored; 70 is the last, so the stored id stays at 0.
    for (uint32_t mission : {5u, 70u}) {
        // Cleared in each pass, or the 6 from the first would still be there when the last mission
        // is checked.
        LogicMissionChoose::instance().pGotoNextMissioinId(0);
        UseMission(mission);
        // The pass before ended its race, so this one needs its own.
        StartRace();
        UIPFinishMission* page = Open(3, 1, 0, 10);
        RunFor(5.0f);
        Click(page->pBtnNext());
        RunFor(1.2f);
        EXPECT_EQ(LogicMissionChoose::instance().pGotoNextMissioinId(), mission == 5 ? 6u : 0u) << mission;
        EXPECT_EQ(blank->mDstGSName, "GSMissionChoose");
        EXPECT_FALSE(LogicGame::instance().mStartRace);
        EXPECT_FALSE(hud->pVisible());
        // Shown again so that the next pass really sees the HUD being hidden.
        hud->Show();
    }
}

TEST_F(FinishMissionTest, AnEndlessResultCountsItsScoreKeepsTheUploadHiddenAndReplaysWithATicket) {
    // Mission 1001 is an endless one; the battle mode is set by hand as well, because SetUp left
    // it at MissionMode.
    UseMission(1001);
    LogicGame::instance().mBattleMode = EBattleMode::EndlessMode;
    LogicEndless& endless = LogicEndless::instance();
    endless.pSelectedMapId(2);
    endless.pCurMonsterWave(4);
    endless.pCurScore(5000);
    // Drives the new-score mark checked below.
    LogicGame::instance().mIfNewScore = true;
    UIPFinishMission* page = Open(1, 2, 0, 10);
    RunFor(1.05f);
    EXPECT_TRUE(Shown(page, "ItemRoot/CtrWin/ImgWingL"));
    EXPECT_FALSE(Shown(page, "ItemRoot/CtrWin/RaceTime")) << "an endless run has its score instead";
    EXPECT_TRUE(Shown(page, "ItemRoot/EndlessTitle"));
    EXPECT_EQ(TextAt(page, "ItemRoot/EndlessTitle/WaveCnt"), "Wave 4");
    // The selected map is 2, so of the two name labels only the second may show.
    EXPECT_FALSE(Shown(page, "ItemRoot/EndlessTitle/MapName1"));
    EXPECT_TRUE(Shown(page, "ItemRoot/EndlessTitle/MapName2"));
    EXPECT_TRUE(Shown(page, "ItemRoot/CtrWin/TxtNewEndlessScore/Image"));
    EXPECT_FALSE(Shown(page, "ItemRoot/TxtUnlockNextMission/Image/Image"));
    RunFor(2.1f);
    EXPECT_EQ(TextAt(page, "ItemRoot/CtrWin/TxtEndlessScore"), "5000");
    // 3.15 s since opening: an endless result has its buttons out earlier than the 4.5 s of a won
    // mission.
    EXPECT_TRUE(page->pBtnContinue()->ActiveSelf());
    EXPECT_FALSE(page->pBtnNext()->ActiveSelf());
    EXPECT_FALSE(page->pBtnUpload()->ActiveSelf());
    // The upload button keeps its place in the middle although it is hidden, so replay moves to
    // the right, where next stands after a mission.
    EXPECT_TRUE(On(page->pBtnUpload(), page, "PosBtnMiddle"));
    EXPECT_TRUE(On(page->pBtnReplay(), page, "PosBtnRight"));

    SetCount(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID, 1);
    Take();
    Click(page->pBtnReplay());
    // The only ticket is taken at the click, before the state change that follows within 1.2 s.
    EXPECT_EQ(Count(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID), 0u);
    RunFor(1.2f);
    EXPECT_EQ(Take(), std::vector<std::string>{"state GSReRaceMid"});
}

}  // namespace
}  // namespace race_pages_test
