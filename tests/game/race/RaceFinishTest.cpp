// The end of a race: stars, awards and their multipliers, the unlock walk, the grants and reports, the
// result page's follow-ups and the rating prompt; the endless finish's points, best score and coin cap; the
// revive offer, its message box and the ad callback.

#include <array>

#include "data/archive/ArchiveHooks.h"
#include "engine/prefs/PreferenceStore.h"
#include "foundation/SimpleLSManager.h"
#include "game/app/support/GameProcess.h"
#include "game/data/archive/DiskWatch.h"
#include "race/LogicEndless.h"
#include "race/RaceMetaServices.h"
#include "race/RaceResultPages.h"
#include "tests/game/race/RaceSetUpEnv.h"
#include "ui/ESysMsgDlgBtn.h"

namespace race_test {
namespace {

// The pack id tests put in packs. The isEverBuy callback then answers true for it, and the finish
// is expected to double the awards.
constexpr uint32_t kDoubleCoin = 10027;

// SetUp swaps the callbacks of the two service objects for lambdas that either answer from the
// fixture's fields (vip, packs, ratingShown) or append to reports, pages and notices. A test sets
// the answers, brings a race to its end with EndOf, calls a finish method and compares the lists,
// so the order of calls is checked as well as their presence.
class RaceFinishTest : public RaceSetUpTest {
protected:
    void SetUp() override {
        RaceSetUpTest::SetUp();
        // Both service objects are reset before the new callbacks go in, so nothing set earlier
        // can answer in place of the fixture.
        RaceMetaServices::Reset();
        RaceResultPages::Reset();
        RaceMetaServices& meta = RaceMetaServices::Current();
        meta.vipLevel = [this] { return vip; };
        meta.isEverBuy = [this](uint32_t pack) { return std::find(packs.begin(), packs.end(), pack) != packs.end(); };
        // Tasks and achievements go into the same list as "name count", for example "PickUpCoin
        // 40", so one comparison covers both services and the order between them. The third
        // argument is not recorded.
        meta.checkAndFinishTask = [this](EDailyTaskType type, uint32_t count, bool) {
            reports.push_back(std::string(KivoUtility::ConvertHelper::EnumToString(type)) + " " + std::to_string(count));
        };
        meta.checkAndFinishAchievement = [this](EAchievementType type, uint32_t count, bool) {
            reports.push_back(std::string(KivoUtility::ConvertHelper::EnumToString(type)) + " " + std::to_string(count));
        };
        meta.showGiftPage = [this](uint32_t pack, uint32_t) {
            pages.push_back("gift " + std::to_string(pack));
            return pack;
        };
        RaceResultPages& result = RaceResultPages::Current();
        // The score is copied because a test looks at it after the page call has returned. Each
        // new result page overwrites it.
        result.showFinishMission = [this](const RaceResultPages::Score& s) {
            score = s;
            pages.push_back("FinishMission");
        };
        result.showGunProbation = [this] { pages.push_back("GunProbation"); };
        result.showMissionFailHelper = [this] { pages.push_back("MissionFailHelper"); };
        result.showRandomReward = [this] { pages.push_back("RandomReward"); };
        result.addNewFunctionInfo = [this](const std::string&, const std::string& text) { notices.push_back(text); };
        // This callback and markRatingShown share ratingShown, which neither SetUp nor EndOf
        // clears. It therefore lasts over several races of one test, which is what the
        // once-per-run case depends on.
        result.ratingWasShown = [this] { return ratingShown; };
        result.markRatingShown = [this] { ratingShown = true; };
        result.showRating = [this](bool cardAfter) { pages.push_back(cardAfter ? "Rating then card" : "Rating"); };
        // LogicGame is a single instance shared by the tests, so values another test left would
        // change the counts or the pages here. A multiplier of 1 leaves the coins as they are.
        LogicGame& game = LogicGame::instance();
        game.mCharacterCoinMul = 1.0f;
        game.mIfRequestInvincible = false;
        game.mIfShowGunProbation = false;
        game.mIfShowRandomCard = false;
        LogicEndless::instance().mCurScore = 0;
    }

    void TearDown() override {
        // The callbacks hold a pointer to this fixture, so they must be dropped before it is
        // destroyed.
        RaceMetaServices::Reset();
        RaceResultPages::Reset();
        RaceSetUpTest::TearDown();
    }

