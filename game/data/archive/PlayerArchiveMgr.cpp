/*
 * Builds the player's saved state from the local store at start-up and answers what the tables ask
 * of it. DoInitialize makes a new PlayerArchiveInfo, then runs load steps that read store keys
 * into it, put defaults where a key is absent, and finally correct or extend the result. The steps
 * pass data on through that shared object, so a step that checks ownership, VIP grade or mission
 * locks must run after the step that loads it. ArchiveHooks takes sound and guide settings out and
 * brings VIP and purchase answers in.
 */
#include "data/archive/PlayerArchiveMgr.h"

#include "data/archive/ArchiveHooks.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "engine/core/Log.h"
#include "foundation/Singleton.h"
#include "foundation/TimeHelper.h"

namespace {

/// The race logic's trial gun, and the gun a player left on it without owning it gets instead.
constexpr uint32_t TRIAL_GUN_ID = 30007;
constexpr uint32_t TRIAL_GUN_REPLACEMENT_ID = 30001;
/// The pack that unlocks every mission and map.
constexpr uint32_t UNLOCK_MAP_PACK_ID = 10019;

using K = LocalStorgeConst;

// Looked up on each call and not kept, so the loads and saves follow whichever store is current.
ArchiveStore& Store() { return ArchiveStore::Current(); }

}  // namespace

PlayerArchiveMgr& PlayerArchiveMgr::instance() { return Singleton<PlayerArchiveMgr>::Instance(); }

bool PlayerArchiveMgr::isInstanceExist() { return Singleton<PlayerArchiveMgr>::IsLoadInstance(); }

// Keeps only a reference to the registry, which must outlive the manager.
PlayerArchiveMgr::PlayerArchiveMgr(ItemSystem& items) : mItems(items) {}

// Uninstalls only itself: if another archive was installed meanwhile, the tables keep that one.
// Without this step they would be left with a dangling pointer.
PlayerArchiveMgr::~PlayerArchiveMgr() {
    if (&IPlayerArchive::Current() == this) IPlayerArchive::Install(nullptr);
}

void PlayerArchiveMgr::DoInitialize() {
    mPlayArchiveInfo = std::make_unique<PlayerArchiveInfo>(this);
    // The tables read this archive from now on: the map-unlock step refreshes their lock flags.
    IPlayerArchive::Install(this);
    // Must precede SetMaxEndlessFromVip, which may fall back on the VIP grade read here and
    // compares against the stored ticket maximum.
    LoadCurrentSelection();
    SetMaxEndlessFromVip();
    LoadTimes();
    LoadAdGiftData();
    // Has to be set before LoadSignInData and the daily task draw, which both compare stored dates
    // with this one snapshot.
    mPlayArchiveInfo->m_tiDateSnap = KivoUtility::TimeHelper::LocalNow();
    LoadCounters();
    LoadRating();
    LoadFlags();
    LoadGuideFlags();
    LoadSettings();
    mPlayArchiveInfo->m_LastCheckInTime = Store().GetUInt(K::FINAL_ENTER_GAME_TIME, 0);
    LoadSignInData();
    // New-player records go in first so that the stored lists can replace them; the other way
    // round, starting values would overwrite the player's own.
    InitItemArchiveDict();
    LoadItemData();
    FixTrialGun();
    LoadQuests();
    LoadMissionsAndSkills();
    // When the purchase hook is set its answer is final; the item record is asked only without it.
    // Both this and the map unlocks below need the mission records already loaded.
    if (ArchiveHooks::Current().mIsEverBuy ? ArchiveHooks::Current().mIsEverBuy(UNLOCK_MAP_PACK_ID) : IsOwnItem(UNLOCK_MAP_PACK_ID))
        UnlockAllMissionMap();
    TopUpEndlessTickets();
    UnlockMapsFromMissions();
}

