/*
 * Tests the endless mode's local rules without a network: the map table and power check, the
 * delayed start and return, the ticket dialogs, score conversion and the wave form. The fixture
 * replaces scene changes, purchases and the escape lock with recorders that write into one call
 * list or a flag. Tests call the logic, run frames until its delayed actions fire, then compare
 * that list as a whole, so missing, extra and reordered calls all fail. The logic is a singleton
 * and is replaced with a fresh object before and after each test.
 */
#include <set>
#include <tuple>

#include "data/config/MissionCfg.h"
#include "engine/core/Log.h"
#include "foundation/ConvertHelper.h"
#include "race/IEndlessBattleTop.h"
#include "race/LogicEndless.h"
#include "race/RaceMetaServices.h"
#include "tests/game/race/RaceTestEnv.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UIPSysMsgDlg.h"

namespace race_test {

/// The wave mode's battle HUD: only whether it was paused.
class UIPEndlessBattleTop : public UIPageCore, public IEndlessBattleTop {
public:
    // Counts the calls rather than setting a flag, so a pause that arrives twice would be noticed
    // as well.
    void PauseEndlessBattle() override { ++pauses; }
    int pauses = 0;
};
/// Pages the endless logic shows and hides by class name.
class UIPEndlessChoose : public UIPageCore {};
class UIPMainTop : public UIPageCore {};
class UIPEndlessNextTips : public UIPageCore {};

namespace {

using EndlessMap = LogicEndless::EndlessMapInfo;

/// The buy system: answers with a set result and, on success, grants what was bought.
struct FakeBuy {
    EPayResultCode operator()(uint32_t itemId, EItemType, uint32_t count, EPayType payType) const {
        // Logged before the result is looked at, so a refused purchase leaves its line too.
        log.push_back("buy " + std::to_string(itemId) + " x" + std::to_string(count) + " for " +
                      KivoUtility::ConvertHelper::EnumToString(payType));
        // Grants tickets by count whatever item id was asked for; the id is checked through the
        // log line instead.
        if (result == EPayResultCode::PC_SUCCESS)
            PlayerArchiveMgr::instance().UpdateEndlessTicket(static_cast<int32_t>(count), true);
        return result;
    }
    // Refers to the fixture's call list, so purchases and scene changes share one sequence, and
    // the list has to outlive the installed hook.
    std::vector<std::string>& log;
    // Static, so a test can change the answer after the object has been handed to the buy service.
    // It therefore carries over between tests, and SetUp sets it back to success.
    static inline EPayResultCode result = EPayResultCode::PC_SUCCESS;
};

class LogicEndlessTest : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        // The pages are found by class name, so each key must end in exactly the name of the class
        // passed to CreateAndGetUIPage.
        for (const char* page : {"UIPEndlessChoose", "UIPMainTop", "UIPEndlessNextTips", "UIPEndlessBattleTop"})
            templates[std::string("QyxUI/Page/") + page] = std::string("<Template><Node name=\"") + page +
                                                           "\" layer=\"5\"><RectTransform anchorMin=\"0 0\" "
                                                           "anchorMax=\"1 1\"/><UIPageInterface/></Node></Template>";
        LogicEndless& endless = LogicEndless::instance();
        endless = LogicEndless();
        RaceHooks& hooks = RaceHooks::Current();
        hooks.setDoNotEscape = [this](bool on) { doNotEscape = on; };
        hooks.changeGameStateInScene = [this](const std::string& state, const std::string& scene) {
            calls.push_back("ChangeToGameState " + state + " " + scene);
        };
        FakeBuy::result = EPayResultCode::PC_SUCCESS;
        // Installed after the base SetUp; the Reset in TearDown comes first, before the fixture's
        // call list goes away.
        RaceMetaServices::Current().buyItem = FakeBuy{calls};
    }
    void TearDown() override {
        RaceMetaServices::Reset();
        LogicEndless::instance() = LogicEndless();
        RaceTest::TearDown();
    }
    // Creates the page from the template registered in SetUp and shows it, for tests that need to
    // see the logic hide it.
    template <typename T>
    static T* ShownPage() {
        T* page = UISystem::instance().CreateAndGetUIPage<T>("QyxUI/Page/");
        page->Show();
        return page;
    }
    /// Frames for that many seconds.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a float quotient just under a whole number
        // doesn't lose one.
        for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) Frame();
    }
    /// The archive's current gun: 30001 (power 800) with these four levels.
    static void Drive(uint32_t l1, uint32_t l2, uint32_t l3, uint32_t l4) {
        ItemArchiveInfo& gun = Own(30001);
        gun.mLv_GunParam_1 = l1;
        gun.mLv_GunParam_2 = l2;
        gun.mLv_GunParam_3 = l3;
        gun.mLv_GunParam_4 = l4;
        // The power check reads the current gun, so setting the levels alone would not affect it.
        Archive().pCurGunId(30001);
    }
    static UIPSysMsgDlg* Dialog() { return UISystem::instance().GetUIPage<UIPSysMsgDlg>(); }

    bool doNotEscape = false;
};