    /// A mission at its end: rank, race clock and what was picked up.
    void EndOf(uint32_t missionId, int32_t rank, float clock = 80.0f, uint32_t coins = 0) {
        // The end state is written straight into the fields instead of being driven. mRaceOver
        // must be cleared, because a finish on a race already over is ignored.
        UseMission(missionId);
        LogicGame& game = LogicGame::instance();
        game.mRaceOver = false;
        game.mCurRank = rank;
        game.mTimeEscape = clock;
        game.mCoin = coins;
        // Crystals, fragments, chests and honey are zeroed here, so a test that wants some must
        // set them after EndOf, not before.
        game.mCrystal = game.mFragment = game.mChest = game.mScore = 0;
        game.mBaseCoinCnt = game.mBaseCrystalCnt = game.mBaseFragmentCnt = 0;
        game.mStarCnt = 0;
    }

    // Gives the archive's own record, so a test can write stars, locks or times in place. The
    // mission must have a record, as the pointer is dereferenced at once.
    static MissionArchiveInfo& Record(uint32_t missionId) { return *PlayerArchiveMgr::instance().GetMissionArchive(missionId); }
    // A write through this changes the shared configuration rather than a copy, so a test that
    // alters a value has to put it back.
    static MissionCfg& Cfg(uint32_t missionId) { return *ItemSystem::instance().GetItemInfo(missionId)->pMissionCfg(); }

