// The scalar state of the archive: lifetime counters, endless values and tickets, flags, sign-in, the ad
// gift of the day and the online-award timer.
#include <algorithm>
#include <limits>

#include "data/archive/ArchiveHooks.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/ArchiveText.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Log.h"
#include "foundation/TimeHelper.h"
#include "foundation/UnixTime.h"

namespace {

using K = LocalStorgeConst;

/// The server's bool switch SHOW_ONLINE_REDBAG, which gates the online-award timer.
constexpr int32_t SHOW_ONLINE_REDBAG = 9;
/// The ad gifts of a new day and their first cool-down.
constexpr int32_t AD_GIFTS_PER_DAY = 15;
constexpr float AD_GIFT_FIRST_CD_SECONDS = 5.0f;

ArchiveStore& Store() { return ArchiveStore::Current(); }

// Compares calendar days and ignores the time: 23:59 and 00:01 are different dates although two
// minutes apart.
bool SameDate(const KivoUtility::DateTime& a, int32_t year, int32_t month, int32_t day) {
    return a.Year() == year && a.Month() == month && a.Day() == day;
}

// One list serves both writing and reading, so a value's position in it is the stored format.
// Reordering or inserting a field would make existing saves load into the wrong counters. The
// pointers lead into the live state and must not outlive it.
std::vector<ArchiveText::GroupField> CounterGroup(PlayerArchiveInfo& i) {
    return {&i.mEnterGameAccCnt,  &i.mMissionPlayAccCnt,    &i.mMissionPlaySecAccCnt,
            &i.mMissionWinAccCnt, &i.mEndlessPlayAccCnt,    &i.mEndlessPlaySecAccCnt,
            &i.mDaySignAccCnt,    &i.mFinishTaskAccCnt,     &i.mPurchaseAccCnt};
}

// As with the counters, the order is the stored format. The ticket stamp must stay first, because
// LoadEndlessData treats a text with a single field as the stamp alone.
std::vector<ArchiveText::GroupField> EndlessGroup(PlayerArchiveInfo& i) {
    return {&i.mFreeSupplyTicketLastTime, &i.mMap1BestScore, &i.mMap2BestScore, &i.mMap3BestScore, &i.mMap1UnLock,
            &i.mMap2UnLock, &i.mMap3UnLock, &i.mMap1BestRound, &i.mMap2BestRound, &i.mMap3BestRound};
}

// Like the three helpers below, sets the value in the store and calls Save only when asked, so a
// caller can make several writes and pay for one flush.
void SaveFlag(std::string_view key, bool value, bool save) {
    Store().SetBoolean(key, value);
    if (save) Store().Save();
}

void SaveNumber(std::string_view key, int32_t value, bool save) {
    Store().SetInt(key, value);
    if (save) Store().Save();
}

void SaveText(std::string_view key, const std::string& text, bool save) {
    Store().SetString(key, text);
    if (save) Store().Save();
}

void SaveUnsigned(std::string_view key, uint32_t value, bool save) {
    Store().SetUInt(key, value);
    if (save) Store().Save();
}

}  // namespace

// Rebuilds the whole text from the fields in memory. Calling it on a new state before
// LoadOtherAccCntData would replace the stored totals with that state's initial values.
void PlayerArchiveMgr::SaveOtherAccCntData(bool save) {
    if (mPlayArchiveInfo) SaveText(K::KEY_OTHER_ACC_CNT, ArchiveText::GroupText(CounterGroup(*mPlayArchiveInfo)), save);
}

void PlayerArchiveMgr::LoadOtherAccCntData() {
    if (!mPlayArchiveInfo) return;
    std::string text = Store().GetString(K::KEY_OTHER_ACC_CNT);
    // Nothing stored means a new player: the counters keep their initial values and nothing is
    // written back.
    if (text.empty()) return;
    // Read whole, then written once: counter by counter through the flushing setters would flush a group
    // whose later counters are still 0, and a crash then would lose them.
    ArchiveText::ReadGroup(K::KEY_OTHER_ACC_CNT, text, CounterGroup(*mPlayArchiveInfo));
    SaveOtherAccCntData(true);
}

void PlayerArchiveMgr::SaveEndlessData(bool save) {
    if (mPlayArchiveInfo) SaveText(K::KEY_ENDLESS, ArchiveText::GroupText(EndlessGroup(*mPlayArchiveInfo)), save);
}

// Must run before TopUpEndlessTickets, which decides by the stamp read here whether today's
// tickets are still due. An empty text leaves the fields as the new state made them.
void PlayerArchiveMgr::LoadEndlessData() {
    if (!mPlayArchiveInfo) return;
    std::string text = Store().GetString(K::KEY_ENDLESS);
    if (text.empty()) return;
    ArchiveText::ReadGroup(K::KEY_ENDLESS, text, EndlessGroup(*mPlayArchiveInfo));
    // The stamp alone is taken without storing; any further value is stored back as its setter would.
    if (ArchiveText::Split(text, ArchiveText::FIELD_SEP).size() > 1) SaveEndlessData(false);
}

