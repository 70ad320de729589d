/*
 * Follows the player archive through whole loads and saves against a store that counts writes and
 * flushes. The first test starts from an empty store and checks both the new player's values and
 * what the load itself writes. The second plays across a change of date, dropping unflushed writes
 * before each reload, so only flushed data can come back. The last runs a table of savers and
 * setters and checks which keys each one writes and whether it flushes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ArchiveTestEnv.h"
#include "data/archive/LocalStorgeConst.h"
#include "foundation/ConvertHelper.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/TimeHelper.h"

namespace {

// The test's clock returns a fixed time until At() is called again, so a time stamped during the
// load can be compared for equality, with no tolerance.
uint32_t Now() { return KivoUtility::TimeHelper::GetTotalSecondsFromOrg(); }

TEST(ArchiveLoadFlowTest, AnEmptyStoreLoadsTheNewPlayerWithTheShippedTables) {
    // The flag picks the shipped tables over the small ones of the test data. The counts below,
    // such as 73 missions and 7 skills, therefore depend on the shipped content and have to follow
    // it when it changes.
    ArchiveTestEnv env(true);
    // Restart() clears the store's counts just before loading, so the writes and flushes examined
    // at the end belong to this load alone. It also has to come before info(), which dereferences
    // the manager.
    PlayerArchiveMgr& mgr = env.Restart();
    PlayerArchiveInfo& info = env.info();
    EXPECT_EQ(mgr.GetCoin(), 20000u);
    EXPECT_EQ(mgr.GetDiamond(), 0u);
    EXPECT_EQ(mgr.GetEnergy(), 100u);
    EXPECT_TRUE(mgr.IsOwnItem(20001));
    EXPECT_FALSE(info.GetItemArchiveDict(EItemType::Gun));
    EXPECT_EQ(info.mCurGunId, 0u);
    EXPECT_EQ(info.mCurPetId, 0u);
    EXPECT_EQ(info.mMaxEndlessCnt, 3u);
    EXPECT_EQ(mgr.GetEndlessTicket(), 3u);
    EXPECT_EQ(info.mFreeSupplyTicketLastTime, Now());
    EXPECT_EQ(info.mLvSPetRemainCnt, 3u);
    EXPECT_EQ(info.mOnlineGiftStep, -1);
    EXPECT_EQ(info.mIsInEndlessPageEver, 1u);
    EXPECT_TRUE(info.m_IsFirstInGame && info.m_IsNonePay && info.m_IsOpenMusic && info.m_IsOpenSound && info.m_IsOpenVibrate);
    EXPECT_EQ(info.mAdGiftCnt, 15);
    EXPECT_EQ(info.mAdGiftCDSeconds, 5.0f);
    EXPECT_TRUE(info.m_bCanSignFlag);
    EXPECT_EQ(info.m_nSignInDays, 0u);
    for (uint32_t counter : {info.mEnterGameAccCnt, info.mMissionPlayAccCnt, info.mMissionPlaySecAccCnt, info.mMissionWinAccCnt,
                             info.mEndlessPlayAccCnt, info.mEndlessPlaySecAccCnt, info.mDaySignAccCnt, info.mFinishTaskAccCnt,
                             info.mPurchaseAccCnt})
        EXPECT_EQ(counter, 0u);
    EXPECT_EQ(info.mMap1UnLock + info.mMap2UnLock + info.mMap3UnLock, 0);

    EXPECT_EQ(info.mMissionArchiveDict.Count(), 73u);
    // Only mission 1 starts open, with a lock value of 0; the others hold 1. That makes mission 1
    // the nearest one as well.
    for (const auto& [id, record] : info.mMissionArchiveDict) EXPECT_EQ(record->mIsLock, id == 1 ? 0u : 1u) << id;
    EXPECT_EQ(mgr.GetNearestMissionId(), 1u);
    EXPECT_EQ(info.mSkillArchiveDict.Count(), 7u);
    // Skills have a record from the start, before anything is learned; level 0 is what marks them
    // as not learned.
    for (const auto& [id, record] : info.mSkillArchiveDict) EXPECT_EQ(record->mLvl, 0u) << id;
    EXPECT_EQ(mgr.GetTaskArchiveList().size(), 4u);
    EXPECT_EQ(info.GetAchievementArchiveList().size(), env.items.pAchievementCfgCollector().GetAllList().size());
    EXPECT_TRUE(mgr.GetActivitiesArchiveList().empty());

    // What the load itself writes: the rating flag (always flushed), the day's draw and the accepted
    // achievements (each flushed), then the ticket top-up (stored for the next flush).
    std::set<std::string> written;
    // Only the keys matter here, not how often each was written, so they are gathered into a set
    // that can be compared as a whole.
    for (const auto& [key, count] : env.store.writes) written.insert(key);
    std::set<std::string> expected{"WasGotoRating", "keystore_last_acceptTask_month", "keystore_last_acceptTask_day",
                                   "task_list", "Key_EndLess"};
    // Items and achievements are stored under one key per type, the type's name being the suffix,
    // as in Key_Item_List_Coin. Building the keys from the loaded records keeps the expectation in
    // step with the tables.
    for (const auto& [type, records] : info.mItemArchiveDict)
        expected.insert("Key_Item_List_" + KivoUtility::ConvertHelper::EnumToString(type));
    for (const auto& [type, records] : info.mAchievementArchiveDict)
        expected.insert("Key_Achievement_List_" + KivoUtility::ConvertHelper::EnumToString(type));
    // Comparing whole sets also catches a key that the load should not have written, not just a
    // missing one.
    EXPECT_EQ(written, expected);
    EXPECT_EQ(env.store.flushes, 3);
    // These keys were written with no flush after them, so a crash at this moment would lose them.
    // Moving a flush or a write within the load changes this set even when the flush count stays
    // at 3.
    EXPECT_EQ(env.store.unflushed, (std::set<std::string>{"Key_EndLess", "Key_Item_List_Coin", "Key_Item_List_Diamond",
                                                          "Key_Item_List_Energy", "Key_Item_List_Character",
                                                          "Key_Item_List_Prop"}));
}

TEST(ArchiveLoadFlowTest, TwoDaysWithARestartBetween) {
    ArchiveTestEnv env;
    SimpleLSManager& ls = SimpleLSManager::instance();
    env.At(2025, 3, 14, 10);
    // A pointer, because each Crash() below destroys the manager and builds another. It has to be
    // assigned again every time, or it would point at the destroyed one.
    PlayerArchiveMgr* mgr = &env.Restart();
    // Ids are copied out as plain numbers so that they can still be used after the manager that
    // drew the tasks is gone.
    std::vector<uint32_t> day1Tasks;
    for (const auto& task : mgr->GetTaskArchiveList()) day1Tasks.push_back(task->mId);
    // The first day's play: the boot page, a ticket, an ad gift, a sign-in, some task progress.
    env.info().pEnterGameAccCnt(env.info().mEnterGameAccCnt + 1);
    // Spends one of the three tickets and flushes. It is an ASSERT because the count of 2 after
    // the reload means nothing if the ticket was not taken.
    ASSERT_TRUE(mgr->UpdateEndlessTicket(-1, true));
    env.info().mAdGiftCnt = 14;
    // The fraction does not survive saving: 30.4 comes back as 30.0 below.
    env.info().mAdGiftCDSeconds = 30.4f;
    mgr->SaveAdGiftData(true);
    env.info().m_nSignInDays = 1;
    // Matches the day the clock shows, so the reload later on the 14th finds the sign-in already
    // made and refuses another, while the one on the 15th allows it.
    env.info().m_nLastSignInDay = 14;
    mgr->SaveSignInData(true);
    // Serves as a marker too: a fresh draw starts its tasks at 0, so finding 1 after the reload
    // shows that the same tasks were kept.
    mgr->GetTaskArchive(day1Tasks[1])->mNumProgress = 1;
    mgr->SaveTaskData(true);

    env.At(2025, 3, 14, 22);
    // Everything not flushed is lost here, so the values checked next prove that the saves above
    // reached the store. The same-day load must neither top up the ticket nor renew the ad gifts.
    mgr = &env.Crash();
    EXPECT_EQ(env.info().mEnterGameAccCnt, 1u);
    EXPECT_EQ(mgr->GetEndlessTicket(), 2u);
    EXPECT_EQ(env.info().mAdGiftCnt, 14);
    EXPECT_EQ(env.info().mAdGiftCDSeconds, 30.0f);
    EXPECT_FALSE(env.info().m_bCanSignFlag);
    EXPECT_EQ(mgr->GetTaskArchive(day1Tasks[1])->mNumProgress, 1u);
    // The counts were cleared by the reload, so this looks at that load only.
    EXPECT_EQ(env.store.Writes("task_list"), 0);  // no second draw

    // No save call is needed before the next crash, because this setter flushes by itself.
    env.info().pEnterGameAccCnt(env.info().mEnterGameAccCnt + 1);
    // The clock has to move before the reload, since the load is what compares dates. It is now 22
    // hours after the first load, so the renewals below cannot depend on a full 24 hours having
    // passed.
    env.At(2025, 3, 15, 8);
    mgr = &env.Crash();
    EXPECT_EQ(env.info().mEnterGameAccCnt, 2u);
    EXPECT_EQ(mgr->GetEndlessTicket(), 3u);
    EXPECT_EQ(env.info().mFreeSupplyTicketLastTime, Now());
    EXPECT_EQ(env.info().mAdGiftCnt, 15);
    EXPECT_EQ(env.info().mAdGiftCDSeconds, 5.0f);
    EXPECT_TRUE(env.info().m_bCanSignFlag);
    // The new day reopens signing in but keeps the number of days signed so far.
    EXPECT_EQ(env.info().m_nSignInDays, 1u);
    EXPECT_EQ(env.info().m_nLastAcceptTask_Day, 15u);
    EXPECT_EQ(mgr->GetTaskArchiveList().size(), 4u);
    for (const auto& task : mgr->GetTaskArchiveList()) EXPECT_EQ(task->mNumProgress, 0u);
    // Read from the store instead of the manager, to show that the new draw's date was written and
    // is not just held in memory.
    EXPECT_EQ(ls.GetUInt("keystore_last_acceptTask_day"), 15u);
}

TEST(ArchiveLoadFlowTest, EverySaverWritesItsKeysAndFlushesByItsRule) {
    ArchiveTestEnv env;
    env.Restart();
    // WhenAsked flushes only if the caller passes true, Always flushes whatever is passed, and
    // Never leaves the write for some later flush.
    enum class Flush { WhenAsked, Always, Never };
    using Saver = std::function<void(PlayerArchiveMgr&, bool)>;
    struct Case {
        const char* name;
        Saver save;
        // Keys that must be written, not a full list: SaveItemData names two item types here, and
        // writes under further keys do not fail the case.
        std::vector<std::string> keys;
        Flush flush;
    };
    // Looks the record up at each call, so the setter cases below need not hold a reference to it.
    auto info = [&]() -> PlayerArchiveInfo& { return env.info(); };
    // The rule belongs to the method and not to the key. Key_OtherAccCnt is flushed on request by
    // SaveOtherAccCntData, at once by pMissionPlayAccCnt and not at all by pMissionPlaySecAccCnt.
    // The setters take no flag, so their lambdas ignore it and both runs must behave alike.
    const std::vector<Case> cases = {
        {"SaveItemData", [](PlayerArchiveMgr& m, bool s) { m.SaveItemData(s); }, {"Key_Item_List_Coin", "Key_Item_List_Prop"}, Flush::WhenAsked},
        {"SaveOtherAccCntData", [](PlayerArchiveMgr& m, bool s) { m.SaveOtherAccCntData(s); }, {"Key_OtherAccCnt"}, Flush::WhenAsked},
        {"SaveEndlessData", [](PlayerArchiveMgr& m, bool s) { m.SaveEndlessData(s); }, {"Key_EndLess"}, Flush::WhenAsked},
        {"SaveIsFirstInGame", [](PlayerArchiveMgr& m, bool s) { m.SaveIsFirstInGame(s); }, {"is_first_in_game"}, Flush::WhenAsked},
        {"SaveIsInEndlessPageEver", [](PlayerArchiveMgr& m, bool s) { m.SaveIsInEndlessPageEver(s); }, {"IsInEndlessPageEver"}, Flush::WhenAsked},
        {"SaveIsInPetPageEver", [](PlayerArchiveMgr& m, bool s) { m.SaveIsInPetPageEver(s); }, {"IsInPetPageEver"}, Flush::WhenAsked},
        {"SaveIsInSkillPageEver", [](PlayerArchiveMgr& m, bool s) { m.SaveIsInSkillPageEver(s); }, {"IsInSkillPageEver"}, Flush::WhenAsked},
        {"SaveIsNonePay", [](PlayerArchiveMgr& m, bool s) { m.SaveIsNonePay(s); }, {"is_none_pay"}, Flush::WhenAsked},
        {"SaveVIPGrade", [](PlayerArchiveMgr& m, bool s) { m.SaveVIPGrade(s); }, {"vip_grade"}, Flush::WhenAsked},
        {"SaveIsFirstGunProbation", [](PlayerArchiveMgr& m, bool s) { m.SaveIsFirstGunProbation(s); }, {"is_first_probation"}, Flush::WhenAsked},
        {"SaveAdGiftData", [](PlayerArchiveMgr& m, bool s) { m.SaveAdGiftData(s); }, {"ad_gift_data"}, Flush::WhenAsked},
        {"SaveCurrGuideState", [](PlayerArchiveMgr& m, bool s) { m.SaveCurrGuideState(s); }, {"curr_guide_state"}, Flush::WhenAsked},
        {"SaveCtrlMode", [](PlayerArchiveMgr& m, bool s) { m.SaveCtrlMode(s); }, {"CtrlModeVal"}, Flush::WhenAsked},
        {"SaveSignInData", [](PlayerArchiveMgr& m, bool s) { m.SaveSignInData(s); },
         {"keystore_last_signin_month", "keystore_last_signin_day", "keystore_signin_days"}, Flush::WhenAsked},
        {"SaveTaskData", [](PlayerArchiveMgr& m, bool s) { m.SaveTaskData(s); },
         {"keystore_last_acceptTask_month", "keystore_last_acceptTask_day", "task_list"}, Flush::WhenAsked},
        {"SaveAchievementData", [](PlayerArchiveMgr& m, bool s) { m.SaveAchievementData(s); },
         {"Key_Achievement_List_StarCnt", "Key_Achievement_List_WinCnt"}, Flush::WhenAsked},
        {"SaveActivitiesData", [](PlayerArchiveMgr& m, bool s) { m.SaveActivitiesData(s); }, {"activities_list"}, Flush::WhenAsked},
        {"SaveMissionData", [](PlayerArchiveMgr& m, bool s) { m.SaveMissionData(s); },
         {"mission_list1", "mission_list2", "mission_list3", "mission_list4"}, Flush::WhenAsked},
        {"SaveSkillData", [](PlayerArchiveMgr& m, bool s) { m.SaveSkillData(s); }, {"skill_list"}, Flush::WhenAsked},
        {"SaveRaceModeTipsData", [](PlayerArchiveMgr& m, bool s) { m.SaveRaceModeTipsData(s); }, {"race_mode_tips"}, Flush::WhenAsked},
        {"UpdateItem", [](PlayerArchiveMgr& m, bool s) { m.UpdateItem(10001, 1, s); }, {"Key_Item_List_Coin"}, Flush::WhenAsked},
        {"UpdateCoin", [](PlayerArchiveMgr& m, bool s) { m.UpdateCoin(1, s); }, {"Key_Item_List_Coin"}, Flush::WhenAsked},
        {"SaveIsGuideSignAward", [](PlayerArchiveMgr& m, bool s) { m.SaveIsGuideSignAward(s); }, {"GUIDE_SIGNAWARD_FINISH"}, Flush::Always},
        {"SaveIsGuideWeaponFinish", [](PlayerArchiveMgr& m, bool s) { m.SaveIsGuideWeaponFinish(s); }, {"GUIDE_WEAPON_FINISH"}, Flush::Always},
        {"SaveIsGuideBattleFinish", [](PlayerArchiveMgr& m, bool s) { m.SaveIsGuideBattleFinish(s); }, {"GUIDE_BATTLE_FINISH"}, Flush::Always},
        {"SaveIsGuideCtrlFinish", [](PlayerArchiveMgr& m, bool s) { m.SaveIsGuideCtrlFinish(s); }, {"GUIDE_CTRL_FINISH"}, Flush::Always},
        {"SaveIsGuideSkillAngryFinish", [](PlayerArchiveMgr& m, bool s) { m.SaveIsGuideSkillAngryFinish(s); },
         {"GUIDE_SKILL_ANGRY_FINISH"}, Flush::Always},
        {"SaveIsGuideSkillDefenceFinish", [](PlayerArchiveMgr& m, bool s) { m.SaveIsGuideSkillDefenceFinish(s); },
         {"GUIDE_SKILL_DEFENCE_FINISH"}, Flush::Always},
        {"pEnterGameAccCnt", [&](PlayerArchiveMgr&, bool) { info().pEnterGameAccCnt(1); }, {"Key_OtherAccCnt"}, Flush::Always},
        {"pMissionPlayAccCnt", [&](PlayerArchiveMgr&, bool) { info().pMissionPlayAccCnt(1); }, {"Key_OtherAccCnt"}, Flush::Always},
        {"pEndlessPlayAccCnt", [&](PlayerArchiveMgr&, bool) { info().pEndlessPlayAccCnt(1); }, {"Key_OtherAccCnt"}, Flush::Always},
        {"pWasGotoRating", [&](PlayerArchiveMgr&, bool) { info().pWasGotoRating(true); }, {"WasGotoRating"}, Flush::Always},
        {"UpdateLastCheckInTime", [](PlayerArchiveMgr& m, bool) { m.UpdateLastCheckInTime(); }, {"CheckIn_LastEnterGameTime"}, Flush::Never},
        {"pMissionPlaySecAccCnt", [&](PlayerArchiveMgr&, bool) { info().pMissionPlaySecAccCnt(1); }, {"Key_OtherAccCnt"}, Flush::Never},
        {"pPurchaseAccCnt", [&](PlayerArchiveMgr&, bool) { info().pPurchaseAccCnt(1); }, {"Key_OtherAccCnt"}, Flush::Never},
        {"pMap1BestScore", [&](PlayerArchiveMgr&, bool) { info().pMap1BestScore(1); }, {"Key_EndLess"}, Flush::Never},
        {"pMap2UnLock", [&](PlayerArchiveMgr&, bool) { info().pMap2UnLock(1); }, {"Key_EndLess"}, Flush::Never},
        {"pMap3BestRound", [&](PlayerArchiveMgr&, bool) { info().pMap3BestRound(1); }, {"Key_EndLess"}, Flush::Never},
        {"SaveEnterGameCount", [](PlayerArchiveMgr&, bool) { LocalStorgeConst::SaveEnterGameCount(1); }, {"ENTER_GAME_COUNT"}, Flush::Never},
    };
    for (const Case& c : cases) {
        // Both runs use the same manager, so a setter receives the same value twice and must write
        // it both times. One that skipped unchanged values would fail on the second run.
        for (bool flag : {false, true}) {
            // Without this, writes and flushes of the previous run would count towards this one.
            env.store.Reset();
            c.save(*env.mgr, flag);
            for (const std::string& key : c.keys) EXPECT_GE(env.store.Writes(key), 1) << c.name << " " << key;
            // The conditional binds last, so the whole condition chooses between 1 and 0. A saver
            // with several keys still flushes once: SaveSignInData with the flag writes three keys
            // and expects 1.
            int expected = c.flush == Flush::Always || (c.flush == Flush::WhenAsked && flag) ? 1 : 0;
            EXPECT_EQ(env.store.flushes, expected) << c.name << (flag ? " with" : " without") << " the flag";
        }
    }
}

}  // namespace