// First pins the three table rows and the null result on both sides of the range 1 to 3, then
// places a gun exactly on an upper bound to show that equal doesn't count as better.
TEST_F(LogicEndlessTest, ThreeMapsOnRaceMapsOneThreeAndFourAndThePowerCheckIsStrictlyAboveTheUpperBound) {
    struct Row {
        int32_t map;
        uint32_t mission;
        const char* checkPoints;
        int32_t raceMap;
        uint32_t lower, upper;
        float points, finish;
    };
    const Row rows[] = {{1, 1000, "CheckPoints/Map01_CheckPoint", 1, 4338, 7236, 101.3f, 1.0f},
                        {2, 1001, "CheckPoints/Map03_CheckPoint", 3, 5382, 11157, 131.3f, 1.5f},
                        {3, 1002, "CheckPoints/Map04_CheckPoint", 4, 9032, 15871, 161.3f, 2.0f}};
    for (const Row& r : rows) {
        const EndlessMap* map = LogicEndless::GetEndlessMap(r.map);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->mMissionId, r.mission);
        EXPECT_STREQ(map->mCheckPointPath, r.checkPoints);
        EXPECT_EQ(map->mRaceMapId, r.raceMap);
        EXPECT_EQ(map->mDpsLower, r.lower);
        EXPECT_EQ(map->mDpsUpper, r.upper);
        EXPECT_EQ(map->mPointFactor, r.points);
        EXPECT_EQ(map->mFinishFactor, r.finish);
    }
    EXPECT_EQ(LogicEndless::GetEndlessMap(0), nullptr);
    EXPECT_EQ(LogicEndless::GetEndlessMap(4), nullptr);

    LogicEndless& endless = LogicEndless::instance();
    EXPECT_EQ(endless.pSelectedMapId(), 1);
    Drive(32, 28, 31, 32);
    // Guards the premise: if the gun's power formula changes, the test stops here instead of
    // failing on the comparison.
    ASSERT_EQ(PlayerArchiveMgr::instance().GetGunDps(30001), 7236u);
    EXPECT_FALSE(endless.IfCurDpsBetterThan()) << "7236 is the top of map 1's range, not above it";
    // One more level on the third parameter lifts the power above 7236, the smallest step that can
    // turn the answer.
    Drive(32, 28, 32, 32);
    EXPECT_TRUE(endless.IfCurDpsBetterThan());
    endless.pSelectedMapId(2);
    EXPECT_EQ(endless.mCurMapId, 2) << "the pages show the map chosen";
    // The same gun is too weak for map 2, whose upper bound is 11157.
    EXPECT_FALSE(endless.IfCurDpsBetterThan());
    endless.pSelectedMapId(4);
    EXPECT_TRUE(endless.IfCurDpsBetterThan()) << "no map: the bound is 0";
    // The bound is still 0 here, yet having no gun is not better than it.
    Archive().pCurGunId(0);
    EXPECT_FALSE(endless.IfCurDpsBetterThan());
}