// The guide savers and getters work on the store directly, so they need no loaded state. Saving
// does not call the guide hook again; LoadGuideFlags hands the flags over during the load.
void PlayerArchiveMgr::SaveIsGuideSignAward(bool v) { SaveFlag(GUIDE_SIGNAWARD_FINISH, v, true); }
void PlayerArchiveMgr::SaveIsGuideWeaponFinish(bool v) { SaveFlag(GUIDE_WEAPON_FINISH, v, true); }
void PlayerArchiveMgr::SaveIsGuideBattleFinish(bool v) { SaveFlag(GUIDE_BATTLE_FINISH, v, true); }
void PlayerArchiveMgr::SaveIsGuideCtrlFinish(bool v) { SaveFlag(GUIDE_CTRL_FINISH, v, true); }
void PlayerArchiveMgr::SaveIsGuideSkillAngryFinish(bool v) { SaveFlag(GUIDE_SKILL_ANGRY_FINISH, v, true); }
void PlayerArchiveMgr::SaveIsGuideSkillDefenceFinish(bool v) { SaveFlag(GUIDE_SKILL_DEFENCE_FINISH, v, true); }
bool PlayerArchiveMgr::GetIsGuideSignAwardFinish() const { return Store().GetBoolean(GUIDE_SIGNAWARD_FINISH, false); }
bool PlayerArchiveMgr::GetIsGuideWeaponFinish() const { return Store().GetBoolean(GUIDE_WEAPON_FINISH, false); }
bool PlayerArchiveMgr::GetIsGuideBattleFinish() const { return Store().GetBoolean(GUIDE_BATTLE_FINISH, false); }
bool PlayerArchiveMgr::GetIsGuideCtrlFinish() const { return Store().GetBoolean(GUIDE_CTRL_FINISH, false); }
bool PlayerArchiveMgr::GetIsGuideSkillAngryFinish() const { return Store().GetBoolean(GUIDE_SKILL_ANGRY_FINISH, false); }
bool PlayerArchiveMgr::GetIsGuideSkillDefenceFinish() const {
    return Store().GetBoolean(GUIDE_SKILL_DEFENCE_FINISH, false);
}

// In this and the following field savers the bool is the flush flag, not the value: the caller
// changes the field in PlayerArchiveInfo first, then calls the saver. Without a loaded state
// nothing is written.
void PlayerArchiveMgr::SaveIsInSkillPageEver(bool save) {
    if (mPlayArchiveInfo) SaveUnsigned(K::IS_IN_SKILL_PAGE_EVER, mPlayArchiveInfo->mIsInSkillPageEver, save);
}
void PlayerArchiveMgr::SaveIsInPetPageEver(bool save) {
    if (mPlayArchiveInfo) SaveUnsigned(K::IS_IN_PET_PAGE_EVER, mPlayArchiveInfo->mIsInPetPageEver, save);
}
void PlayerArchiveMgr::SaveIsInEndlessPageEver(bool save) {
    if (mPlayArchiveInfo) SaveUnsigned(K::IS_IN_ENDLESS_PAGE_EVER, mPlayArchiveInfo->mIsInEndlessPageEver, save);
}
void PlayerArchiveMgr::SaveIsFirstInGame(bool save) {
    if (mPlayArchiveInfo) SaveFlag(K::IS_FIRST_IN_GAME, mPlayArchiveInfo->m_IsFirstInGame, save);
}
// Needs no loaded state, as the value is a constant.
void PlayerArchiveMgr::SaveCurrGuideState(bool save) { SaveNumber(K::CURR_GUIDE_STATE, 0, save); }
// Writes the grade as it stands; the range check happens on reading, in CurrentVipLevel.
void PlayerArchiveMgr::SaveVIPGrade(bool save) {
    if (mPlayArchiveInfo) SaveNumber(K::VIP_GRADE, mPlayArchiveInfo->m_VIPGrade, save);
}
void PlayerArchiveMgr::SaveIsNonePay(bool save) {
    if (mPlayArchiveInfo) SaveFlag(K::IS_NONE_PAY, mPlayArchiveInfo->m_IsNonePay, save);
}
void PlayerArchiveMgr::SaveIsFirstGunProbation(bool save) {
    if (mPlayArchiveInfo) SaveFlag(K::IS_FIRST_GUN_PROBATION, mPlayArchiveInfo->m_IsFirstGunProbation, save);
}
void PlayerArchiveMgr::SaveCtrlMode(bool save) {
    if (mPlayArchiveInfo) SaveNumber(K::KEYSTORE_CTRL_MODE, mPlayArchiveInfo->mCtrlModeVal, save);
}