    int32_t vip = 0;
    std::vector<uint32_t> packs;
    std::vector<std::string> reports;
    std::vector<std::string> pages;
    std::vector<std::string> notices;
    bool ratingShown = false;
    RaceResultPages::Score score;
};

TEST_F(RaceFinishTest, AWonMissionsStarsAndAwardsFollowRankPassVipDriverAndDoubleCoin) {
    struct Case {
        const char* what;
        int32_t rank;
        // Stars in the save before the race. With 0 the win is a first pass and earns the larger
        // award; with 1 it is a repeat and earns the common one.
        uint8_t storedStars;
        int32_t vip;
        float driverMul;
        bool doubleCoin;
        uint8_t stars;
        bool firstPass;
        // base coins, base crystals, base fragments, coins, crystals, chests, fragments, honey
        std::array<uint32_t, 8> counts;
    };
    // Picked up: 25 coins, 7 crystals, 3 chests, 2 fragments, 10 honey; common award 25 coins and 3 crystals,
    // first-pass award 800, 10 and 3.
    const Case cases[] = {
        {"a repeat in 2nd with VIP 2: 25 x 1.7 = 42.5 gives the even 42", 2, 1, 2, 1.0f, false, 2, false,
         {42, 3, 0, 42, 7, 3, 2, 10}},
        {"a first pass in 1st", 1, 0, 0, 1.0f, false, 3, true, {800, 10, 3, 25, 7, 3, 2, 10}},
        {"3rd with VIP 3 on crystals and honey", 3, 1, 3, 1.0f, false, 1, false, {42, 4, 0, 42, 10, 3, 2, 14}},
        {"VIP 4 and then the driver's 1.1", 1, 1, 4, 1.1f, false, 3, false, {55, 6, 0, 55, 14, 3, 2, 20}},
        {"the double-coin pack doubles all seven", 2, 1, 0, 1.0f, true, 2, false, {50, 6, 0, 50, 14, 6, 4, 10}},
        {"4th earns no star and nothing", 4, 1, 2, 1.0f, true, 0, false, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    LogicGame& game = LogicGame::instance();
    // An award of 25 lands on a half with VIP 2 (42.5), which shows how halves are rounded. The
    // usual 320 would give 544 exactly and show nothing.
    Cfg(2).mCommonAwardCoin = 25;
    for (const Case& c : cases) {
        Record(2).mStarCnt = c.storedStars;
        vip = c.vip;
        packs = c.doubleCoin ? std::vector<uint32_t>{kDoubleCoin} : std::vector<uint32_t>{};
        EndOf(2, c.rank, 80.0f, 25);
        game.mCrystal = 7;
        game.mChest = 3;
        game.mFragment = 2;
        game.mScore = 10;
        game.mCharacterCoinMul = c.driverMul;
        // The win flag follows the rank, so the row in 4th place runs as a lost race and expects
        // every count to be cleared, even with the double-coin pack.
        game.FinishGame(c.rank <= 3);
        EXPECT_EQ(game.mStarCnt, c.stars) << c.what;
        EXPECT_EQ(game.pIfFirstPass(), c.firstPass) << c.what;
        std::array<uint32_t, 8> counts{game.mBaseCoinCnt, game.mBaseCrystalCnt, game.mBaseFragmentCnt, game.mCoin,
                                       game.mCrystal,     game.mChest,          game.mFragment,        game.mScore};
        EXPECT_EQ(counts, c.counts) << c.what;
        // This counts the race just finished and is no running total: both rows in first place
        // expect 1, although other races lie between them.
        EXPECT_EQ(game.mGet3StarCnt, c.rank == 1 ? 1u : 0u) << c.what;
        NextRace();
    }
    // The configuration outlives this test, so the award goes back to 320 for those that run
    // later.
    Cfg(2).mCommonAwardCoin = 320;
}

TEST_F(RaceFinishTest, AWinKeepsTheMissionsBestTimeAndBeatingItIsANewRecord) {
    struct Case {
        const char* what;
        float clock;
        bool win;
        bool newRecord;
        float best;
    };
    // In order, on one mission record that starts without a best time.
    const Case cases[] = {
        {"the first win sets the best time", 90.5f, true, false, 90.5f},
        {"a slower win keeps it", 95.0f, true, false, 90.5f},
        {"a faster win beats it", 84.25f, true, true, 84.25f},
        {"equalling it is a record too", 84.25f, true, true, 84.25f},
        {"a faster race lost keeps it", 60.0f, false, false, 84.25f},
    };
    LogicGame& game = LogicGame::instance();
    // Zero stands for no best time yet. The first win must store 90.5 although 90.5 is not below
    // 0, and it does not count as a new record because there was nothing to beat.
    Record(2).mFinishBestTime = 0.0f;
    for (const Case& c : cases) {
        // The lost race has the fastest clock of all, 60 against a best of 84.25, so only the lost
        // result can keep it out of the record.
        EndOf(2, c.win ? 1 : 4, c.clock);
        game.FinishGame(c.win);
        // Only a won race's page shows the record.
        if (c.win) {
            EXPECT_EQ(game.pIfNewScore(), c.newRecord) << c.what;
        }
        EXPECT_FLOAT_EQ(Record(2).mFinishBestTime, c.best) << c.what;
        NextRace();
    }
    // The save reads it back as it was kept.
    PlayerArchiveMgr::instance().LoadMissionData();
    EXPECT_FLOAT_EQ(Record(2).mFinishBestTime, 84.25f);
}

TEST_F(RaceFinishTest, AWinGrantsAtOnceReportsAfter2Point3SecondsAndTheResultPageOpensAt4) {
    LogicGame& game = LogicGame::instance();
    EndOf(1, 1, 95.0f, 40);
    game.mCrystal = 5;
    game.mChest = 1;
    game.mScore = 12;
    // Read before the finish, because the coins are granted inside FinishGame and not when the
    // result page opens.
    uint32_t coins = PlayerArchiveMgr::instance().GetCoin();
    uint32_t playSecs = Archive().pMissionPlaySecAccCnt();
    game.FinishGame(true);
    EXPECT_EQ(Record(1).mStarCnt, 3);
    EXPECT_EQ(Archive().pMissionPlaySecAccCnt(), playSecs + 95);
    EXPECT_EQ(calls, (std::vector<std::string>{"FinishGame win", "sound Win"}));
    EXPECT_EQ(hud->Take(), (std::vector<std::string>{"hide"}));
    // The second call asks for the opposite result on purpose. If it got through, a second entry
    // would appear among the finishes and the reports below would not be those of a win.
    game.FinishGame(false);
    EXPECT_EQ(Finishes().size(), 1u) << "a race ends once";

    // The grants come with the result, in its save.
    EXPECT_EQ(PlayerArchiveMgr::instance().GetCoin(), coins + 800 + 40);
    // The clock stops at 2.2 s and then at 2.4 s, one step on each side of the 2.3 s at which the
    // reports go out.
    RunUnscaled(2.2f);
    EXPECT_TRUE(reports.empty());
    RunUnscaled(0.2f);
    // The same sum again: sending the reports must not grant the coins a second time. PickUpCoin
    // carries the 40 picked up, without the 800 of the award.
    EXPECT_EQ(PlayerArchiveMgr::instance().GetCoin(), coins + 800 + 40);
    // The furthest mission reached is 8: the walk stopped at 9, which needs 99 stars.
    EXPECT_EQ(reports, (std::vector<std::string>{"PickUpCoin 40", "WinCount 1", "Get3StarCount 1", "KillCount 0",
                                                 "PickUpCoin 40", "WinCnt 1", "KillCnt 0", "StarCnt 3",
                                                 "FinishMission 8"}));
    EXPECT_TRUE(pages.empty());
    // This brings the clock to 4.1 s, just past the 4 s at which the page opens. At 2.4 s there
    // was still no page.
    RunUnscaled(1.7f);
    EXPECT_EQ(pages, (std::vector<std::string>{"FinishMission"}));
    EXPECT_TRUE(score.win);
    EXPECT_EQ(score.stars, 3);
    // The page gets the award and the pick-ups as separate numbers, 800 and 40, though the grant
    // was their sum.
    EXPECT_EQ(score.baseCoin, 800u);
    EXPECT_EQ(score.coin, 40u);
    EXPECT_EQ(game.pBattleMode(), EBattleMode::MissionMode);
}

TEST_F(RaceFinishTest, AWonRaceReachesTheDiskWholeAtItsFinishItsStarsCountersUnlocksAndGrantsInOneSave) {
    kivo::testing::ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "preferences.db";
    engine::PreferenceStore::SetLocation(file);
    // Saves once to the scratch file first, so that the rows read as the starting state are real
    // ones and the finish has something to differ from.
    SimpleLSManager::instance().Save();
    // A first pass of mission 10 in first place: its stars unlock mission 11 with the skills and endless map 1,
    // whose tickets are topped up with a flush of their own for VIP 2.
    vip = 2;
    Record(11).mIsLock = 1;
    Archive().mMap1UnLock = 0;
    Archive().mMaxEndlessCnt = 5;
    // One ticket against a maximum of 5, so the top-up really has to write something during the
    // finish.
    Own(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID).mCount = 1;
    const Rows before = OnDisk(file);
    const uint64_t saves = SimpleLSManager::instance().pSaveCount();
    const uint32_t coins = PlayerArchiveMgr::instance().GetCoin();
    int looks = 0;
    bool partial = false;
    {
        DiskWatch watch([&] {
            ++looks;
            // Once true, partial stays true, so a single early write is enough to fail the test
            // even if later looks match again.
            partial = partial || OnDisk(file) != before;
        });
        EndOf(10, 1, 90.0f, 40);
        LogicGame::instance().FinishGame(true);
    }
    // Guards the next check: if the watch had hardly run, partial would be false without proving
    // anything.
    EXPECT_GT(looks, 3);
    EXPECT_FALSE(partial) << "part of the result reached the disk before the rest";
    // Exactly one save, although the win writes stars, counters, unlocks, tickets and coins. A
    // step that saved by itself would raise this number.
    EXPECT_EQ(SimpleLSManager::instance().pSaveCount(), saves + 1);
    EXPECT_FALSE(engine::PreferenceStore::Shared().HasUnsavedChanges()) << "something waits for the next commit";
    EXPECT_NE(OnDisk(file), before);
    EXPECT_EQ(Record(10).mStarCnt, 3);
    EXPECT_EQ(Record(11).mIsLock, 0);
    // More than the 40 picked up must have arrived, which shows that the award itself is part of
    // this save as well.
    EXPECT_GT(PlayerArchiveMgr::instance().GetCoin(), coins + 40);
    EXPECT_EQ(PlayerArchiveMgr::instance().GetItemArchiveInfo(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID)->mCount, 5u);
    // Takes the store off the scratch file while the folder still exists; folder is destroyed when
    // the test returns.
    engine::PreferenceStore::SetLocation({});
}

TEST_F(RaceFinishTest, ALostMissionGrantsAndReportsNothingAndOffersTheTrialOrTheHelp) {
    struct Case {
        const char* what;
        bool triedBefore;
        bool ownsTrial;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"never tried", false, false, {"FinishMission", "GunProbation"}},
        {"tried before", true, false, {"FinishMission", "MissionFailHelper"}},
        {"owns the trial vehicle", false, true, {"FinishMission", "MissionFailHelper"}},
    };
    LogicGame& game = LogicGame::instance();
    for (const Case& c : cases) {
        Archive().m_IsFirstGunProbation = c.triedBefore;
        // Only the last row gives the player the trial vehicle, so the two before it run without
        // owning it.
        if (c.ownsTrial) Own(game.mProbationGunId);
        uint32_t coins = PlayerArchiveMgr::instance().GetCoin();
        EndOf(1, 5, 80.0f, 30);
        // The finish has to work without a player racer, so the car is taken away before the call.
        game.mPlayerHost.reset();
        pages.clear();
        game.FinishGame(false);
        // Long enough for both pages, as the follow-up opens after the result page.
        RunUnscaled(9.0f);
        EXPECT_EQ(game.mStarCnt, 0) << c.what;
        // The 30 coins picked up are cleared from the race as well as withheld from the save.
        EXPECT_EQ(game.mCoin, 0u) << c.what;
        EXPECT_EQ(PlayerArchiveMgr::instance().GetCoin(), coins) << c.what;
        EXPECT_TRUE(reports.empty()) << c.what;
        EXPECT_EQ(pages, c.pages) << c.what;
        EXPECT_FALSE(score.win) << c.what;
        EXPECT_EQ(Record(1).mStarCnt, 0) << c.what;
        NextRace();
    }
}

TEST_F(RaceFinishTest, TheUnlockWalkGoesOverUnlockedMissionsAndStopsAtOneThatCannotBeUnlocked) {
    RaceMetaServices& meta = RaceMetaServices::Current();
    bool petLocked = true;
    // Both callbacks share petLocked, so once the walk unlocks the system, any later question in
    // the same walk gets the new answer.
    meta.petSystemLocked = [&petLocked] { return petLocked; };
    meta.unlockPetSystem = [&petLocked] { petLocked = false; };
    for (bool petSwitch : {false, true}) {
        // Missions 6 to 11 are locked and then 7 and 8 opened again. The win on 5 opens 6, passes
        // over 7 and 8, and stops at 9, so 10 stays locked although it lies within the range.
        for (uint32_t id = 6; id <= 11; ++id) Record(id).mIsLock = 1;
        // The first round leaves stars on mission 5. Clearing them, the pet lock and the notices
        // lets the second round start from the same state.
        Record(5).mStarCnt = 0;
        petLocked = true;
        notices.clear();
        meta.showPet = [petSwitch] { return petSwitch; };
        for (uint32_t id : {5u, 7u, 8u}) Record(id).mIsLock = 0;
        Archive().mIsInPetPageEver = 1;
        EndOf(5, 1);
        LogicGame::instance().FinishGame(true);
        EXPECT_FALSE(petLocked);
        EXPECT_EQ(Archive().mIsInPetPageEver, 0u);
        // The switch decides only about the notice. The pet system is unlocked in both rounds.
        EXPECT_EQ(notices, petSwitch ? std::vector<std::string>{Text("NewFunctionTip.UnlockPet")} : std::vector<std::string>{});
        EXPECT_EQ(Record(6).mIsLock, 0);
        EXPECT_EQ(Record(9).mIsLock, 1) << "mission 9 needs 99 stars";
        EXPECT_EQ(Record(10).mIsLock, 1) << "the walk stopped at 9";
        NextRace();
    }
}

TEST_F(RaceFinishTest, UnlockingMission11UnlocksSkillsAndEndlessMap1AndFillsAVip3PlayersTickets) {
    RaceMetaServices& meta = RaceMetaServices::Current();
    bool skillLocked = true;
    meta.skillSystemLocked = [&skillLocked] { return skillLocked; };
    meta.unlockSkillSystem = [&skillLocked] { skillLocked = false; };
    meta.endlessBtnShow = [] { return true; };
    vip = 3;
    PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
    Archive().mMaxEndlessCnt = 5;
    Archive().mMap1UnLock = 0;
    ASSERT_NE(archive.GetItemArchiveInfo(PlayerArchiveMgr::ENDLESSTICKET_ITEM_ID), nullptr);
    // UpdateEndlessTicket takes a change, not a total, so the difference brings the count to 2: a
    // player with 5 gets -3. The cast keeps the subtraction signed, since an unsigned one would
    // wrap below zero.
    archive.UpdateEndlessTicket(2 - static_cast<int32_t>(archive.GetEndlessTicket()), false);
    Record(10).mIsLock = 0;
    EndOf(10, 1);
    LogicGame::instance().FinishGame(true);
    EXPECT_EQ(Record(11).mIsLock, 0);
    EXPECT_FALSE(skillLocked);
    EXPECT_EQ(Archive().mMap1UnLock, 1);
    EXPECT_EQ(notices, (std::vector<std::string>{Text("NewFunctionTip.UnlockSkill"), Text("NewFunctionTip.UnlockEndlessMap1")}));
    // The refill goes up to mMaxEndlessCnt, from 2 to 5.
    EXPECT_EQ(archive.GetEndlessTicket(), 5u);
}

TEST_F(RaceFinishTest, TheRatingPromptComesOncePerRunFromMissionMWithSStarsUnlessAnsweredOrMIsZero) {
    int32_t leastMission = 5;
    bool rated = false;
    RaceHooks& hooks = RaceHooks::Current();
    // Type 2 answers with M, the first mission that may prompt, and type 3 with S, here 2 stars.
    // Both are read through the captured variable, so each row can change M.
    hooks.switchNumber = [&leastMission](int32_t type) { return type == 2 ? leastMission : type == 3 ? 2 : 0; };
    hooks.isRated = [&rated] { return rated; };
    LogicGame& game = LogicGame::instance();
    struct Case {
        const char* what;
        uint32_t mission;
        int32_t rank;
        int32_t m;
        bool answered;
        bool prompt;
    };
    // The order matters. The first four rows must not prompt, since a prompt sets ratingShown. The
    // fifth does prompt, and the last row, which meets M and S by itself, fails only because of
    // that.
    const Case cases[] = {
        {"mission 4 is below M", 4, 1, 5, false, false},
        {"answered before", 5, 1, 5, true, false},
        {"one star is below S", 5, 3, 5, false, false},
        {"M = 0 never", 7, 1, 0, false, false},
        {"mission 5 with 2 stars", 5, 2, 5, false, true},
        {"once per run", 7, 1, 5, false, false},
    };
    for (const Case& c : cases) {
        leastMission = c.m;
        rated = c.answered;
        Record(c.mission).mIsLock = 0;
        EndOf(c.mission, c.rank);
        pages.clear();
        game.FinishGame(true);
        // The decision is made at the finish, while the page opens later, so the flag is checked
        // at once and the page only after 8.6 s.
        EXPECT_EQ(game.mIfShowRating, c.prompt) << c.what;
        RunUnscaled(8.6f);
        EXPECT_EQ(std::find(pages.begin(), pages.end(), "Rating") != pages.end(), c.prompt) << c.what;
        NextRace();
    }
}

TEST_F(RaceFinishTest, TheCardDrawFollowsAWinWithTheServersSwitchOrRidesOnTheRatingPage) {
    RaceHooks& hooks = RaceHooks::Current();
    hooks.switchBool = [](int32_t type) { return type == 8; };
    int32_t leastMission = 0;
    hooks.switchNumber = [&leastMission](int32_t type) { return type == 2 ? leastMission : 0; };
    LogicGame& game = LogicGame::instance();
    EndOf(1, 2);
    game.FinishGame(true);
    RunUnscaled(8.6f);
    EXPECT_EQ(pages, (std::vector<std::string>{"FinishMission", "RandomReward"}));
    NextRace();
    pages.clear();
    // M goes from 0, which turns the rating off, to 1, which lets mission 1 prompt. The card then
    // travels as an argument of the rating page and RandomReward no longer opens by itself.
    leastMission = 1;
    EndOf(1, 2);
    game.FinishGame(true);
    RunUnscaled(8.6f);
    EXPECT_EQ(pages, (std::vector<std::string>{"FinishMission", "Rating then card"}));
}

class EndlessFinishTest : public RaceFinishTest {
protected:
    /// An endless run on map 1 at its end, the racer with or without HP.
    void EndlessEnd(int32_t rank, float clock, int32_t hp, uint32_t scoreSoFar) {
        LogicEndless::instance().pSelectedMapId(1);
        EndOf(1000, rank, clock);
        LogicGame& game = LogicGame::instance();
        // An existing racer is kept and only a new one gets a maximum of 100 HP. The current HP is
        // set afterwards in both cases.
        if (!game.mPlayerHost) {
            game.mPlayerHost = NPC::Create<TestCar>();
            game.mPlayerHost->mMaxHp = 100;
        }
        game.mPlayerHost->mHp = hp;
        LogicEndless::instance().mCurScore = scoreSoFar;
    }
};

TEST_F(EndlessFinishTest, MapOneIn100SecondsAtRank1Adds81040TwiceAndAtHp0NeitherWithOneStar) {
    LogicGame& game = LogicGame::instance();
    LogicEndless& endless = LogicEndless::instance();
    Archive().mMap1BestScore = 100000;
    EndlessEnd(1, 100.0f, 40, 0);
    game.FinishEndless();
    EXPECT_EQ(endless.mCurScore, 162080u);
    EXPECT_EQ(game.mStarCnt, 3);
    EXPECT_EQ(Archive().mMap1BestScore, 162080u);
    EXPECT_TRUE(game.pIfNewScore());
    // The score adds one coin for each full thousand: 162080 gives 162 on top of the award of 320.
    EXPECT_EQ(game.mBaseCoinCnt, 320u + 162u);
    EXPECT_EQ(calls, (std::vector<std::string>{"FinishEndless", "sound Win"}));
    RunUnscaled(4.1f);
    EXPECT_EQ(game.pBattleMode(), EBattleMode::EndlessMode);
    EXPECT_EQ(pages, (std::vector<std::string>{"FinishMission"}));
    NextRace();

    calls.clear();
    // The rank and clock are those of the first run, so HP 0 alone explains the missing points and
    // the drop from three stars to one.
    EndlessEnd(1, 100.0f, 0, 5000);
    game.FinishEndless();
    EXPECT_EQ(endless.mCurScore, 5000u);
    EXPECT_EQ(game.mStarCnt, 1);
    EXPECT_FALSE(game.pIfNewScore()) << "5000 is below the best";
    EXPECT_EQ(game.mFinishGameTips, Text("Challenge.fail.Text.hp0"));
    EXPECT_EQ(calls, (std::vector<std::string>{"FinishEndless", "sound Win"})) << "an endless run always ends with Win";
}

TEST_F(EndlessFinishTest, BaseCoinsOf1500OrMoreBecome1600To1699AndTheDoubleCoinPackDoublesOnlyCoins) {
    LogicGame& game = LogicGame::instance();
    // The common award of 320 plus the score's thousands; at HP 0 nothing is added to the score.
    EndlessEnd(2, 50.0f, 0, 1179999);
    game.FinishEndless();
    // 1179999 has 1179 full thousands, and 320 + 1179 = 1499, one below the limit, so the number
    // stays as it is. One point more gives 1500 and the random range.
    EXPECT_EQ(game.mBaseCoinCnt, 1499u);
    NextRace();
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        // A fixed seed makes each draw repeatable, and twenty of them sample the range from 1600
        // to 1699.
        engine::Random::InitState(seed);
        EndlessEnd(2, 50.0f, 0, 1180000);
        game.FinishEndless();
        EXPECT_GE(game.mBaseCoinCnt, 1600u);
        EXPECT_LE(game.mBaseCoinCnt, 1699u);
        NextRace();
    }
    packs = {kDoubleCoin};
    EndlessEnd(2, 50.0f, 0, 0);
    game.mCoin = 11;
    game.mCrystal = 4;
    game.mChest = 2;
    game.FinishEndless();
    EXPECT_EQ(game.mBaseCoinCnt, 640u);
    EXPECT_EQ(game.mCoin, 22u);
    // In a mission the pack doubles crystals and chests too. Here only the base coins (320 to 640)
    // and the picked-up coins (11 to 22) change.
    EXPECT_EQ(game.mBaseCrystalCnt, 3u);
    EXPECT_EQ(game.mCrystal, 4u);
    EXPECT_EQ(game.mChest, 2u);
    EXPECT_EQ(game.mStarCnt, 1);
}

TEST_F(RaceFinishTest, TheReviveOfferOpensTwiceAndItsMessageBoxAnswersByButton) {
    LogicGame& game = LogicGame::instance();
    EndOf(1, 3);
    game.mPlayerHost = NPC::Create<TestCar>();
    game.mPlayerHost->mHp = 0;
    game.m_IsReLiveUI = false;
    game.ShowReLive();
    EXPECT_TRUE(game.m_IsReLiveUI);
    game.ShowReLive();
    EXPECT_EQ(pages, (std::vector<std::string>{"gift 10017"})) << "nothing while the offer is open";
    // False does not mean that the revive failed: the HP is back at its maximum and the count has
    // gone up.
    EXPECT_FALSE(game.Relive());
    EXPECT_EQ(game.mPlayerHost->mHp, game.mPlayerHost->mMaxHp);
    EXPECT_EQ(game.m_ReLiveCnt, 1u);

    EPayResultCode pay = EPayResultCode::PC_NO_DIAMOND;
    std::vector<uint32_t> asked;
    // The payment answers with pay, which each row sets beforehand, and records the revive count
    // it was given. The failed payment leaves that count at 1, so the next one asks with 1 again.
    RaceMetaServices::Current().buyReLive = [&](EPayType type, uint32_t used) {
        EXPECT_EQ(type, EPayType::Diamond);
        asked.push_back(used);
        return pay;
    };
    struct Case {
        int32_t msgId;
        int32_t button;
        EPayResultCode pay;
        bool closes;
        bool lost;
    };
    // A foreign message id just closes. BUY without diamonds and BUY_2 keep the box open, OK
    // closes without paying, and BUY_1 pays and closes. CLOSE has to come last because it ends the
    // race, and mRaceOver would stay true for any row after it.
    const Case cases[] = {
        {2, ESysMsgDlgBtn::BUY, EPayResultCode::PC_SUCCESS, true, false},
        {LogicGame::MsgID::RequestReLive, ESysMsgDlgBtn::BUY, EPayResultCode::PC_NO_DIAMOND, false, false},
        {LogicGame::MsgID::RequestReLive, ESysMsgDlgBtn::BUY_2, EPayResultCode::PC_SUCCESS, false, false},
        {LogicGame::MsgID::RequestReLive, ESysMsgDlgBtn::OK, EPayResultCode::PC_SUCCESS, true, false},
        {LogicGame::MsgID::RequestReLive, ESysMsgDlgBtn::BUY_1, EPayResultCode::PC_SUCCESS, true, false},
        {LogicGame::MsgID::RequestReLive, ESysMsgDlgBtn::CLOSE, EPayResultCode::PC_SUCCESS, true, true},
    };
    for (const Case& c : cases) {
        pay = c.pay;
        // The offer is marked open again for each row, since an earlier answer may have closed it.
        game.m_IsReLiveUI = true;
        EXPECT_EQ(game.OnSysMsgDlg(nullptr, c.msgId, c.button, {}), c.closes) << c.button;
        EXPECT_EQ(game.mRaceOver, c.lost) << c.button;
    }
    EXPECT_EQ(asked, (std::vector<uint32_t>{1, 1})) << "the failed payment and then BUY_1";
    EXPECT_EQ(game.m_ReLiveCnt, 2u);
    EXPECT_EQ(Finishes(), (std::vector<std::string>{"FinishGame lose"}));
}

TEST_F(RaceFinishTest, AClosedAdLiftsTheSoundBlockOnlyWithTheMusicOn) {
    int lifted = 0;
    ArchiveHooks::Current().mLiftSoundBlock = [&lifted] { ++lifted; };
    LogicGame& game = LogicGame::instance();
    // Of the three calls only this one counts: the next comes with the music off and the last is a
    // different event. It relies on the music being on after the set-up.
    game.CallBackAd("AdClosed");
    Archive().m_IsOpenMusic = false;
    game.CallBackAd("AdClosed");
    Archive().m_IsOpenMusic = true;
    game.CallBackAd("AdShown");
    EXPECT_EQ(lifted, 1);
    // The hook refers to the local counter, so it must be removed before the test returns.
    ArchiveHooks::Current().mLiftSoundBlock = nullptr;
}

}  // namespace
}  // namespace race_test