TEST_F(LogicEndlessTest, AStartWaitsABlockingThirdOfASecondThenRacesTheSelectedMapsMission) {
    LogicEndless& endless = LogicEndless::instance();
    auto* choose = ShownPage<UIPEndlessChoose>();
    auto* top = ShownPage<UIPMainTop>();
    endless.pSelectedMapId(2);
    // The escape lock and the hiding of both pages happen in this call; only the change of scene
    // waits.
    endless.AnimationJumpToEndlessMode();
    EXPECT_TRUE(doNotEscape);
    EXPECT_FALSE(choose->pVisible());
    EXPECT_FALSE(top->pVisible());
    // 0.25 s is short of a third of a second, and the 0.1 s below makes 0.35 s and passes it.
    Run(0.25f);
    EXPECT_TRUE(calls.empty());
    Run(0.1f);
    EXPECT_FALSE(doNotEscape);
    EXPECT_EQ(calls, (std::vector<std::string>{"ChangeToGameState GSRace shouji03"}));
    LogicGame& game = LogicGame::instance();
    ASSERT_TRUE(game.mCurMissionInfo);
    // Map 2 leads to mission 1001 on race map 3, so the endless map number and the race map number
    // must not be mixed up.
    EXPECT_EQ(game.mCurMissionInfo->pItemId(), 1001u);
    EXPECT_EQ(game.mCPPrefabPath, "CheckPoints/Map03_CheckPoint");
    EXPECT_EQ(game.mMapId, 3);
    EXPECT_EQ(game.mRaceMode, ERaceMode::TiaoZhanSaiMode);
    EXPECT_EQ(game.mTotalLap, 3);

    // A map outside the table keeps the mission raced before.
    calls.clear();
    // Map 5 has no table row, so nothing of the game's mission data is rewritten, but the start
    // still goes ahead with the values of map 2.
    endless.pSelectedMapId(5);
    endless.AnimationJumpToEndlessMode();
    Run(0.35f);
    EXPECT_EQ(calls, (std::vector<std::string>{"ChangeToGameState GSRace shouji03"}));
    EXPECT_EQ(game.mCurMissionInfo->pItemId(), 1001u);
    EXPECT_EQ(game.mMapId, 3);
}

