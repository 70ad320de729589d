/*
 * Checks how missions, skills and race mode tips get from stored text into the player's archive
 * and back again. Tests seed the local store, call env.Restart() to load it, change records
 * through the manager, then save and compare the exact text. Seeds and hooks must be in place
 * before the restart, because the load is what reads them. env.Crash() follows a flushing save
 * where a test needs to show that values come back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveTestEnv.h"
#include "data/config/MissionCfg.h"
#include "foundation/SimpleLSManager.h"

namespace {

class MissionSkillArchiveTest : public ::testing::Test {
protected:
    // Reads env.mgr at each call, so tests follow whatever manager the environment holds after a
    // Restart or Crash.
    PlayerArchiveMgr& mgr() { return *env.mgr; }
    std::shared_ptr<MissionArchiveInfo> Mission(uint32_t id) { return mgr().GetMissionArchive(id); }

    SimpleLSManager& ls = SimpleLSManager::instance();
    ArchiveTestEnv env;
};

TEST_F(MissionSkillArchiveTest, ANewPlayerHasMissionOneUnlockedAndEverySkillAtZero) {
    env.Restart();
    std::vector<uint32_t> ids, locked;
    for (const auto& [id, record] : env.info().mMissionArchiveDict) {
        ids.push_back(id);
        if (record->mIsLock) locked.push_back(id);
        EXPECT_EQ(record->mStarCnt, 0u);
        EXPECT_EQ(record->mFinishBestTime, 0.0f);
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{1, 2, 3, 21, 41, 61, 1000, 1001, 1002}));
    EXPECT_EQ(locked, (std::vector<uint32_t>{2, 3, 21, 41, 61, 1000, 1001, 1002}));
    EXPECT_EQ(Mission(3)->mChapterId, 2u);
    EXPECT_EQ(Mission(1000)->mChapterId, 0u);
    EXPECT_EQ(mgr().GetNearestMissionId(), 1u);
    for (uint32_t skill : {11001u, 11002u}) {
        ASSERT_TRUE(mgr().GetSkillArchive(skill));
        EXPECT_EQ(mgr().GetSkillArchive(skill)->mLvl, 0u);
    }
    EXPECT_EQ(env.info().mRaceModeTips.Count(), 0u);
    // The mission table's lock flags follow the archive.
    mgr().UnlockAllMissionMap();
    EXPECT_FALSE(env.items.GetItemInfo(3)->missionCfg->mIsLock);
}

TEST_F(MissionSkillArchiveTest, NearestMissionAndStarTotal) {
    env.Restart();
    // Mission 1 is the single one a new player has open, so locking it leaves nothing to choose
    // and the answer is 0.
    Mission(1)->mIsLock = 1;
    EXPECT_EQ(mgr().GetNearestMissionId(), 0u);
    Mission(1001)->mIsLock = 0;  // an endless map never counts
    EXPECT_EQ(mgr().GetNearestMissionId(), 0u);
    Mission(21)->mIsLock = 0;
    Mission(2)->mIsLock = 0;
    // 21 is the answer although 2 was unlocked after it, so the order of unlocking doesn't matter.
    EXPECT_EQ(mgr().GetNearestMissionId(), 21u);
    Mission(2)->mStarCnt = 3;
    Mission(1000)->mStarCnt = 2;
    // 3 stars from mission 2 and 2 from endless map 1000 give 5: endless maps count here, unlike
    // in the nearest mission.
    EXPECT_EQ(mgr().GetGotAllStarCnt(), 5u);
    EXPECT_EQ(IPlayerArchive::Current().GetGotAllStarCnt(), 5u);
}

TEST_F(MissionSkillArchiveTest, MissionListsPerChapterUpToTheHighestSurviveARestart) {
    env.Restart();
    Mission(2)->mIsLock = 0;
    Mission(2)->mStarCnt = 2;
    Mission(21)->mStarCnt = 3;
    Mission(21)->mFinishBestTime = 95.5f;
    Mission(1000)->mStarCnt = 1;
    mgr().SaveMissionData(true);
    // A record is id, lock flag, stars and best time, with "|" between records. Mission 2 was
    // unlocked with 2 stars and no time, hence "2,0,2,0".
    EXPECT_EQ(ls.GetString("mission_list1"), "1,0,0,0|2,0,2,0");
    EXPECT_EQ(ls.GetString("mission_list2"), "3,1,0,0");
    EXPECT_EQ(ls.GetString("mission_list3"), "");  // a chapter without missions
    EXPECT_EQ(ls.GetString("mission_list4"), "21,1,3,95.5|41,1,0,0|61,1,0,0");
    // Chapter 4 is the highest with missions, so the keys end there; chapter 3 lies below it and
    // is still written, though empty.
    EXPECT_FALSE(ls.HasKey("mission_list5"));
    EXPECT_FALSE(ls.HasKey("mission_list0"));  // the endless maps' chapter is never stored

    env.Crash();
    EXPECT_EQ(Mission(2)->mIsLock, 0u);
    EXPECT_EQ(Mission(2)->mStarCnt, 2u);
    EXPECT_EQ(Mission(21)->mStarCnt, 3u);
    EXPECT_EQ(Mission(21)->mFinishBestTime, 95.5f);
    EXPECT_EQ(Mission(1000)->mStarCnt, 0u);  // endless maps start locked and empty at every load
}

TEST_F(MissionSkillArchiveTest, StoredMissionRecordsTakeTheirKeysChapter) {
    // The table puts mission 3 in chapter 2, but its text sits under chapter 4's key. 99 has no
    // row in the table, and "bad" lacks the fields of a record.
    ls.SetString("mission_list4", "3,0,2,0|99,0,1,0|bad");
    ls.SetString("mission_list2", "");
    env.Restart();
    EXPECT_EQ(Mission(3)->mChapterId, 4u);
    EXPECT_EQ(Mission(3)->mStarCnt, 2u);
    // A record the table no longer has stays and is written back in its chapter.
    ASSERT_TRUE(Mission(99));
    mgr().SaveMissionData(false);
    // Mission 3 was the only one in chapter 2, so that list stays empty once the record has moved
    // to chapter 4.
    EXPECT_EQ(ls.GetString("mission_list2"), "");
    // Records go out in id order, and 21, 41 and 61, which the stored text lacked, join as locked
    // new-player records.
    EXPECT_EQ(ls.GetString("mission_list4"), "3,0,2,0|21,1,0,0|41,1,0,0|61,1,0,0|99,0,1,0");
}

TEST_F(MissionSkillArchiveTest, UnlockingEveryMission) {
    struct Case {
        const char* what;
        int32_t vip;
        uint32_t tickets;  // held before
        uint32_t ticketsAfter;
    };
    // Grades 3 and 4 are expected to fill a started ticket stock to its maximum, 1 to 5 and 9 to
    // 10. A stock of 0 stays 0, and grade 1 keeps its 1 of 3.
    const Case cases[] = {
        {"VIP 3 with 1 of 5", 3, 1, 5},
        {"VIP 3 with none", 3, 0, 0},
        {"VIP 4 with 9 of 10", 4, 9, 10},
        {"VIP 1 with 1 of 3", 1, 1, 1},
        {"VIP 2 with 5 of 5", 2, 5, 5},
    };
    for (const Case& c : cases) {
        // Wiping the store gives each case a new player; the grade goes in before the restart
        // because the load reads it.
        ls.DeleteAll();
        ls.SetInt("vip_grade", c.vip);
        env.Restart();
        // Starting from 0 makes the later 1 the work of the unlock.
        env.mgr->pPlayerArchiveInfo()->pMap1UnLock(0);
        std::shared_ptr<ItemArchiveInfo> tickets = mgr().GetItemArchiveInfo(50002);
        // Set after the restart, since the load itself tops up the day's tickets and would hide
        // the count under test.
        tickets->mCount = c.tickets;
        // Counting starts again here, so the one flush expected below belongs to the unlock and
        // not to the load.
        env.store.Reset();
        mgr().UnlockAllMissionMap();
        for (const auto& [id, record] : env.info().mMissionArchiveDict) EXPECT_EQ(record->mIsLock, 0u) << c.what << " " << id;
        EXPECT_EQ(env.info().mMap1UnLock, 1) << c.what;
        EXPECT_EQ(env.info().mMap2UnLock, 1) << c.what;
        EXPECT_EQ(env.info().mMap3UnLock, 1) << c.what;
        EXPECT_EQ(env.info().mIsInEndlessPageEver, 0u) << c.what;
        // The default 9 tells a missing key from a stored 0.
        EXPECT_EQ(ls.GetUInt("IsInEndlessPageEver", 9), 0u) << c.what;
        EXPECT_EQ(mgr().GetEndlessTicket(), c.ticketsAfter) << c.what;
        EXPECT_EQ(env.store.flushes, 1) << c.what;
        EXPECT_EQ(ls.GetString("mission_list2"), "3,0,0,0") << c.what;
    }

    // With everything unlocked already: the lists are written without a flush, nothing else changes.
    env.info().mIsInEndlessPageEver = 1;
    // Both fields now hold the opposite of what an unlock writes, so a second run that touched
    // them would show in the last two checks.
    env.info().mMap2UnLock = 0;
    env.store.Reset();
    mgr().UnlockAllMissionMap();
    EXPECT_EQ(env.store.flushes, 0);
    EXPECT_EQ(env.store.Writes("mission_list1"), 1);
    EXPECT_EQ(env.store.Writes("Key_EndLess"), 0);
    EXPECT_EQ(env.info().mMap2UnLock, 0);
    EXPECT_EQ(env.info().mIsInEndlessPageEver, 1u);
}

TEST_F(MissionSkillArchiveTest, OwningTheMapPackUnlocksEverythingAtLoad) {
    // The stored gift record alone makes the player an owner of pack 10019, without any purchase
    // hook.
    ls.SetString("Key_Item_List_GoodsGift", "10019,1,1");
    env.Restart();
    // 61 is the highest mission outside the endless maps, so reaching it shows that the unlock ran
    // during the load.
    EXPECT_EQ(mgr().GetNearestMissionId(), 61u);
    EXPECT_EQ(env.info().mMap3UnLock, 1);
    EXPECT_FALSE(env.items.GetItemInfo(61)->missionCfg->mIsLock);
    // The gift logic answers once it is there.
    ls.DeleteAll();
    std::vector<uint32_t> asked;
    // The gift list has just been deleted, so an unlock can now come only from this hook's answer.
    // The ids are collected to show that the load asks once, and for 10019 alone.
    ArchiveHooks::Current().mIsEverBuy = [&](uint32_t pack) {
        asked.push_back(pack);
        return true;
    };
    env.Restart();
    EXPECT_EQ(asked, (std::vector<uint32_t>{10019}));
    EXPECT_EQ(mgr().GetNearestMissionId(), 61u);
}

TEST_F(MissionSkillArchiveTest, SkillsReadOverTheirNewPlayerRecords) {
    // 11002 is absent and keeps the new player's level 0, "junk" has no level and is dropped, and
    // 11009 gets a record from the text itself.
    ls.SetString("skill_list", "11001,2|junk|11009,4");
    env.Restart();
    EXPECT_EQ(mgr().GetSkillArchive(11001)->mLvl, 2u);
    EXPECT_EQ(mgr().GetSkillArchive(11002)->mLvl, 0u);
    EXPECT_EQ(mgr().GetSkillArchive(11009)->mLvl, 4u);
    mgr().GetSkillArchive(11002)->mLvl = 3;
    env.store.Reset();
    mgr().SaveSkillData(false);
    EXPECT_EQ(ls.GetString("skill_list"), "11001,2|11002,3|11009,4");
    EXPECT_EQ(env.store.flushes, 0);

    // A record only for a registered id without one.
    EXPECT_FALSE(mgr().UnlockOneSkill(11001));
    EXPECT_FALSE(mgr().UnlockOneSkill(77777));
    // With the records gone, 11001 passes the test it failed above. Its new record starts at level
    // 1, not at the new player's 0.
    env.info().mSkillArchiveDict.Clear();
    EXPECT_TRUE(mgr().UnlockOneSkill(11001));
    EXPECT_EQ(mgr().GetSkillArchive(11001)->mLvl, 1u);
    mgr().SaveSkillData(true);
    EXPECT_EQ(ls.GetString("skill_list"), "11001,1");
    EXPECT_EQ(env.store.flushes, 1);
}

TEST_F(MissionSkillArchiveTest, ARaceModeTipShownOnceStaysShownAfterARestart) {
    // "JingSuSai" names no mode and is dropped, while JingSuSaiMode appears twice, so four entries
    // leave two tips.
    ls.SetString("race_mode_tips", "JingSuSaiMode,0|JingSuSai,1|TaoTaiSaiMode,1|JingSuSaiMode,1");
    env.Restart();
    auto& tips = env.info().mRaceModeTips;
    EXPECT_EQ(tips.Count(), 2u);
    EXPECT_EQ(tips.Find(ERaceMode::JingSuSaiMode), 1u);  // the later entry replaces the earlier
    tips.Set(ERaceMode::XianShiSaiMode, 1);
    mgr().SaveRaceModeTipsData(true);
    EXPECT_EQ(ls.GetString("race_mode_tips"), "JingSuSaiMode,1|TaoTaiSaiMode,1|XianShiSaiMode,1");
    env.Crash();
    EXPECT_EQ(env.info().mRaceModeTips.Find(ERaceMode::XianShiSaiMode), 1u);
}

}  // namespace