void PlayerArchiveMgr::LoadCurrentSelection() {
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    info.mCurCharacterId = Store().GetUInt(K::CUR_CHARACTER_ID, DEFAULT_CHARACTER_ID);
    if (mItems.GetItemType(info.mCurCharacterId) != EItemType::Character) {
        // The race would read a missing row; the stored text stays for a table that has it again.
        engine::Log::Error("Cur_Character_ID names no character: " + std::to_string(info.mCurCharacterId) +
                           ", playing with " + std::to_string(DEFAULT_CHARACTER_ID));
        info.mCurCharacterId = DEFAULT_CHARACTER_ID;
    }
    // Taken as stored, without the check the character gets; FixTrialGun corrects one special case
    // once the items are loaded.
    info.mCurGunId = Store().GetUInt(K::CUR_GUN_ID, DEFAULT_GUN_ID);
    info.mCurPetId = Store().GetUInt(K::CUR_PET_ID, 0);
    info.mMaxEndlessCnt = Store().GetUInt(K::MAX_ENDLESS_CNT, 3);
    info.mIsInEndlessPageEver = Store().GetUInt(K::IS_IN_ENDLESS_PAGE_EVER, 1);
    info.mIsInPetPageEver = Store().GetUInt(K::IS_IN_PET_PAGE_EVER, 0);
    info.mIsInSkillPageEver = Store().GetUInt(K::IS_IN_SKILL_PAGE_EVER, 0);
    info.m_VIPGrade = Store().GetInt(K::VIP_GRADE, 0);
}

// Grade 4 allows 10 tickets, grades 2 and 3 allow 5, and any other grade 3. The 3 is set in memory
// only, so a stored 5 or 10 stays in the store and is overruled again at the next load.
void PlayerArchiveMgr::SetMaxEndlessFromVip() {
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    int32_t grade = CurrentVipLevel();
    uint32_t max = grade == 4 ? 10 : (grade == 2 || grade == 3 ? 5 : 0);
    if (max == 0) {
        info.mMaxEndlessCnt = 3;
    } else if (max != info.mMaxEndlessCnt) {
        info.mMaxEndlessCnt = max;
        Store().SetUInt(K::MAX_ENDLESS_CNT, max);
        Store().Save();
    }
}

// The hook's answer is returned unchecked, while the stored grade counts only within 0 to 4: a
// stored 7 gives level 0.
int32_t PlayerArchiveMgr::CurrentVipLevel() const {
    if (ArchiveHooks::Current().mGetCurrentVipLevel) return ArchiveHooks::Current().mGetCurrentVipLevel();
    int32_t grade = mPlayArchiveInfo ? mPlayArchiveInfo->m_VIPGrade : 0;
    return grade >= 0 && grade <= 4 ? grade : 0;
}

// The free pet and online gift times default to the present, so with no stored time they are due
// at once. Step -1 marks the online gift timer as not started, the state InitOnlineGiftNextTime
// looks for.
void PlayerArchiveMgr::LoadTimes() {
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    uint32_t now = KivoUtility::TimeHelper::GetTotalSecondsFromOrg();
    info.mFreePetNextTime = Store().GetUInt(K::FREE_PET_NEXT_TIME, now);
    info.mLvSPetRemainCnt = Store().GetUInt(K::LV_S_PET_REMAIN_CNT, 3);
    info.mOnlineGiftStep = Store().GetInt(K::ONLINE_GIFT_STEP, -1);
    info.mOnlineGiftNextTime = Store().GetUInt(K::ONLINE_GIFT_NEXT_TIME, now);
    info.mAddEnergyNextTime = Store().GetUInt(K::ADD_ENERGY_TI, 0);
}

void PlayerArchiveMgr::LoadCounters() {
    mPlayArchiveInfo->mCtrlModeVal = Store().GetInt(K::KEYSTORE_CTRL_MODE, 0);
    LoadOtherAccCntData();
    LoadEndlessData();
}

void PlayerArchiveMgr::LoadRating() {
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    info.mPopRatingCount = Store().GetUInt(K::POP_RATING_COUNT, 0);
    info.pWasGotoRating(Store().GetBoolean(K::WAS_GOTO_RATING, false));
    info.mIsObtainRatingReward = Store().GetBoolean(K::IS_OBTAIN_RATING_REWARD, false);
}

void PlayerArchiveMgr::LoadFlags() {
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    info.m_IsFirstInGame = Store().GetBoolean(K::IS_FIRST_IN_GAME, true);
    info.m_IsNonePay = Store().GetBoolean(K::IS_NONE_PAY, true);
    info.m_IsFirstGunProbation = Store().GetBoolean(K::IS_FIRST_GUN_PROBATION, false);
    Store().GetInt(K::CURR_GUIDE_STATE, 0);
    info.m_IsCraftTeach = Store().GetBoolean(K::IS_CRAFT_TEACH, false);
    info.m_IsCharacterTeach = Store().GetBoolean(K::IS_CHARACTER_TEACH, false);
}

