#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/ItemSystem.h"
#include "data/archive/IPlayerArchive.h"
#include "data/archive/ItemArchiveInfo.h"
#include "data/archive/PlayerArchiveInfo.h"
#include "data/config/AchievementCfg.h"
#include "data/config/ActivityCfg.h"

/// The single owner of the player's saved state. DoInitialize builds it from the local store at start-up,
/// filling in the new player where the store holds nothing; afterwards every part of the game reads it
/// here and writes pieces of it back through the save operations, each with its own flush rule. Every
/// grant or spend of an item goes through UpdateItem. The store is ArchiveStore::Current(), the item
/// registry the one given at construction.
class PlayerArchiveMgr : public IPlayerArchive {
public:
    static constexpr uint32_t ENERGY_ITEM_ID = 10000;
    static constexpr uint32_t COIN_ITEM_ID = 10001;
    static constexpr uint32_t DIAMOND_ITEM_ID = 10002;
    static constexpr uint32_t GUN_FRAGMENT_ITEM_ID = 9000;
    static constexpr uint32_t CHEST_ITEM_ID = 9001;
    static constexpr uint32_t CRYSTAL_ITEM_ID = 9002;
    static constexpr uint32_t MONSTERSOUL_ITEM_ID = 9003;
    static constexpr uint32_t DEFAULT_CHARACTER_ID = 20001;
    /// No gun.
    static constexpr uint32_t DEFAULT_GUN_ID = 0;
    static constexpr uint32_t DEFAULT_HPVIAL_ID = 50001;
    static constexpr uint32_t ENDLESSTICKET_ITEM_ID = 50002;
    static constexpr uint32_t HUDUN_ITEM_ID = 50003;
    static constexpr uint32_t DAZHAO_ITEM_ID = 50004;
    static constexpr uint32_t RACE_NO2_ITEM_ID = 50005;
    static constexpr uint32_t RACE_MAFENGWO_ITEM_ID = 50006;
    static constexpr uint32_t RACE_YINSHEN_ITEM_ID = 50007;
    static constexpr uint32_t RACE_HUDUN_ITEM_ID = 50008;

    // The six guide flags (bool, default false); keys outside the catalogue of LocalStorgeConst.
    static constexpr std::string_view GUIDE_SIGNAWARD_FINISH = "GUIDE_SIGNAWARD_FINISH";
    static constexpr std::string_view GUIDE_WEAPON_FINISH = "GUIDE_WEAPON_FINISH";
    static constexpr std::string_view GUIDE_BATTLE_FINISH = "GUIDE_BATTLE_FINISH";
    static constexpr std::string_view GUIDE_CTRL_FINISH = "GUIDE_CTRL_FINISH";
    static constexpr std::string_view GUIDE_SKILL_ANGRY_FINISH = "GUIDE_SKILL_ANGRY_FINISH";
    static constexpr std::string_view GUIDE_SKILL_DEFENCE_FINISH = "GUIDE_SKILL_DEFENCE_FINISH";

    /// The one instance, created on first use, over the one item registry.
    static PlayerArchiveMgr& instance();
    /// Whether the instance exists, without creating it.
    static bool isInstanceExist();

    /// A manager without a state, over that registry.
    explicit PlayerArchiveMgr(ItemSystem& items = ItemSystem::instance());
    /// Puts the fresh player back for the tables when this manager was installed for them.
    ~PlayerArchiveMgr() override;
    PlayerArchiveMgr(const PlayerArchiveMgr&) = delete;
    PlayerArchiveMgr& operator=(const PlayerArchiveMgr&) = delete;

    /// The saved state; null before DoInitialize.
    PlayerArchiveInfo* pPlayerArchiveInfo() const { return mPlayArchiveInfo.get(); }
    /// Build a new state from the store in the fixed load order and let the tables read it.
    void DoInitialize();

    // Item records.

    /// The new player's coins, diamonds, energy, current character and race props. Load only.
    void InitItemArchiveDict();
    /// Read every kind's item list over the records present. Load only.
    void LoadItemData();
    /// File the record under its kind and id, replacing one of that id; false for none.
    bool AddItemDataInList(std::shared_ptr<ItemArchiveInfo> itemData);
    /// Write the list of every kind present, in the map's order; flush when asked.
    void SaveItemData(bool save);
    /// The device's model name.
    static std::string GetDeviceName();

    /// The owned record of the item (count above 0), or null.
    std::shared_ptr<ItemArchiveInfo> GetItemArchiveInfo(uint32_t itemId) const;
    bool IsOwnItem(uint32_t itemId) const { return GetItemArchiveInfo(itemId) != nullptr; }
    /// A record of the item exists and its count is 0.
    bool IsOnceOwnedItem(uint32_t itemId) const;

