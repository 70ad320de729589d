/*
 * Checks how the player archive loads, repairs and stores its small values: counter groups,
 * endless-mode data, tickets, the daily ad gift, sign-ins, the online award timer and a set of
 * flags. Most tests put text under a key through ls, call env.Restart() so that the archive loads
 * it, then compare the fields of info() with what the store holds afterwards. The counting store
 * in env tells how many writes and flushes that took. Each restart begins a new count, and tests
 * of a single setter or save call Reset() first to leave out the writes of the load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ArchiveTestEnv.h"
#include "engine/core/Log.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/TimeHelper.h"

namespace {

class CountersArchiveTest : public ::testing::Test {
protected:
    PlayerArchiveMgr& mgr() { return *env.mgr; }
    PlayerArchiveInfo& info() { return env.info(); }
    // Tests compare stored stamps with Now() for equality, so they depend on the test clock
    // standing still between env.At() calls.
    uint32_t Now() const { return KivoUtility::TimeHelper::GetTotalSecondsFromOrg(); }

    // Text set through ls goes around the counting store, so seeding a key never shows up in
    // env.store.Writes(); only what the archive itself writes does.
    SimpleLSManager& ls = SimpleLSManager::instance();
    ArchiveTestEnv env;
};

TEST_F(CountersArchiveTest, CountersReadTheFieldsPresentAndAreStoredBackOnce) {
    ls.SetString("Key_OtherAccCnt", "5,2");
    env.Restart();
    EXPECT_EQ(info().mEnterGameAccCnt, 5u);
    EXPECT_EQ(info().mMissionPlayAccCnt, 2u);
    // The text had two of the nine fields; the seven it lacks read as 0.
    for (uint32_t v : {info().mMissionPlaySecAccCnt, info().mMissionWinAccCnt, info().mEndlessPlayAccCnt,
                       info().mEndlessPlaySecAccCnt, info().mDaySignAccCnt, info().mFinishTaskAccCnt, info().mPurchaseAccCnt})
        EXPECT_EQ(v, 0u);
    // The load writes the group back in its full form, so a short text grows to nine fields after
    // one start.
    EXPECT_EQ(ls.GetString("Key_OtherAccCnt"), "5,2,0,0,0,0,0,0,0");
    EXPECT_EQ(env.store.Writes("Key_OtherAccCnt"), 1);

    engine::LogCapture log;
    // Ten fields, one more than the group has: the nine known ones are read in order and the
    // surplus 77 is gone from the text written back.
    ls.SetString("Key_OtherAccCnt", "12,30,4210,21,3,512,9,14,0,77");
    env.Restart();
    EXPECT_EQ(mgr().pPlayerArchiveInfo()->mEndlessPlaySecAccCnt, 512u);
    EXPECT_EQ(info().mFinishTaskAccCnt, 14u);
    EXPECT_EQ(ls.GetString("Key_OtherAccCnt"), "12,30,4210,21,3,512,9,14,0");
    ls.SetString("Key_OtherAccCnt", "1,x,-3,4");  // bad fields keep their default, logged
    env.Restart();
    // A bad field keeps its place: "x" and "-3" become 0 in the second and third positions, and
    // the 4 after them still lands in the fourth.
    EXPECT_EQ(ls.GetString("Key_OtherAccCnt"), "1,0,0,4,0,0,0,0,0");
    EXPECT_TRUE(log.Contains("Key_OtherAccCnt"));
    // An empty text leaves the counters at 0 and writes nothing.
    ls.DeleteAll();
    env.Restart();
    EXPECT_EQ(env.store.Writes("Key_OtherAccCnt"), 0);
}

TEST_F(CountersArchiveTest, ACrashAfterTheLoadsFirstFlushLosesNoCounter) {
    ls.SetString("Key_OtherAccCnt", "12,30,4210,21,3,512,9,14,700");
    // The seeded counters have to be on disk before the load starts, otherwise the snapshot could
    // not tell a counter lost by the load from one that was never saved.
    ls.Save();
    std::filesystem::path snapshot = env.Dir() / "after-first-flush.db";
    // The store calls this after its save has returned, so the copied file holds exactly what the
    // first flush of the load left behind.
    env.store.onFlush = [&](int flushes) {
        if (flushes == 1) std::filesystem::copy_file(env.Dir() / "prefs.db", snapshot);
    };
    env.Restart();
    // The restart below flushes again and counts from 1; with the callback still set, copy_file
    // would find the snapshot already there and throw.
    env.store.onFlush = nullptr;
    ASSERT_TRUE(std::filesystem::exists(snapshot));
    // The disk as it was right after that flush.
    env.mgr.reset();
    // From here the store works on the copy. The manager was dropped first, so the counters can
    // only come from the file and not from the state still in memory.
    engine::PreferenceStore::SetLocation(snapshot);
    env.Restart();
    EXPECT_EQ(ls.GetString("Key_OtherAccCnt"), "12,30,4210,21,3,512,9,14,700");
    EXPECT_EQ(info().mPurchaseAccCnt, 700u);
    EXPECT_EQ(info().mFinishTaskAccCnt, 14u);
}

TEST_F(CountersArchiveTest, CounterSettersStoreTheGroupAndThreeOfThemFlush) {
    env.Restart();
    struct Case {
        const char* what;
        std::function<void(PlayerArchiveInfo&)> set;
        std::string text;
        int flushes;
    };
    // The cases build on each other: each expected text also carries the values set by the cases
    // before it, so their order matters. The last one uses 4294967295, the largest 32-bit unsigned
    // number, to show that counters are stored unsigned.
    const Case cases[] = {
        {"game starts", [](PlayerArchiveInfo& i) { i.pEnterGameAccCnt(1); }, "1,0,0,0,0,0,0,0,0", 1},
        {"missions played", [](PlayerArchiveInfo& i) { i.pMissionPlayAccCnt(2); }, "1,2,0,0,0,0,0,0,0", 1},
        {"mission seconds", [](PlayerArchiveInfo& i) { i.pMissionPlaySecAccCnt(3); }, "1,2,3,0,0,0,0,0,0", 0},
        {"missions won", [](PlayerArchiveInfo& i) { i.pMissionWinAccCnt(4); }, "1,2,3,4,0,0,0,0,0", 0},
        {"endless runs", [](PlayerArchiveInfo& i) { i.pEndlessPlayAccCnt(5); }, "1,2,3,4,5,0,0,0,0", 1},
        {"endless seconds", [](PlayerArchiveInfo& i) { i.pEndlessPlaySecAccCnt(6); }, "1,2,3,4,5,6,0,0,0", 0},
        {"sign-ins", [](PlayerArchiveInfo& i) { i.pDaySignAccCnt(7); }, "1,2,3,4,5,6,7,0,0", 0},
        {"tasks finished", [](PlayerArchiveInfo& i) { i.pFinishTaskAccCnt(8); }, "1,2,3,4,5,6,7,8,0", 0},
        {"purchases", [](PlayerArchiveInfo& i) { i.pPurchaseAccCnt(4294967295u); }, "1,2,3,4,5,6,7,8,4294967295", 0},
    };
    for (const Case& c : cases) {
        // Counting afresh for each case makes the one expected write and the 0 or 1 flushes belong
        // to this setter alone.
        env.store.Reset();
        c.set(info());
        EXPECT_EQ(ls.GetString("Key_OtherAccCnt"), c.text) << c.what;
        EXPECT_EQ(env.store.Writes("Key_OtherAccCnt"), 1) << c.what;
        EXPECT_EQ(env.store.flushes, c.flushes) << c.what;
    }
    // Without an owner a state only sets its fields.
    PlayerArchiveInfo loose;
    env.store.Reset();
    // Setters of both groups are tried, a counter and an endless value, and neither may reach the
    // installed store.
    loose.pEnterGameAccCnt(3);
    loose.pMap2UnLock(1);
    EXPECT_EQ(loose.mEnterGameAccCnt, 3u);
    EXPECT_TRUE(env.store.writes.empty());
}

TEST_F(CountersArchiveTest, EndlessValuesAreReadAndStoredWithoutAFlush) {
    uint32_t today = Now();
    // The text holds the ticket stamp, then three best scores, three unlock flags and three best
    // rounds, each in map order. A stamp of today keeps the daily top-up from replacing it during
    // the load.
    ls.SetString("Key_EndLess", std::to_string(today) + ",5320,0,0,1,0,0,3,0,0");
    env.Restart();
    EXPECT_EQ(info().mFreeSupplyTicketLastTime, today);
    EXPECT_EQ(info().mMap1BestScore, 5320u);
    EXPECT_EQ(info().mMap1UnLock, 1);
    EXPECT_EQ(info().mMap1BestRound, 3u);
    EXPECT_EQ(env.store.Writes("Key_EndLess"), 1);

    env.store.Reset();
    info().pFreeSupplyTicketLastTime(7);  // the stamp's setter stores nothing
    EXPECT_EQ(env.store.Writes("Key_EndLess"), 0);
    info().pMap3BestScore(900);
    info().pMap2UnLock(-1);
    info().pMap3BestRound(4);
    // The 7 set earlier without a write goes out here, because every endless setter that stores
    // writes the whole group. The unlock value is signed, so -1 is kept as it is.
    EXPECT_EQ(ls.GetString("Key_EndLess"), "7,5320,0,900,1,-1,0,3,0,4");
    EXPECT_EQ(env.store.Writes("Key_EndLess"), 3);
    EXPECT_EQ(env.store.flushes, 0);
    mgr().SaveEndlessData(true);
    EXPECT_EQ(env.store.flushes, 1);
}

TEST_F(CountersArchiveTest, TheTicketMaximumFollowsTheVipGrade) {
    struct Case {
        int32_t vip;
        const char* storedMax;  // none for no key
        uint32_t max;
        const char* storedAfter;
        int writes;
    };
    // Grades 2 and 3 give a maximum of 5, grade 4 gives 10, and the others tried here, 7 and -1
    // among them, give 3. The stored text only moves up: grade 4 turns "5" into "10", while grade
    // 1 has 3 in memory and leaves "5" stored. Without a key, grade 3 writes "5" but grade 0
    // writes nothing for its 3.
    const Case cases[] = {
        {4, "5", 10, "10", 1},   {1, "5", 3, "5", 0},   {2, "5", 5, "5", 0},  {3, nullptr, 5, "5", 1},
        {0, nullptr, 3, nullptr, 0}, {7, "10", 3, "10", 0}, {-1, "5", 3, "5", 0},
    };
    env.Restart();
    // The load flushes for other reasons too; taking that number as a base lets the cases below
    // check just the flush added by a changed maximum.
    const int loadFlushes = env.store.flushes;  // a new player's load without a change of the maximum
    for (const Case& c : cases) {
        // Clearing everything makes each case a new player. Tickets and a stamp left by the case
        // before would prevent the first top-up that the last check relies on.
        ls.DeleteAll();
        ls.SetInt("vip_grade", c.vip);
        if (c.storedMax) ls.SetString("Max_Endless_Cnt", c.storedMax);
        env.Restart();
        EXPECT_EQ(info().mMaxEndlessCnt, c.max) << c.vip;
        EXPECT_EQ(ls.HasKey("Max_Endless_Cnt"), c.storedAfter != nullptr) << c.vip;
        if (c.storedAfter) {
            EXPECT_EQ(ls.GetString("Max_Endless_Cnt"), c.storedAfter) << c.vip;
        }
        EXPECT_EQ(env.store.Writes("Max_Endless_Cnt"), c.writes) << c.vip;
        EXPECT_EQ(env.store.flushes, loadFlushes + c.writes) << c.vip;  // a change is flushed at once
        EXPECT_EQ(mgr().GetEndlessTicket(), c.max) << c.vip;            // a new player's first top-up
    }
    // The VIP logic answers once it is there.
    ls.DeleteAll();
    // No vip_grade key is stored now, so the maximum of 10 can only come from the grade 4 that
    // this hook returns.
    ArchiveHooks::Current().mGetCurrentVipLevel = [] { return 4; };
    env.Restart();
    EXPECT_EQ(info().mMaxEndlessCnt, 10u);
}

TEST_F(CountersArchiveTest, TicketsAreToppedUpOncePerDay) {
    env.Restart();
    EXPECT_EQ(mgr().GetEndlessTicket(), 3u);
    EXPECT_EQ(info().mFreeSupplyTicketLastTime, Now());
    EXPECT_EQ(ls.GetString("Key_EndLess"), std::to_string(Now()) + ",0,0,0,0,0,0,0,0,0");
    // Stored, not flushed: the next pause or quit writes it out.
    EXPECT_TRUE(env.store.unflushed.count("Key_EndLess"));
    EXPECT_TRUE(env.store.unflushed.count("Key_Item_List_Prop"));

    // Leaves 1 of the 3 tickets, which makes a later top-up visible.
    ASSERT_TRUE(mgr().UpdateEndlessTicket(-2, true));
    mgr().SaveEndlessData(true);
    env.At(2025, 3, 14, 23, 59, 59);
    env.Restart();
    EXPECT_EQ(mgr().GetEndlessTicket(), 1u);  // a second start on the same day
    // Only two seconds after the start before, but on another date: the top-up goes by the
    // calendar day and not by the time passed.
    env.At(2025, 3, 15, 0, 0, 1);
    env.Restart();
    EXPECT_EQ(mgr().GetEndlessTicket(), 3u);
    EXPECT_EQ(info().mFreeSupplyTicketLastTime, Now());
    // Brings the count to 4, one above the maximum of 3. The next day's top-up must not cut it,
    // yet still has to move the stamp on.
    ASSERT_TRUE(mgr().UpdateEndlessTicket(1, false));
    mgr().SaveEndlessData(true);
    env.At(2025, 3, 16);
    env.Restart();
    EXPECT_EQ(mgr().GetEndlessTicket(), 4u);  // more than the maximum is kept
    EXPECT_EQ(info().mFreeSupplyTicketLastTime, Now());
}

TEST_F(CountersArchiveTest, EndlessMapsUnlockWithTheirMissions) {
    // Of these three records only 41,0,3,0 unlocks its map. 21,1,0,0 and 61,1,0,0 differ from it
    // in their second and third numbers and leave maps 1 and 3 locked.
    ls.SetString("mission_list4", "21,1,0,0|41,0,3,0|61,1,0,0");
    ls.SetString("Key_EndLess", std::to_string(Now()) + ",0,0,0,0,0,0,0,0,0");
    env.Restart();
    EXPECT_EQ(info().mMap1UnLock, 0);
    EXPECT_EQ(info().mMap2UnLock, 1);
    EXPECT_EQ(info().mMap3UnLock, 0);
    EXPECT_EQ(ls.GetString("Key_EndLess"), std::to_string(Now()) + ",0,0,0,0,1,0,0,0,0");
    // Already unlocked: not written again.
    ls.Save();
    env.Restart();
    EXPECT_EQ(env.store.Writes("Key_EndLess"), 1);  // the load's own read-back only
}

TEST_F(CountersArchiveTest, TheAdGiftOfTheDay) {
    struct Case {
        const char* stored;  // none for no key
        int32_t gifts;
        float cd;
    };
    // The text is year, month, day, gifts left and cool-down. If any part of the date differs from
    // the clock's 14 March 2025, the day starts over with 15 gifts and 5 seconds. On the same date
    // the stored numbers count, and a missing one reads 0, so "2025,3,14" gives no gifts instead
    // of a new 15.
    const Case cases[] = {
        {nullptr, 15, 5.0f},          {"2025,3,13,3,1", 15, 5.0f},  {"2024,3,14,3,1", 15, 5.0f},
        {"2025,3,14,12", 12, 0.0f},   {"2025,3,14,2,9", 2, 9.0f},   {"2025,3,14", 0, 0.0f},
        {"2025,2,14,12,3", 15, 5.0f},
    };
    for (const Case& c : cases) {
        ls.DeleteAll();
        if (c.stored) ls.SetString("ad_gift_data", c.stored);
        env.Restart();
        EXPECT_EQ(info().mAdGiftCnt, c.gifts) << (c.stored ? c.stored : "none");
        EXPECT_EQ(info().mAdGiftCDSeconds, c.cd) << (c.stored ? c.stored : "none");
        EXPECT_EQ(info().mAdGiftDate.Date(), *KivoUtility::DateTime::FromParts(2025, 3, 14));
    }
    // The cool-down is stored rounded, halves to the even number; the date stays the load's, past midnight too.
    info().mAdGiftCnt = 11;
    for (auto [cd, text] : {std::pair{2.5f, "2025,3,14,11,2"}, std::pair{3.5f, "2025,3,14,11,4"}, std::pair{0.6f, "2025,3,14,11,1"}}) {
        info().mAdGiftCDSeconds = cd;
        env.At(2025, 3, 15, 0, 10);
        env.store.Reset();
        mgr().SaveAdGiftData(false);
        EXPECT_EQ(ls.GetString("ad_gift_data"), text);
        EXPECT_EQ(env.store.flushes, 0);
    }
    mgr().SaveAdGiftData(true);
    EXPECT_EQ(env.store.flushes, 1);
}

TEST_F(CountersArchiveTest, SignInByTheMonthAndDay) {
    struct Case {
        int32_t month, day;  // the start
        uint32_t days, month0;
        bool canSign;
    };
    // Signed in on the 14th of March, five days this month.
    const Case cases[] = {
        {3, 14, 5, 3, false}, {3, 15, 5, 3, true}, {4, 1, 0, 4, true}, {3, 1, 5, 3, true},
    };
    for (const Case& c : cases) {
        ls.DeleteAll();
        ls.SetUInt("keystore_last_signin_month", 3);
        ls.SetUInt("keystore_last_signin_day", 14);
        ls.SetUInt("keystore_signin_days", 5);
        // The clock has to be set before the restart, because the load works out the days and the
        // flag from it.
        env.At(2025, c.month, c.day);
        env.Restart();
        EXPECT_EQ(info().m_nSignInDays, c.days) << c.month << "-" << c.day;
        EXPECT_EQ(info().m_nLastSignInMonth, c.month0) << c.month << "-" << c.day;
        EXPECT_EQ(info().m_bCanSignFlag, c.canSign) << c.month << "-" << c.day;
        EXPECT_EQ(ls.GetUInt("keystore_last_signin_month"), 3u);  // the new month is in memory only
        EXPECT_EQ(IPlayerArchive::Current().GetSignInDays(), c.days);
    }
    // Never signed in.
    ls.DeleteAll();
    env.Restart();
    EXPECT_EQ(info().m_nSignInDays, 0u);
    EXPECT_TRUE(info().m_bCanSignFlag);
    info().m_nLastSignInDay = 14;
    // Set through the interface and saved through the manager: both work on the same state as
    // info().
    IPlayerArchive::Current().SetSignInDays(1);
    env.store.Reset();
    mgr().SaveSignInData(true);
    EXPECT_EQ(ls.GetUInt("keystore_signin_days"), 1u);
    EXPECT_EQ(ls.GetUInt("keystore_last_signin_day"), 14u);
    // The test never set the month; the 3 is that of the current date.
    EXPECT_EQ(ls.GetUInt("keystore_last_signin_month"), 3u);
    EXPECT_EQ(env.store.flushes, 1);
}

TEST_F(CountersArchiveTest, TheOnlineAwardTimerStartsOnceWithTheServersLeave) {
    // Loading before the hooks are set keeps asked limited to the calls made by
    // InitOnlineGiftNextTime().
    env.Restart();
    ArchiveHooks& hooks = ArchiveHooks::Current();
    std::vector<int32_t> asked;
    bool switchOn = false;
    std::optional<int32_t> interval;
    // Both hooks capture by reference, so changing switchOn or interval later changes their next
    // answer without installing them again.
    hooks.mGetSwitchBool = [&](int32_t type) {
        asked.push_back(type);
        return switchOn;
    };
    hooks.mOnlineAwardFirstInterval = [&] { return interval; };
    struct Case {
        bool switchOn;
        std::optional<int32_t> interval;
    };
    // Each case lacks one condition: the switch is off, no interval is known, or the interval is
    // 0. The step stays at -1, which lets a later call try again, as the one below does.
    for (Case c : {Case{false, 600}, Case{true, std::nullopt}, Case{true, 0}}) {
        switchOn = c.switchOn;
        interval = c.interval;
        engine::LogCapture log;
        env.store.Reset();
        mgr().InitOnlineGiftNextTime();
        EXPECT_EQ(info().mOnlineGiftStep, -1);
        EXPECT_TRUE(env.store.writes.empty());
        EXPECT_TRUE(log.Has("==Test===InitOnlineGiftNextTime() pOnlineGiftStep = -1"));
    }
    EXPECT_EQ(asked, (std::vector<int32_t>{9, 9, 9}));
    switchOn = true;
    interval = 600;
    env.store.Reset();
    mgr().InitOnlineGiftNextTime();
    EXPECT_EQ(info().mOnlineGiftStep, 0);
    // The first award is due 600 seconds from now. Step and time are two writes but share one
    // flush.
    EXPECT_EQ(info().mOnlineGiftNextTime, Now() + 600);
    EXPECT_EQ(ls.GetInt("Online_Gift_Step"), 0);
    EXPECT_EQ(ls.GetUInt("Online_Gift_Next_Time"), Now() + 600);
    EXPECT_EQ(env.store.flushes, 1);
    // Started already: nothing changes and nothing is logged.
    engine::LogCapture log;
    env.store.Reset();
    mgr().InitOnlineGiftNextTime();
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_TRUE(env.store.writes.empty());
}

TEST_F(CountersArchiveTest, GuideFlagsReachTheGuideAtLoad) {
    ls.SetBoolean("GUIDE_WEAPON_FINISH", true);
    ls.SetBoolean("GUIDE_CTRL_FINISH", true);
    ls.SetInt("GUIDE_BATTLE_FINISH", 2);  // only 1 is true
    std::optional<ArchiveHooks::GuideFlags> flags;
    // Has to be in place before the restart, as the flags are handed over during the load. The
    // optional stays empty if that never happens.
    ArchiveHooks::Current().mSetGuideFlags = [&](const ArchiveHooks::GuideFlags& f) { flags = f; };
    env.Restart();
    ASSERT_TRUE(flags);
    EXPECT_FALSE(flags->isSignAwardFinish);
    EXPECT_TRUE(flags->isWeaponFinish);
    EXPECT_FALSE(flags->isBattleFinish);
    EXPECT_TRUE(flags->isBattleCtrlFinish);
    EXPECT_FALSE(flags->isSkillAngryFinish);
    EXPECT_FALSE(flags->isSkillDefenceFinish);
}

TEST_F(CountersArchiveTest, FlagsAndSmallValuesReadBackAfterARestart) {
    env.Restart();
    PlayerArchiveInfo& i = info();
    i.m_IsFirstInGame = false;
    i.mIsInPetPageEver = 1;
    i.mIsInSkillPageEver = 1;
    i.mIsInEndlessPageEver = 0;
    i.m_VIPGrade = 2;
    i.m_IsNonePay = false;
    i.m_IsFirstGunProbation = true;
    i.mCtrlModeVal = 1;
    // No save call for this one follows: the setter stores the value itself.
    i.pWasGotoRating(true);
    mgr().SaveIsFirstInGame(false);
    mgr().SaveIsInPetPageEver(false);
    mgr().SaveIsInSkillPageEver(false);
    mgr().SaveIsInEndlessPageEver(false);
    mgr().SaveVIPGrade(false);
    mgr().SaveIsNonePay(false);
    mgr().SaveIsFirstGunProbation(false);
    mgr().SaveCtrlMode(false);
    mgr().SaveCurrGuideState(false);
    // The saves above passed false and are only pending; this flush puts them on disk together,
    // without which the crash would lose them.
    mgr().SaveIsGuideBattleFinish(true);
    env.At(2025, 3, 14, 18);
    mgr().UpdateLastCheckInTime();
    uint32_t checkIn = Now();
    EXPECT_EQ(i.m_LastCheckInTime, checkIn);
    mgr().SaveSignInData(true);

    env.Crash();
    // Fetched again after the crash, since i refers to the state from before it.
    PlayerArchiveInfo& again = info();
    EXPECT_FALSE(again.m_IsFirstInGame);
    EXPECT_EQ(again.mIsInPetPageEver, 1u);
    EXPECT_EQ(again.mIsInSkillPageEver, 1u);
    EXPECT_EQ(again.mIsInEndlessPageEver, 0u);
    EXPECT_EQ(again.m_VIPGrade, 2);
    // Follows from the stored grade 2, which the load has to read before it works out the maximum.
    EXPECT_EQ(again.mMaxEndlessCnt, 5u);
    EXPECT_FALSE(again.m_IsNonePay);
    EXPECT_TRUE(again.m_IsFirstGunProbation);
    EXPECT_EQ(again.mCtrlModeVal, 1);
    EXPECT_TRUE(again.mWasGotoRating);
    EXPECT_EQ(again.m_LastCheckInTime, checkIn);
    // The default of 9 tells a stored 0 from a missing key.
    EXPECT_EQ(ls.GetInt("curr_guide_state", 9), 0);
    EXPECT_TRUE(mgr().GetIsGuideBattleFinish());
    EXPECT_FALSE(mgr().GetIsGuideWeaponFinish());
}

}  // namespace