// Opens the dialog once and passes its buttons straight to the handler, with the buy service first
// refusing and then succeeding. The call list shows whether a purchase was tried and what followed
// it.
TEST_F(LogicEndlessTest, BuyingATicketShortOfDiamondsChangesNothingAndASuccessShowsItsTipAndSound) {
    LogicEndless& endless = LogicEndless::instance();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    uint32_t tickets = archive.GetEndlessTicket();
    endless.ShowBuyTicketPage("EndlessTicket.Buy.Desc");
    UIPSysMsgDlg* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->pCreatedStyle(), ESysMsgDlg::BUYCLOSE);
    EXPECT_EQ(dialog->pTextTitle()->GetText(), Text("EndlessTicket.Buy.Title"));
    EXPECT_EQ(dialog->pTextContain()->GetText(), Text("EndlessTicket.Buy.Desc"));
    EXPECT_EQ(dialog->pMsgID(), LogicEndless::MsgID::BuyTicket);
    EXPECT_TRUE(doNotEscape);

    // The refusal comes from the fake, so the archive's real diamond balance plays no part.
    FakeBuy::result = EPayResultCode::PC_NO_DIAMOND;
    EXPECT_TRUE(endless.OnSysMsgDlg(dialog, LogicEndless::MsgID::BuyTicket, ESysMsgDlgBtn::BUY, {}));
    EXPECT_FALSE(doNotEscape);
    EXPECT_EQ(archive.GetEndlessTicket(), tickets);
    // The handler adds no tip of its own on a refusal, and the log below holds only the attempt,
    // with no sound.
    EXPECT_TRUE(UISystem::pFloatTips().pFloatTipsList().empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 50002 x1 for Diamond"}));

    // The list is compared as a whole, so the refused attempt must be cleared first.
    calls.clear();
    FakeBuy::result = EPayResultCode::PC_SUCCESS;
    endless.OnSysMsgDlg(dialog, LogicEndless::MsgID::BuyTicket, ESysMsgDlgBtn::BUY, {});
    EXPECT_EQ(archive.GetEndlessTicket(), tickets + 1);
    EXPECT_EQ(UISystem::pFloatTips().pFloatTipsList().size(), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 50002 x1 for Diamond", "sound Character/GetReward"}));

    // Closing buys nothing.
    calls.clear();
    endless.OnSysMsgDlg(dialog, LogicEndless::MsgID::BuyTicket, ESysMsgDlgBtn::CLOSE, {});
    EXPECT_TRUE(calls.empty());
}

TEST_F(LogicEndlessTest, ThePowerBoxsRightButtonSpendsATicketAndStartsTheRunTheLeftOneNothing) {
    LogicEndless& endless = LogicEndless::instance();
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    // Makes sure there is a ticket to spend, whatever the archive starts with.
    archive.UpdateEndlessTicket(2, true);
    uint32_t tickets = archive.GetEndlessTicket();
    endless.ShowDPSOverTipPage();
    UIPSysMsgDlg* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->pCreatedStyle(), ESysMsgDlg::LEFTRIGHT_BTN);
    EXPECT_EQ(dialog->pTextTitle()->GetText(), Text("DPS.Endless.title"));
    EXPECT_EQ(dialog->pMsgID(), LogicEndless::MsgID::DPSOver);
    EXPECT_TRUE(doNotEscape);

    // Declining releases the escape lock that opening the box had set.
    EXPECT_TRUE(endless.OnSysMsgDlg(dialog, LogicEndless::MsgID::DPSOver, ESysMsgDlgBtn::NO, {}));
    EXPECT_FALSE(doNotEscape);
    EXPECT_EQ(archive.GetEndlessTicket(), tickets);

    // The ticket is taken at once, before the delayed scene change, and the lock stays on for the
    // start.
    endless.OnSysMsgDlg(dialog, LogicEndless::MsgID::DPSOver, ESysMsgDlgBtn::YES, {});
    EXPECT_EQ(archive.GetEndlessTicket(), tickets - 1);
    EXPECT_TRUE(doNotEscape) << "the run is on its way";
    Run(0.35f);
    EXPECT_EQ(calls, (std::vector<std::string>{"ChangeToGameState GSRace shouji01"}));

    // No ticket left: no run.
    calls.clear();
    // The count is cast to signed before the minus sign, as negating the unsigned value would wrap
    // round. The update then brings the tickets to 0.
    archive.UpdateEndlessTicket(-static_cast<int32_t>(archive.GetEndlessTicket()), true);
    endless.OnSysMsgDlg(dialog, LogicEndless::MsgID::DPSOver, ESysMsgDlgBtn::YES, {});
    // Runs past the start delay, so a run begun without a ticket would have shown up in the list.
    Run(0.35f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(doNotEscape);
}

// Feeds bonuses into SetEndlessScore and checks base x point factor, cut to a whole number: 800 x
// 101.3 = 81040, 1600 x 161.3 = 258080, and 12 x 101.3 = 1215.6, which becomes 1215. The map's
// finish factor is already part of the 1600 and isn't applied again.
TEST_F(LogicEndlessTest, TheFinishBonusesOfTheMapsScoreThroughTheSameConversion) {
    LogicEndless& endless = LogicEndless::instance();
    LogicGame& game = LogicGame::instance();
    UseMission(1000);
    // The rank bonus 800 on map 1 and the time bonus trunc(2 x 80000 / 100) on map 3, cut after the float product.
    const std::tuple<int32_t, uint32_t, uint32_t> cases[] = {{1, 800, 81040}, {3, 1600, 258080}, {1, 12, 1215}};
    for (auto [map, base, points] : cases) {
        endless.pSelectedMapId(map);
        // Starting from 7 shows that the bonus is added to the score rather than replacing it.
        endless.mCurScore = 7;
        game.SetEndlessScore(base, 0);
        EXPECT_EQ(endless.mCurScore, 7 + points) << map << " " << base;
    }
    engine::LogCapture log;
    endless.pSelectedMapId(1);
    game.mCurRank = 2;
    // The second argument selects the log line, 1 for the time bonus and 2 for the rank bonus; the
    // points are 10 x 101.3 = 1013 both times.
    game.SetEndlessScore(10, 1);
    game.SetEndlessScore(10, 2);
    EXPECT_TRUE(log.Has("==TextLog==timeScore = 1013"));
    EXPECT_TRUE(log.Has("==TextLog==rank = 2   rankScore = 1013"));

    endless.mCurScore = 0;
    // AddScore takes points as they are: 5 stays 5 even though map 1 has a factor of 101.3.
    endless.AddScore(5);
    EXPECT_EQ(endless.mCurScore, 5u);
}

// Follows the wave form through one cycle: random enemy codes, the delayed change to the next
// wave, pausing, and the delayed return to the choose screen.
TEST_F(LogicEndlessTest, TheWaveFormCountsWavesOfThirtySecondsAndGoesBackToTheChooseScreen) {
    LogicEndless& endless = LogicEndless::instance();
    std::set<uint32_t> first, second, boss;
    // 400 draws give each code ample chance to appear. Comparing whole sets also catches a code
    // outside the range, which a check for presence would miss.
    for (int i = 0; i < 400; ++i) {
        endless.RandomEndlessEnemy();
        first.insert(endless.mRandomEnemy_1_Code);
        second.insert(endless.mRandomEnemy_2_Code);
        boss.insert(endless.mRandomEnemy_2_1_Code);
    }
    EXPECT_EQ(first, (std::set<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(second, (std::set<uint32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(boss, (std::set<uint32_t>{1, 2}));

    // Created but not shown, so its visibility at the end of the delay is the logic's doing.
    auto* tips = UISystem::instance().CreateAndGetUIPage<UIPEndlessNextTips>("QyxUI/Page/");
    LogicGame& game = LogicGame::instance();
    // Values as if left by a wave that has just ended, so the reset to zero below can be told from
    // values never set.
    game.mGameTimeElapse = 12.0f;
    game.mCurMissionWaveChestCnt = 3;
    endless.mIfOverTime = true;
    endless.BeginShowEndlessNextTipPage(1.0f);
    EXPECT_TRUE(endless.mIsShowingNextTipPage);
    EXPECT_TRUE(doNotEscape);
    // 0.9 s is short of the 1 s delay, and 0.15 s more makes 1.05 s, so the wave number must
    // change between the two checks.
    Run(0.9f);
    EXPECT_EQ(endless.mCurMonsterWave, 0);
    Run(0.15f);
    EXPECT_EQ(endless.mCurMonsterWave, 1);
    EXPECT_FALSE(doNotEscape);
    EXPECT_FALSE(endless.mIfOverTime);
    EXPECT_EQ(endless.mTotalTime, 30.0f);
    EXPECT_EQ(game.mGameTimeElapse, 0.0f);
    EXPECT_EQ(game.mCurMissionWaveChestCnt, 0);
    EXPECT_TRUE(tips->pVisible());

    // Pausing reaches a shown battle HUD only during a wave battle.
    auto* battle = ShownPage<UIPEndlessBattleTop>();
    endless.PauseEndlessBattle();
    EXPECT_EQ(battle->pauses, 0) << "no battle runs";
    // A cleared mStopUpdate is what marks a battle as running; the page was visible before too, so
    // this flag alone makes the difference.
    endless.mStopUpdate = false;
    endless.PauseEndlessBattle();
    EXPECT_EQ(battle->pauses, 1);

    // The HUD is hidden and the lock set at once, while the scene change and the stop of the
    // battle come within the 0.55 s run below.
    endless.AnimationJumpToEndlessMenu();
    EXPECT_FALSE(battle->pVisible());
    EXPECT_TRUE(doNotEscape);
    Run(0.55f);
    EXPECT_TRUE(endless.mStopUpdate);
    EXPECT_FALSE(doNotEscape);
    EXPECT_EQ(calls, (std::vector<std::string>{"ChangeToGameState GSEndlessChoose UIMainScene"}));
}

}  // namespace
}  // namespace race_test