    // Counts held (0 when not owned) and counts gained in total (0 while the count is 0).
    uint32_t GetCoin() const { return CountOf(COIN_ITEM_ID); }
    uint32_t GetCoinAcc() const { return AccOf(COIN_ITEM_ID); }
    uint32_t GetDiamond() const { return CountOf(DIAMOND_ITEM_ID); }
    uint32_t GetDiamondAcc() const { return AccOf(DIAMOND_ITEM_ID); }
    uint32_t GetEnergy() const { return CountOf(ENERGY_ITEM_ID); }
    uint32_t GetGunFragmentCnt() const { return CountOf(GUN_FRAGMENT_ITEM_ID); }
    uint32_t GetGunFragmentAccCnt() const { return AccOf(GUN_FRAGMENT_ITEM_ID); }
    uint32_t GetChestCnt() const { return CountOf(CHEST_ITEM_ID); }
    uint32_t GetChestAccCnt() const { return AccOf(CHEST_ITEM_ID); }
    uint32_t GetCrystalCnt() const { return CountOf(CRYSTAL_ITEM_ID); }
    uint32_t GetCrystalAccCnt() const { return AccOf(CRYSTAL_ITEM_ID); }
    uint32_t GetMonsterSoul() const { return CountOf(MONSTERSOUL_ITEM_ID); }
    uint32_t GetMonsterSoulAcc() const { return AccOf(MONSTERSOUL_ITEM_ID); }
    uint32_t GetEndlessTicket() const { return CountOf(ENDLESSTICKET_ITEM_ID); }
    uint32_t GetEndlessTicketAcc() const { return AccOf(ENDLESSTICKET_ITEM_ID); }
    uint32_t GetHudun() const { return CountOf(HUDUN_ITEM_ID); }
    uint32_t GetHudunAcc() const { return AccOf(HUDUN_ITEM_ID); }
    uint32_t GetDazhao() const { return CountOf(DAZHAO_ITEM_ID); }
    uint32_t GetDazhaoAcc() const { return AccOf(DAZHAO_ITEM_ID); }

    /// The gun's power rating: its power plus 64, 63, 32 and 51 per level of its four parameters when
    /// owned, plus 2100 (all four at level 10) when not; 0 for an id without a gun row.
    uint32_t GetGunDps(uint32_t gunId) const;

    /// Grant (count above 0) or spend (below 0) an item. False when refused: a zero count, an unknown or
    /// real item, a spend above the count held, a grant to a count already above the maximum, a first
    /// grant that would leave nothing owned. A grant past the maximum is cut to it; an owned pet levels
    /// up instead of counting. Writes the item lists whenever something changed, flushing when asked.
    bool UpdateItem(uint32_t itemId, int32_t count, bool save);
    // UpdateItem on one item: a spend below 0 is refused with nothing written; otherwise the change is
    // made without a flush and the item lists are written with the flag whatever it gave.
    bool UpdateCoin(int32_t changeCount, bool save) { return UpdateFixed(COIN_ITEM_ID, GetCoin(), changeCount, save); }
    bool UpdateDiamond(int32_t changeCount, bool save) { return UpdateFixed(DIAMOND_ITEM_ID, GetDiamond(), changeCount, save); }
    bool UpdateEnergy(int32_t changeCount, bool save) { return UpdateFixed(ENERGY_ITEM_ID, GetEnergy(), changeCount, save); }
    bool UpdateCrystal(int32_t changeCount, bool save) { return UpdateFixed(CRYSTAL_ITEM_ID, GetCrystalCnt(), changeCount, save); }
    bool UpdateChest(int32_t changeCount, bool save) { return UpdateFixed(CHEST_ITEM_ID, GetChestCnt(), changeCount, save); }
    bool UpdateGunFragment(int32_t changeCount, bool save) {
        return UpdateFixed(GUN_FRAGMENT_ITEM_ID, GetGunFragmentCnt(), changeCount, save);
    }
    bool UpdateMonsterSoul(int32_t changeCount, bool save) {
        return UpdateFixed(MONSTERSOUL_ITEM_ID, GetMonsterSoul(), changeCount, save);
    }
    bool UpdateEndlessTicket(int32_t changeCount, bool save) {
        return UpdateFixed(ENDLESSTICKET_ITEM_ID, GetEndlessTicket(), changeCount, save);
    }
    bool UpdateHudun(int32_t changeCount, bool save) { return UpdateFixed(HUDUN_ITEM_ID, GetHudun(), changeCount, save); }
    bool UpdateDazhao(int32_t changeCount, bool save) { return UpdateFixed(DAZHAO_ITEM_ID, GetDazhao(), changeCount, save); }
    /// A new record of |count| held and gained, replacing the item's record, then the item lists written.
    std::shared_ptr<ItemArchiveInfo> CreateAndAddItemArchive(uint32_t itemId, int32_t count, bool save);
    /// The starting values of a new record: characters and pets level 1 and count 1, guns all four levels 1.
    void InitSpecialItemParam(uint32_t itemId, ItemArchiveInfo& record) const;