// The guide flags are not kept in PlayerArchiveInfo: the getters read the store directly, and the
// hook receives all six in one call.
void PlayerArchiveMgr::LoadGuideFlags() {
    ArchiveHooks::GuideFlags flags;
    flags.isSignAwardFinish = GetIsGuideSignAwardFinish();
    flags.isWeaponFinish = GetIsGuideWeaponFinish();
    flags.isBattleFinish = GetIsGuideBattleFinish();
    flags.isBattleCtrlFinish = GetIsGuideCtrlFinish();
    flags.isSkillAngryFinish = GetIsGuideSkillAngryFinish();
    flags.isSkillDefenceFinish = GetIsGuideSkillDefenceFinish();
    if (ArchiveHooks::Current().mSetGuideFlags) ArchiveHooks::Current().mSetGuideFlags(flags);
}

void PlayerArchiveMgr::LoadSettings() {
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    info.m_IsOpenMusic = Store().GetBoolean(K::IS_OPEN_AUDIO, true);
    info.m_IsOpenSound = Store().GetBoolean(K::IS_OPEN_SOUND, true);
    // Passes both switches on, so both must have been read by now.
    ApplySoundSwitches();
    info.m_IsOpenVibrate = Store().GetBoolean(K::IS_OPEN_VIBRATE, true);
}

void PlayerArchiveMgr::ApplySoundSwitches() const {
    if (!mPlayArchiveInfo) return;
    ArchiveHooks& hooks = ArchiveHooks::Current();
    ArchiveHooks::Call(hooks.mSetMusicOn, mPlayArchiveInfo->m_IsOpenMusic);
    ArchiveHooks::Call(hooks.mSetSoundOn, mPlayArchiveInfo->m_IsOpenSound);
}

void PlayerArchiveMgr::LiftSoundBlockAfterAd() const {
    if (!mPlayArchiveInfo || !mPlayArchiveInfo->m_IsOpenMusic) return;
    // The block mask is shared: lifting it unmutes the UI and game sounds too.
    ArchiveHooks::Call(ArchiveHooks::Current().mLiftSoundBlock);
    ApplySoundSwitches();
}

// Needs the item records, since an owned trial gun is kept. The replacement is flushed at once, so
// the next load already starts from it.
void PlayerArchiveMgr::FixTrialGun() {
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    if (info.mCurGunId != TRIAL_GUN_ID || IsOwnItem(TRIAL_GUN_ID)) return;
    info.mCurGunId = TRIAL_GUN_REPLACEMENT_ID;
    Store().SetUInt(K::CUR_GUN_ID, info.mCurGunId);
    Store().Save();
}

// Tasks and achievements are read before their Init step, which adds only what the stored data
// leaves open: a new day's draw, or rows without a record.
void PlayerArchiveMgr::LoadQuests() {
    LoadTaskData();
    InitTaskArchiveDict();
    LoadAchievementData();
    InitAchievementArchiveDict();
    LoadActivitiesData();
}

// Init comes first here, unlike the quests: it files a default record for every table row, and the
// stored list then replaces those it names. Swapped, the defaults would wipe the player's
// progress.
void PlayerArchiveMgr::LoadMissionsAndSkills() {
    InitMissionArchiveDict();
    LoadMissionData();
    InitSkillArchiveDict();
    LoadSkillData();
    LoadRaceModeTipsData();
}

uint32_t PlayerArchiveMgr::GetLvSPetRemainCnt() const {
    return mPlayArchiveInfo ? mPlayArchiveInfo->mLvSPetRemainCnt : 3;
}

std::shared_ptr<MissionArchiveInfo> PlayerArchiveMgr::GetMissionArchive(uint32_t missionId) {
    return mPlayArchiveInfo ? mPlayArchiveInfo->mMissionArchiveDict.Find(missionId) : nullptr;
}

// Records are dereferenced unchecked, so a null must never be filed in the dictionary.
uint32_t PlayerArchiveMgr::GetGotAllStarCnt() const {
    uint32_t stars = 0;
    if (!mPlayArchiveInfo) return stars;
    for (const auto& [id, record] : mPlayArchiveInfo->mMissionArchiveDict) stars += record->mStarCnt;
    return stars;
}

KivoUtility::DateTime PlayerArchiveMgr::GetTiDateSnap() const {
    return mPlayArchiveInfo ? mPlayArchiveInfo->m_tiDateSnap : KivoUtility::TimeHelper::LocalNow();
}

uint32_t PlayerArchiveMgr::GetSignInDays() const { return mPlayArchiveInfo ? mPlayArchiveInfo->m_nSignInDays : 0; }

// Changes memory only; SaveSignInData has to be called to store it. Before DoInitialize the value
// is dropped.
void PlayerArchiveMgr::SetSignInDays(uint32_t days) {
    if (mPlayArchiveInfo) mPlayArchiveInfo->m_nSignInDays = days;
}