// With a last sign-in on day 12 of month 5, loading on day 13 of that month keeps the day count
// and allows a sign-in, and loading on day 12 keeps it and refuses. Loading in month 6 starts
// again at 0 days with a sign-in allowed. Today comes from m_tiDateSnap, so that must be set
// first.
void PlayerArchiveMgr::LoadSignInData() {
    if (!mPlayArchiveInfo) return;
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    info.m_nLastSignInMonth = Store().GetUInt(K::KEYSTORE_LAST_SIGNIN_MONTH, 0);
    info.m_nLastSignInDay = Store().GetUInt(K::KEYSTORE_LAST_SIGNIN_DAY, 0);
    auto month = static_cast<uint32_t>(info.m_tiDateSnap.Month());
    // A stored month of 0 means no sign-in yet and takes the new-month branch.
    if (info.m_nLastSignInMonth != 0 && info.m_nLastSignInMonth == month) {
        info.m_nSignInDays = Store().GetUInt(K::KEYSTORE_SIGNIN_DAYS, 0);
        info.m_bCanSignFlag = info.m_nLastSignInDay != static_cast<uint32_t>(info.m_tiDateSnap.Day());
    } else {
        // The reset is in memory only; the store keeps the old month and count until
        // SaveSignInData runs.
        info.m_nLastSignInMonth = month;
        info.m_nSignInDays = 0;
        info.m_bCanSignFlag = true;
    }
}

void PlayerArchiveMgr::SaveSignInData(bool save) {
    if (!mPlayArchiveInfo) return;
    Store().SetUInt(K::KEYSTORE_LAST_SIGNIN_MONTH, mPlayArchiveInfo->m_nLastSignInMonth);
    Store().SetUInt(K::KEYSTORE_LAST_SIGNIN_DAY, mPlayArchiveInfo->m_nLastSignInDay);
    Store().SetUInt(K::KEYSTORE_SIGNIN_DAYS, mPlayArchiveInfo->m_nSignInDays);
    if (save) Store().Save();
}

void PlayerArchiveMgr::LoadAdGiftData() {
    if (!mPlayArchiveInfo) return;
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    // The new day's values are set first, so each early return below leaves a full allowance.
    info.mAdGiftDate = KivoUtility::TimeHelper::LocalNow();
    info.mAdGiftCnt = AD_GIFTS_PER_DAY;
    info.mAdGiftCDSeconds = AD_GIFT_FIRST_CD_SECONDS;
    std::string text = Store().GetString(K::AD_GIFT_DATA_KEY);
    if (text.empty()) return;
    // Read into locals, because the stored gifts and cool-down may replace the defaults only once
    // the date has matched. A stored 7 gifts and 30 seconds load as such on the same day; on the
    // next day the player gets 15 and 5.
    int32_t year = 0, month = 0, day = 0, gifts = 0, cd = 0;
    ArchiveText::ReadGroup(K::AD_GIFT_DATA_KEY, text, {&year, &month, &day, &gifts, &cd});
    if (!SameDate(info.mAdGiftDate, year, month, day)) return;
    info.mAdGiftCnt = gifts;
    info.mAdGiftCDSeconds = static_cast<float>(cd);
}

// Writes the date taken at load, not the current one. Gifts used after midnight in a running game
// therefore still count against the day it was loaded. The cool-down is rounded because loading
// reads it as a whole number: 4.6 seconds come back as 5.
void PlayerArchiveMgr::SaveAdGiftData(bool save) {
    if (!mPlayArchiveInfo) return;
    const PlayerArchiveInfo& info = *mPlayArchiveInfo;
    Store().SetString(K::AD_GIFT_DATA_KEY,
                      ArchiveText::JoinFields({std::to_string(info.mAdGiftDate.Year()), std::to_string(info.mAdGiftDate.Month()),
                                               std::to_string(info.mAdGiftDate.Day()), std::to_string(info.mAdGiftCnt),
                                               ArchiveText::RoundedText(info.mAdGiftCDSeconds)}));
    if (save) Store().Save();
}

void PlayerArchiveMgr::UpdateLastCheckInTime() {
    if (!mPlayArchiveInfo) return;
    mPlayArchiveInfo->m_LastCheckInTime = KivoUtility::TimeHelper::GetTotalSecondsFromOrg();
    Store().SetUInt(K::FINAL_ENTER_GAME_TIME, mPlayArchiveInfo->m_LastCheckInTime);
}