    // Missions, skills and race-mode tips.

    /// A locked record of every mission of the table, endless maps included; mission 1 unlocked. Load only.
    void InitMissionArchiveDict();
    /// Read the mission list of every chapter over the records. Load only.
    void LoadMissionData();
    /// One list per chapter from 1 to the highest chapter of the missions that are no endless map (an empty
    /// chapter as the empty text); flush when asked.
    void SaveMissionData(bool save);
    /// File the record under its id, replacing one of that id.
    void AddMissionArchiveInList(std::shared_ptr<MissionArchiveInfo> record);
    /// The highest unlocked mission below 1000 (no endless map), 0 for none.
    uint32_t GetNearestMissionId() const;
    /// Unlock every mission; when that changed something, also the endless maps (map 1 with its red point and,
    /// from VIP 2, the missing tickets of a player holding some). The lists are flushed only after a change;
    /// the mission table then takes the new lock flags.
    void UnlockAllMissionMap();
    /// A record at level 0 for every skill of the table. Load only.
    void InitSkillArchiveDict();
    /// Read "skill_list" over the records. Load only.
    void LoadSkillData();
    void SaveSkillData(bool save);
    /// File the record under its id, replacing one of that id.
    void AddSkillArchiveInList(std::shared_ptr<SkillArchiveInfo> record);
    /// The skill's record, or null.
    std::shared_ptr<SkillArchiveInfo> GetSkillArchive(uint32_t skillId) const;
    /// A record at level 1 for a registered id without one; false otherwise.
    bool UnlockOneSkill(uint32_t skillId);
    /// Read "race_mode_tips"; a later entry for a mode replaces an earlier one. Load only.
    void LoadRaceModeTipsData();
    void SaveRaceModeTipsData(bool save);

    // Daily tasks.

    /// Read the last draw's month and day and "task_list". Load only.
    void LoadTaskData();
    /// On a new day (by month and day of m_tiDateSnap) draw today's tasks: every TotalTask row, then one
    /// task per star level from 1 up, of pairwise different types, until there are four; saved and flushed.
    /// A level without an eligible row is passed over; the draw ends past the highest level.
    void InitTaskArchiveDict();
    /// Write the draw's month and day and "task_list"; flush when asked.
    void SaveTaskData(bool save);
    /// Today's record of the task, or null.
    std::shared_ptr<TaskArchiveInfo> GetTaskArchive(uint32_t taskId) const;
    /// A new list of today's records (shared).
    std::vector<std::shared_ptr<TaskArchiveInfo>> GetTaskArchiveList() const;
    /// File the record under its id, replacing one of that id.
    void AddTaskArchiveInList(std::shared_ptr<TaskArchiveInfo> record);
    void ClearTaskArchiveList();
    /// Where each draw takes the seed of its own random source (the clock unless set).
    void SetTaskDrawSeed(std::function<uint32_t()> seed) { mTaskDrawSeed = std::move(seed); }

    // Achievements.

    /// Read every kind's achievement list. Load only.
    void LoadAchievementData();
    /// Accept every row of the table without a record; saved and flushed when one was. Load only.
    void InitAchievementArchiveDict();
    /// A record of the row: its kind, accepted, progress 0 of its goal.
    void AcceptAchievement(const AchievementCfg& row);
    /// The record of the id under the kind the table gives it, or null.
    std::shared_ptr<AchievementArchiveInfo> GetAchievementArchive(uint32_t id) const;
    /// File the record under its kind and id, replacing one of that id; false for none.
    bool AddAchievementDataInList(std::shared_ptr<AchievementArchiveInfo> record);
    /// Write the list of every kind present; flush when asked.
    void SaveAchievementData(bool save);

    // Activities.

    /// Read "activities_list". Load only.
    void LoadActivitiesData();
    /// Accept every row of the activity list without a record and check the others; saved and flushed,
    /// and the shortcut bar's red point refreshed, when something changed.
    void InitActivitiesArchiveDict();
    /// A record of the row, finished at once for a reward button and else accepted with progress 0 of
    /// |cond1|, checked and filed.
    void AcceptActivities(const ActivityCfg& row);
    /// Finish an accepted record whose condition the player meets; true when the record changed.
    bool CheckOneActivity(ActivitiesArchiveInfo& record, const ActivityCfg& row) const;
    void SaveActivitiesData(bool save);
    /// The activity's record, or null.
    std::shared_ptr<ActivitiesArchiveInfo> GetActivitiesArchive(uint32_t actId) const;
    /// A new list of the records (shared).
    std::vector<std::shared_ptr<ActivitiesArchiveInfo>> GetActivitiesArchiveList() const;
    /// File the record under its id, replacing one of that id.
    void AddActivitiesArchiveInList(std::shared_ptr<ActivitiesArchiveInfo> record);
    void ClearActivitiesArchiveList();

