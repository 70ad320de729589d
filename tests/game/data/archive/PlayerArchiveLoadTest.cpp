/*
 * Checks what a load makes of the local store: a new player from an empty one, stored scalars and
 * item lists otherwise, and replacements for a current character or gun that can't be used. Tests
 * put keys and hooks in place, call env.Restart(), then read the state through env.info() and the
 * manager. Where a value must outlast the process, they save with a flush and reload with
 * env.Crash(). The last tests cover a manager without a state, the user name buffer and the play
 * counters, which need no load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArchiveTestEnv.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/IPlayerArchive.h"
#include "data/archive/LocalStorgeConst.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "foundation/SimpleLSManager.h"
#include "foundation/TimeHelper.h"

namespace {

using K = LocalStorgeConst;

// Ids come in the map's own iteration order, so tests can check the order in which records were
// filed. A null map gives an empty list, just as a map without records does.
std::vector<uint32_t> Ids(const std::shared_ptr<ItemArchiveMap>& records) {
    std::vector<uint32_t> ids;
    if (records)
        for (const auto& [id, record] : *records) ids.push_back(id);
    return ids;
}

class PlayerArchiveLoadTest : public ::testing::Test {
protected:
    SimpleLSManager& ls = SimpleLSManager::instance();
    ArchiveTestEnv env;
};

TEST_F(PlayerArchiveLoadTest, AnEmptyStoreGivesTheNewPlayer) {
    std::vector<std::string> audio;
    // The hooks are set before the restart because the load itself reports both audio switches,
    // music first.
    ArchiveHooks::Current().mSetMusicOn = [&](bool on) { audio.push_back(on ? "music on" : "music off"); };
    ArchiveHooks::Current().mSetSoundOn = [&](bool on) { audio.push_back(on ? "sound on" : "sound off"); };
    PlayerArchiveMgr& mgr = env.Restart();
    PlayerArchiveInfo& info = env.info();

    EXPECT_EQ(mgr.GetCoin(), 20000u);
    EXPECT_EQ(mgr.GetCoinAcc(), 20000u);
    EXPECT_EQ(mgr.GetDiamond(), 0u);
    // A balance of 0 still has a record behind it, and that is enough to count as once owned.
    EXPECT_TRUE(mgr.IsOnceOwnedItem(PlayerArchiveMgr::DIAMOND_ITEM_ID));
    EXPECT_EQ(mgr.GetEnergy(), 100u);
    ASSERT_TRUE(mgr.GetItemArchiveInfo(20001));
    EXPECT_EQ(mgr.GetItemArchiveInfo(20001)->mCharacterLevel, 1u);
    EXPECT_EQ(mgr.GetItemArchiveInfo(20001)->mCount, 1u);
    // The starting character has a count of 1 but nothing accumulated, while the starting props
    // below have 10 in both.
    EXPECT_EQ(mgr.GetItemArchiveInfo(20001)->mAccCount, 0u);
    for (uint32_t prop : {50005u, 50006u, 50007u, 50008u}) {
        ASSERT_TRUE(mgr.GetItemArchiveInfo(prop)) << prop;
        EXPECT_EQ(mgr.GetItemArchiveInfo(prop)->mCount, 10u);
        EXPECT_EQ(mgr.GetItemArchiveInfo(prop)->mAccCount, 10u);
    }
    // A kind without records has no map at all, so callers get null and must test for it before
    // iterating.
    EXPECT_FALSE(info.GetItemArchiveDict(EItemType::Gun));
    EXPECT_FALSE(info.GetItemArchiveDict(EItemType::Pet));
    EXPECT_EQ(mgr.GetEndlessTicket(), 3u);  // the day's top-up
    // Kinds in the order the new player's records were filed.
    std::vector<EItemType> kinds;
    for (const auto& [type, records] : info.mItemArchiveDict) kinds.push_back(type);
    EXPECT_EQ(kinds, (std::vector<EItemType>{EItemType::Coin, EItemType::Diamond, EItemType::Energy, EItemType::Character,
                                             EItemType::Prop}));

    EXPECT_EQ(info.mCurGunId, 0u);
    EXPECT_EQ(info.mCurCharacterId, 20001u);
    EXPECT_EQ(info.mCurPetId, 0u);
    EXPECT_EQ(info.mMaxEndlessCnt, 3u);
    EXPECT_EQ(info.mIsInEndlessPageEver, 1u);
    EXPECT_EQ(info.mIsInPetPageEver, 0u);
    EXPECT_EQ(info.mIsInSkillPageEver, 0u);
    EXPECT_EQ(info.m_VIPGrade, 0);
    // These equalities hold only while the clock hasn't moved since the load; the date snapshot
    // below shows it standing at 10:00 on 14 March 2025.
    uint32_t now = KivoUtility::TimeHelper::GetTotalSecondsFromOrg();
    EXPECT_EQ(info.mFreePetNextTime, now);
    EXPECT_EQ(info.mOnlineGiftNextTime, now);
    EXPECT_EQ(info.mLvSPetRemainCnt, 3u);
    EXPECT_EQ(info.mOnlineGiftStep, -1);
    EXPECT_EQ(info.mAddEnergyNextTime, 0u);
    EXPECT_EQ(info.m_tiDateSnap, *KivoUtility::DateTime::FromParts(2025, 3, 14, 10));
    EXPECT_TRUE(info.m_IsFirstInGame);
    EXPECT_TRUE(info.m_IsNonePay);
    EXPECT_FALSE(info.m_IsFirstGunProbation);
    EXPECT_FALSE(info.m_IsCraftTeach);
    EXPECT_FALSE(info.m_IsCharacterTeach);
    EXPECT_TRUE(info.m_IsOpenMusic && info.m_IsOpenSound && info.m_IsOpenVibrate);
    EXPECT_EQ(info.pGuideState(), GuideState::None);
    EXPECT_EQ(audio, (std::vector<std::string>{"music on", "sound on"}));

    // The tables now read this archive.
    EXPECT_EQ(&IPlayerArchive::Current(), &mgr);
    // Reading through the interface shows that callers who know only IPlayerArchive reach the
    // loaded values too.
    EXPECT_EQ(IPlayerArchive::Current().GetLvSPetRemainCnt(), 3u);
}

TEST_F(PlayerArchiveLoadTest, StoredScalarsAreRead) {
    // Each value stored here differs from what an empty store gives, such as 5 against 3 for the
    // endless maximum, so a key that the load skipped would fail its check.
    ls.SetUInt(K::CUR_GUN_ID, 30001);
    ls.SetUInt(K::CUR_PET_ID, 40001);
    ls.SetUInt(K::MAX_ENDLESS_CNT, 5);
    ls.SetUInt(K::IS_IN_ENDLESS_PAGE_EVER, 0);
    ls.SetUInt(K::IS_IN_PET_PAGE_EVER, 1);
    ls.SetInt(K::VIP_GRADE, 2);
    ls.SetUInt(K::FREE_PET_NEXT_TIME, 123);
    ls.SetUInt(K::LV_S_PET_REMAIN_CNT, 1);
    ls.SetInt(K::ONLINE_GIFT_STEP, 2);
    ls.SetUInt(K::ONLINE_GIFT_NEXT_TIME, 456);
    ls.SetUInt(K::ADD_ENERGY_TI, 789);
    ls.SetBoolean(K::IS_FIRST_IN_GAME, false);
    ls.SetBoolean(K::IS_NONE_PAY, false);
    ls.SetBoolean(K::IS_FIRST_GUN_PROBATION, true);
    ls.SetBoolean(K::IS_CRAFT_TEACH, true);
    // This key drives the music switch; sound has its own key below.
    ls.SetBoolean(K::IS_OPEN_AUDIO, false);
    ls.SetBoolean(K::IS_OPEN_VIBRATE, false);
    ls.SetInt(K::IS_OPEN_SOUND, 2);  // only a stored 1 is true
    // Both start true, so they end up false only if the load calls the hooks with false.
    bool music = true, sound = true;
    ArchiveHooks::Current().mSetMusicOn = [&](bool on) { music = on; };
    ArchiveHooks::Current().mSetSoundOn = [&](bool on) { sound = on; };
    env.Restart();
    PlayerArchiveInfo& info = env.info();
    EXPECT_EQ(info.mCurGunId, 30001u);
    EXPECT_EQ(info.mCurPetId, 40001u);
    EXPECT_EQ(info.mMaxEndlessCnt, 5u);
    EXPECT_EQ(info.mIsInEndlessPageEver, 0u);
    EXPECT_EQ(info.mIsInPetPageEver, 1u);
    EXPECT_EQ(info.m_VIPGrade, 2);
    EXPECT_EQ(info.mFreePetNextTime, 123u);
    EXPECT_EQ(info.mLvSPetRemainCnt, 1u);
    EXPECT_EQ(env.mgr->GetLvSPetRemainCnt(), 1u);
    EXPECT_EQ(info.mOnlineGiftStep, 2);
    EXPECT_EQ(info.mOnlineGiftNextTime, 456u);
    EXPECT_EQ(info.mAddEnergyNextTime, 789u);
    EXPECT_FALSE(info.m_IsFirstInGame);
    EXPECT_FALSE(info.m_IsNonePay);
    EXPECT_TRUE(info.m_IsFirstGunProbation);
    EXPECT_TRUE(info.m_IsCraftTeach);
    EXPECT_FALSE(music);
    EXPECT_FALSE(sound);
    EXPECT_FALSE(info.m_IsOpenVibrate);

    // A stored number that is no number keeps the store's rule: the default, logged.
    ls.SetString(K::CUR_PET_ID, "cat");
    // The capture has to exist before the restart, because the message comes from reading the key
    // during the load.
    engine::LogCapture log;
    env.Restart();
    EXPECT_EQ(env.info().mCurPetId, 0u);
    EXPECT_TRUE(log.Contains("Cur_Pet_ID"));
}

TEST_F(PlayerArchiveLoadTest, TheCurrentCharacterIsOwnedAtLeastAtLevelOne) {
    // With the key and no character list, the player owns only that character.
    ls.SetUInt(K::CUR_CHARACTER_ID, 20003);
    PlayerArchiveMgr& mgr = env.Restart();
    // The new player's usual 20001 is not added: the starting character is the one that the key
    // names.
    EXPECT_EQ(Ids(env.info().GetItemArchiveDict(EItemType::Character)), (std::vector<uint32_t>{20003}));
    EXPECT_EQ(mgr.GetItemArchiveInfo(20003)->mCharacterLevel, 1u);

    // With a character list, the stored levels replace the new-player record.
    ls.SetString("Key_Item_List_Character", "20001,5|20003,7");
    env.Restart();
    // 20003 comes first although the text lists it second, because the current character's record
    // is filed before the list is read. The list then overwrites its level 1 with 7 in place and
    // adds 20001 behind it.
    EXPECT_EQ(Ids(env.info().GetItemArchiveDict(EItemType::Character)), (std::vector<uint32_t>{20003, 20001}));
    EXPECT_EQ(env.mgr->GetItemArchiveInfo(20001)->mCharacterLevel, 5u);
    EXPECT_EQ(env.mgr->GetItemArchiveInfo(20003)->mCharacterLevel, 7u);
    // The character text holds only id and level, so the count of 1 doesn't come from the list.
    EXPECT_EQ(env.mgr->GetItemArchiveInfo(20003)->mCount, 1u);
}

TEST_F(PlayerArchiveLoadTest, ACurrentCharacterWithoutARowPlaysAsTheDefault) {
    // No character row has this id.
    ls.SetUInt(K::CUR_CHARACTER_ID, 29999);
    engine::LogCapture log;
    PlayerArchiveMgr& mgr = env.Restart();
    EXPECT_EQ(env.info().mCurCharacterId, 20001u);
    EXPECT_TRUE(mgr.IsOwnItem(20001));
    EXPECT_TRUE(log.Contains("29999"));
    // The store keeps its text for a table that has the row again.
    EXPECT_EQ(ls.GetString(K::CUR_CHARACTER_ID), "29999");
    // The test's own SetUInt above isn't counted, so 0 means that the load replaced the id in
    // memory only.
    EXPECT_EQ(env.store.Writes(K::CUR_CHARACTER_ID), 0);
}

TEST_F(PlayerArchiveLoadTest, TheTrialGunLeftInUseWithoutOwningItBecomesTheFirstGun) {
    // Gun 30007 is set as current while the store has no gun list, so the player doesn't own it.
    ls.SetUInt(K::CUR_GUN_ID, 30007);
    env.Restart();
    EXPECT_EQ(env.info().mCurGunId, 30001u);
    EXPECT_EQ(ls.GetUInt(K::CUR_GUN_ID), 30001u);
    // Unlike the character above, the replacement gun is written back, and exactly once.
    EXPECT_EQ(env.store.Writes(K::CUR_GUN_ID), 1);
    // The load has flushed the new id already, which is why it is still there after the crash that
    // follows.
    EXPECT_FALSE(env.store.unflushed.count(std::string(K::CUR_GUN_ID)));
    env.Crash();
    EXPECT_EQ(env.info().mCurGunId, 30001u);

    // Owned, it stays.
    ls.SetUInt(K::CUR_GUN_ID, 30007);
    // The record has the full six fields; a shorter one would be dropped and the gun would count
    // as not owned.
    ls.SetString("Key_Item_List_Gun", "30007,1,1,1,1,1");
    env.Restart();
    EXPECT_EQ(env.info().mCurGunId, 30007u);
    EXPECT_EQ(env.store.Writes(K::CUR_GUN_ID), 0);
}

TEST_F(PlayerArchiveLoadTest, AFreshManagerReadsEveryItemBack) {
    PlayerArchiveMgr& mgr = env.Restart();
    // The updates pass false, and the one flushing save below then writes all kinds together.
    ASSERT_TRUE(mgr.UpdateItem(30004, 1, false));
    // Raising a single parameter gives the gun's text a field that stands out and the damage check
    // something to depend on.
    mgr.GetItemArchiveInfo(30004)->mLv_GunParam_2 = 6;
    ASSERT_TRUE(mgr.UpdateItem(40001, 1, false));
    ASSERT_TRUE(mgr.UpdateItem(40001, 1, false));  // level 2
    ASSERT_TRUE(mgr.UpdateItem(20002, 1, false));
    // 20000 less 150 leaves 19850, while the accumulated total stays at 20000 because spending
    // doesn't lower it. The coin text below carries both numbers.
    ASSERT_TRUE(mgr.UpdateCoin(-150, false));
    ASSERT_TRUE(mgr.UpdateChest(3, false));
    ASSERT_TRUE(mgr.UpdateItem(10019, 1, false));
    // Kinds whose records store nothing (skills and real items are never granted: no maximum, refused).
    ASSERT_TRUE(mgr.UpdateItem(10003, 1, false));
    for (auto [id, type] : {std::pair{11001u, EItemType::Skill}, std::pair{60001u, EItemType::RealItem}}) {
        // The records are built by hand and filed directly, which gets round the refusal in
        // UpdateItem. The save then has something of these kinds to leave out.
        auto record = std::make_shared<ItemArchiveInfo>();
        record->mItemId = id;
        record->mItemType = type;
        record->mCount = 2;
        mgr.AddItemDataInList(record);
    }
    mgr.SaveItemData(true);

    EXPECT_EQ(ls.GetString("Key_Item_List_Coin"), "10001,19850,20000");
    EXPECT_EQ(ls.GetString("Key_Item_List_Diamond"), "10002,0,0");
    EXPECT_EQ(ls.GetString("Key_Item_List_Gun"), "30004,1,1,6,1,1");
    // The second grant of pet 40001 raised its level, so the text holds one record with level 2
    // and not two records.
    EXPECT_EQ(ls.GetString("Key_Item_List_Pet"), "40001,2");
    EXPECT_EQ(ls.GetString("Key_Item_List_Character"), "20001,1|20002,1");
    // The ticket 50002 stands last because the day's top-up files it after the four starting
    // props.
    EXPECT_EQ(ls.GetString("Key_Item_List_Prop"), "50005,10,10|50006,10,10|50007,10,10|50008,10,10|50002,3,3");
    EXPECT_EQ(ls.GetString("Key_Item_List_Skill"), "");
    EXPECT_EQ(ls.GetString("Key_Item_List_RealItem"), "");

    PlayerArchiveMgr& again = env.Crash();
    EXPECT_EQ(again.GetCoin(), 19850u);
    EXPECT_EQ(again.GetCoinAcc(), 20000u);
    EXPECT_EQ(again.GetDiamond(), 0u);
    EXPECT_EQ(again.GetEnergy(), 100u);
    EXPECT_EQ(again.GetChestCnt(), 3u);
    // 1500 + 64 + 378 + 32 + 51 is 2025; the 378 comes from the parameter raised to 6, so a level
    // lost in the text would change the sum.
    EXPECT_EQ(again.GetGunDps(30004), 1500u + 64 + 63 * 6 + 32 + 51);
    // Gun text has no field for the accumulated count, so it starts again at 0.
    EXPECT_EQ(again.GetItemArchiveInfo(30004)->mAccCount, 0u);
    EXPECT_EQ(again.GetItemArchiveInfo(40001)->mCharacterLevel, 2u);
    EXPECT_EQ(again.GetItemArchiveInfo(40001)->mCount, 1u);
    EXPECT_TRUE(again.IsOwnItem(20002));
    EXPECT_TRUE(again.IsOwnItem(10019));
    // Nothing was stored for these, so after the reload they are neither owned nor known as once
    // owned.
    for (uint32_t gone : {11001u, 10003u, 60001u}) {
        EXPECT_FALSE(again.IsOwnItem(gone)) << gone;
        EXPECT_FALSE(again.IsOnceOwnedItem(gone)) << gone;
    }
}

TEST_F(PlayerArchiveLoadTest, StoredListsDropWhatDoesNotRead) {
    ls.SetString("Key_Item_List_Gun", "30001,1,1,1,1|30004,1,5,3,2,1");  // the first has five fields
    // The count is no number, so the whole record is dropped, including its readable accumulated
    // 5.
    ls.SetString("Key_Item_List_Coin", "10001,x,5");
    // Unknow is no kind to load from: its list is ignored even though the record has the right
    // shape.
    ls.SetString("Key_Item_List_Unknow", "1,2,3");
    // Only the first of the three entries reads: the second is empty and the third has an id
    // without counts.
    ls.SetString("Key_Item_List_Prop", "50005,3,12||50006");
    engine::LogCapture log;
    PlayerArchiveMgr& mgr = env.Restart();
    EXPECT_EQ(Ids(env.info().GetItemArchiveDict(EItemType::Gun)), (std::vector<uint32_t>{30004}));
    EXPECT_FALSE(mgr.IsOwnItem(30001));
    EXPECT_EQ(mgr.GetCoin(), 20000u);  // the new player's coins stay
    EXPECT_FALSE(env.info().GetItemArchiveDict(EItemType::Unknow));
    EXPECT_EQ(mgr.GetItemArchiveInfo(50005)->mCount, 3u);
    // 50006 had a broken entry, so it keeps the new player's 10.
    EXPECT_EQ(mgr.GetItemArchiveInfo(50006)->mCount, 10u);
    // A stored record replaces the starting one in its place, so 50005 keeps the front position
    // with its new count.
    EXPECT_EQ(Ids(env.info().GetItemArchiveDict(EItemType::Prop)), (std::vector<uint32_t>{50005, 50006, 50007, 50008, 50002}));
    // The log quotes the rejected record as it was stored, which makes it possible to find.
    EXPECT_TRUE(log.Contains("10001,x,5"));
}

TEST_F(PlayerArchiveLoadTest, SavingWithoutAStateWritesNothing) {
    // This manager never loads, so it has no state behind it, and saving must stop at the log
    // message.
    PlayerArchiveMgr mgr(env.items);
    engine::LogCapture log;
    mgr.SaveItemData(true);
    EXPECT_TRUE(log.Has("---> SaveItemData Error: PlayArchiveInfo is null"));
    EXPECT_EQ(env.store.flushes, 0);
    EXPECT_TRUE(env.store.writes.empty());
    // Queries and additions have to answer false here instead of reaching into the missing state.
    EXPECT_FALSE(mgr.AddItemDataInList(nullptr));
    EXPECT_FALSE(mgr.IsOwnItem(10001));
    // A static call, so it works without a loaded manager.
    EXPECT_EQ(PlayerArchiveMgr::GetDeviceName(), engine::DeviceInfo::Model());
}

TEST_F(PlayerArchiveLoadTest, UserNameFitsItsBufferAtACharacterBoundary) {
    PlayerArchiveInfo info;
    info.pUserName_String("玩家一号");
    EXPECT_EQ(info.pUserName_String(), "玩家一号");
    info.pUserName_String(std::string(40, 'a') );
    // Forty single-byte characters are cut to exactly the buffer size, with no byte given up for a
    // terminator.
    EXPECT_EQ(info.pUserName_String(), std::string(PlayerArchiveInfo::mUserName_SIZE, 'a'));
    info.pUserName_String("短");
    // A short name after a long one must not leave the end of the old name behind.
    EXPECT_EQ(info.pUserName_String(), "短");
    // Twelve three-byte characters are 36 bytes: eleven fit.
    std::string twelve;
    for (int i = 0; i < 12; ++i) twelve += "名";
    info.pUserName_String(twelve);
    // The cut falls back to 11 × 3 = 33 bytes, because part of the twelfth character would leave
    // broken UTF-8 at the end.
    EXPECT_EQ(info.pUserName_String().size(), 33u);
}

TEST_F(PlayerArchiveLoadTest, PlayCountersAreStoredWithoutAFlush) {
    // No restart comes first: the counters go straight to the store, and a missing key reads as 0.
    EXPECT_EQ(LocalStorgeConst::GetEnterGameCount(), 0);
    LocalStorgeConst::SaveEnterGameCount(4);
    // A negative value shows that the rate is kept as a signed number.
    LocalStorgeConst::SaveRate(-1);
    LocalStorgeConst::SavePlayCount(9);
    LocalStorgeConst::SaveWinCount(3);
    EXPECT_EQ(LocalStorgeConst::GetEnterGameCount(), 4);
    EXPECT_EQ(LocalStorgeConst::GetRate(), -1);
    EXPECT_EQ(LocalStorgeConst::GetPlayCount(), 9);
    EXPECT_EQ(LocalStorgeConst::GetWinCount(), 3);
    EXPECT_EQ(ls.GetInt("ENTER_GAME_COUNT"), 4);
    EXPECT_EQ(env.store.flushes, 0);
    // Four entries mean that each counter has a key of its own and that all of them still wait for
    // some later flush.
    EXPECT_EQ(env.store.unflushed.size(), 4u);
}

}  // namespace