void PlayerArchiveMgr::InitOnlineGiftNextTime() {
    if (!mPlayArchiveInfo) return;
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    uint32_t now = KivoUtility::TimeHelper::GetTotalSecondsFromOrg();
    // Any other step means the timer was started before, and restarting it would push the waiting
    // time back.
    if (info.mOnlineGiftStep != -1) return;
    engine::Log::Debug("==Test===InitOnlineGiftNextTime() pOnlineGiftStep = " + std::to_string(info.mOnlineGiftStep));
    ArchiveHooks& hooks = ArchiveHooks::Current();
    // An unset hook counts as a switch that is off.
    if (!hooks.mGetSwitchBool || !hooks.mGetSwitchBool(SHOW_ONLINE_REDBAG)) return;
    std::optional<int32_t> interval = hooks.mOnlineAwardFirstInterval ? hooks.mOnlineAwardFirstInterval() : std::nullopt;
    // Without an interval the step stays -1, so a later call can still start the timer.
    if (!interval || *interval == 0) return;
    info.mOnlineGiftStep = 0;
    // Added in 64 bits and then clamped, because the unsigned 32-bit sum could wrap. With now at
    // 4294967000 an interval of 600 gives 4294967600, stored as 4294967295; a sum below zero is
    // stored as 0.
    int64_t next = static_cast<int64_t>(now) + *interval;
    info.mOnlineGiftNextTime = static_cast<uint32_t>(std::clamp<int64_t>(next, 0, std::numeric_limits<uint32_t>::max()));
    // Step and time are both set before the one flush. A stored step 0 without its time would load
    // with the present as default, making the first award due at once.
    Store().SetInt(K::ONLINE_GIFT_STEP, info.mOnlineGiftStep);
    Store().SetUInt(K::ONLINE_GIFT_NEXT_TIME, info.mOnlineGiftNextTime);
    Store().Save();
    engine::Log::Debug("==Test===InitOnlineGiftNextTime() interval = " + std::to_string(*interval));
    engine::Log::Debug("==Test===InitOnlineGiftNextTime() pOnlineGiftNextTime = " + std::to_string(info.mOnlineGiftNextTime));
}

// Fills the endless tickets up to the maximum at the first load of a calendar day. It relies on
// the maximum, the item records and the endless values being loaded already.
void PlayerArchiveMgr::TopUpEndlessTickets() {
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    KivoUtility::DateTime stamp = KivoUtility::UnixTime::TimestampToDateTime(info.mFreeSupplyTicketLastTime);
    KivoUtility::DateTime today = KivoUtility::TimeHelper::LocalNow();
    if (SameDate(stamp, today.Year(), today.Month(), today.Day())) return;
    // With a maximum of 5, a player holding 2 gets 3 more, and one holding 7 gets none. The
    // comparison also keeps the unsigned subtraction from wrapping.
    uint32_t tickets = GetEndlessTicket();
    // A player holding more than the maximum keeps them.
    if (tickets < info.mMaxEndlessCnt) UpdateEndlessTicket(static_cast<int32_t>(info.mMaxEndlessCnt - tickets), false);
    // The stamp moves even when no ticket was given, so a player who was full at this load and
    // spends tickets later waits for the next day. Neither the grant nor the stamp asks for a
    // flush here.
    info.pFreeSupplyTicketLastTime(KivoUtility::TimeHelper::GetTotalSecondsFromOrg());
    SaveEndlessData(false);
}

// Opens an endless map once its mission is unlocked, and never closes one. It runs last in the
// load so that it sees the locks UnlockAllMissionMap may have lifted.
void PlayerArchiveMgr::UnlockMapsFromMissions() {
    PlayerArchiveInfo& info = *mPlayArchiveInfo;
    struct Unlock {
        uint32_t missionId;
        int32_t PlayerArchiveInfo::*flag;
        void (PlayerArchiveInfo::*set)(int32_t);
    };
    // Each row ties a mission to a map's flag and the setter of that same flag; a mismatched pair
    // would test one map and open another. Mission 21 opens map 1, 41 map 2 and 61 map 3.
    const Unlock unlocks[] = {{21, &PlayerArchiveInfo::mMap1UnLock, &PlayerArchiveInfo::pMap1UnLock},
                              {41, &PlayerArchiveInfo::mMap2UnLock, &PlayerArchiveInfo::pMap2UnLock},
                              {61, &PlayerArchiveInfo::mMap3UnLock, &PlayerArchiveInfo::pMap3UnLock}};
    for (const Unlock& u : unlocks) {
        std::shared_ptr<MissionArchiveInfo> mission = GetMissionArchive(u.missionId);
        // A mission without a record leaves its map as it is, and a map already at 1 is skipped so
        // its setter is not called again on every load.
        if (mission && mission->mIsLock == 0 && info.*u.flag != 1) (info.*u.set)(1);
    }
}