    // Counters, flags and endless data.

    /// Write the nine lifetime counters; flush when asked.
    void SaveOtherAccCntData(bool save);
    /// Read the counters, then write them back once, flushing (the first counter, game starts, flushes).
    void LoadOtherAccCntData();
    /// Write the ten endless values; flush when asked.
    void SaveEndlessData(bool save);
    /// Read the endless values; stored back without a flush when more than the stamp was read.
    void LoadEndlessData();
    // The guide flags: each saver stores its value and flushes.
    void SaveIsGuideSignAward(bool v);
    void SaveIsGuideWeaponFinish(bool v);
    void SaveIsGuideBattleFinish(bool v);
    void SaveIsGuideCtrlFinish(bool v);
    void SaveIsGuideSkillAngryFinish(bool v);
    void SaveIsGuideSkillDefenceFinish(bool v);
    bool GetIsGuideSignAwardFinish() const;
    bool GetIsGuideWeaponFinish() const;
    bool GetIsGuideBattleFinish() const;
    bool GetIsGuideCtrlFinish() const;
    bool GetIsGuideSkillAngryFinish() const;
    bool GetIsGuideSkillDefenceFinish() const;
    // Savers of one field each; they flush when asked.
    void SaveIsInSkillPageEver(bool save);
    void SaveIsInPetPageEver(bool save);
    void SaveIsInEndlessPageEver(bool save);
    void SaveIsFirstInGame(bool save);
    /// Writes 0.
    void SaveCurrGuideState(bool save);
    void SaveVIPGrade(bool save);
    void SaveIsNonePay(bool save);
    void SaveIsFirstGunProbation(bool save);
    void SaveCtrlMode(bool save);
    /// The month's sign-in state: the stored days when the last sign-in was this month, else 0 days (and
    /// this month, in memory); a sign-in is possible unless it happened today. Load only.
    void LoadSignInData();
    /// Write the month, day and day count of the sign-in; flush when asked.
    void SaveSignInData(bool save);
    /// Today's ad gifts: the stored count and cool-down when they are of today, else 15 and 5 seconds.
    void LoadAdGiftData();
    /// Write year,month,day of the load's day, the gifts left and the cool-down rounded (halves to even).
    void SaveAdGiftData(bool save);
    /// The comeback check's time is now; stored without a flush.
    void UpdateLastCheckInTime();
    /// Hand the stored music and sound switches to the audio, as the load does.
    void ApplySoundSwitches() const;
    /// What a page or the race does when an ad has closed ("AdClosed"): with the music switch on, lift every
    /// sound block, then apply both switches again, so sounds the player switched off stay muted.
    void LiftSoundBlockAfterAd() const;
    /// Start the online-award timer once (at step -1) when the server's switch and award list allow it.
    void InitOnlineGiftNextTime();

    // What the tables read (IPlayerArchive).
    uint32_t GetLvSPetRemainCnt() const override;
    /// The mission's record, or null.
    std::shared_ptr<MissionArchiveInfo> GetMissionArchive(uint32_t missionId) override;
    /// The stars of every mission record, endless maps included.
    uint32_t GetGotAllStarCnt() const override;
    KivoUtility::DateTime GetTiDateSnap() const override;
    uint32_t GetSignInDays() const override;
    void SetSignInDays(uint32_t days) override;

private:
    void LoadCurrentSelection();
    void SetMaxEndlessFromVip();
    void LoadTimes();
    void LoadCounters();
    void LoadRating();
    void LoadFlags();
    void LoadGuideFlags();
    void LoadSettings();
    void FixTrialGun();
    void LoadQuests();
    void LoadMissionsAndSkills();
    void TopUpEndlessTickets();
    void UnlockMapsFromMissions();
    int32_t CurrentVipLevel() const;
    /// The highest chapter of the missions that are no endless map: the mission lists go 1 to it.
    uint32_t HighestChapter() const;
    uint32_t CountOf(uint32_t itemId) const;
    uint32_t AccOf(uint32_t itemId) const;
    bool UpdateFixed(uint32_t itemId, uint32_t current, int32_t changeCount, bool save);
    /// The page refreshes after a change of the item (also after a refused one).
    void RefreshAfterChange(const ItemInfo& item) const;

    ItemSystem& mItems;
    std::unique_ptr<PlayerArchiveInfo> mPlayArchiveInfo;
    std::function<uint32_t()> mTaskDrawSeed;
};
