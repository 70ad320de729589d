#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/EItemType.h"
#include "data/OrderedDict.h"
#include "data/archive/AchievementArchiveInfo.h"
#include "data/archive/ActivitiesArchiveInfo.h"
#include "data/archive/GuideState.h"
#include "data/archive/ItemArchiveInfo.h"
#include "data/archive/KindLists.h"
#include "data/archive/MissionArchiveInfo.h"
#include "data/archive/SkillArchiveInfo.h"
#include "data/archive/TaskArchiveInfo.h"
#include "data/config/ERaceMode.h"
#include "foundation/DateTime.h"

class PlayerArchiveMgr;

/// The item records by kind, stored under "Key_Item_List_" and the kind's name.
using ItemKindLists = KindLists<EItemType, ItemArchiveInfo, &ItemArchiveInfo::mItemType, &ItemArchiveInfo::mItemId>;
/// The achievement records by kind, stored under "Key_Achievement_List_" and the kind's name.
using AchievementKindLists =
    KindLists<EAchievementType, AchievementArchiveInfo, &AchievementArchiveInfo::mAchiType, &AchievementArchiveInfo::mId>;
/// One kind's item records by item id, in the order they were filed.
using ItemArchiveMap = ItemKindLists::Map;
/// One kind's achievement records by id.
using AchievementArchiveMap = AchievementKindLists::Map;

/// The player's saved state in memory, built by PlayerArchiveMgr at start-up and kept for the whole run.
/// Readers change the fields through the properties and then call the manager's matching save operation.
/// The dictionaries keep insertion order; a record filed under a present id replaces the old one in place.
class PlayerArchiveInfo {
public:
    /// The first-race, payment, music, sound and vibration flags set, the rest 0, the dictionaries empty.
    /// The self-storing setters save through the owner (only set the field without one).
    explicit PlayerArchiveInfo(PlayerArchiveMgr* owner = nullptr) : mOwner(owner) {}

    /// Gun in use; 0 for none.
    uint32_t pCurGunId() const { return mCurGunId; }
    void pCurGunId(uint32_t v) { mCurGunId = v; }
    uint32_t pCurCharacterId() const { return mCurCharacterId; }
    void pCurCharacterId(uint32_t v) { mCurCharacterId = v; }
    /// Pet in use; 0 for none.
    uint32_t pCurPetId() const { return mCurPetId; }
    void pCurPetId(uint32_t v) { mCurPetId = v; }
    /// How many endless tickets the daily top-up fills up to.
    uint32_t pMaxEndlessCnt() const { return mMaxEndlessCnt; }
    void pMaxEndlessCnt(uint32_t v) { mMaxEndlessCnt = v; }
    /// Local seconds when the next free pet summon is due.
    uint32_t pFreePetNextTime() const { return mFreePetNextTime; }
    void pFreePetNextTime(uint32_t v) { mFreePetNextTime = v; }
    /// Summons left before a top-rank pet is certain.
    uint32_t pLvSPetRemainCnt() const { return mLvSPetRemainCnt; }
    void pLvSPetRemainCnt(uint32_t v) { mLvSPetRemainCnt = v; }
    /// Step of the online-time award; -1 before it started.
    int32_t pOnlineGiftStep() const { return mOnlineGiftStep; }
    void pOnlineGiftStep(int32_t v) { mOnlineGiftStep = v; }
    /// Local seconds when the next online award is due.
    uint32_t pOnlineGiftNextTime() const { return mOnlineGiftNextTime; }
    void pOnlineGiftNextTime(uint32_t v) { mOnlineGiftNextTime = v; }
    /// 1 once the skill screen was visited.
    uint32_t pIsInSkillPageEver() const { return mIsInSkillPageEver; }
    void pIsInSkillPageEver(uint32_t v) { mIsInSkillPageEver = v; }
    /// 1 once the pet screen was visited.
    uint32_t pIsInPetPageEver() const { return mIsInPetPageEver; }
    void pIsInPetPageEver(uint32_t v) { mIsInPetPageEver = v; }
    /// 1 once the endless screen was visited.
    uint32_t pIsInEndlessPageEver() const { return mIsInEndlessPageEver; }
    void pIsInEndlessPageEver(uint32_t v) { mIsInEndlessPageEver = v; }
    /// The day of reference of the sign-in and the daily-task draw; not stored.
    const KivoUtility::DateTime& pTiDateSnap() const { return m_tiDateSnap; }
    void pTiDateSnap(const KivoUtility::DateTime& v) { m_tiDateSnap = v; }
    /// Month (1 to 12) of the last sign-in; 0 never.
    uint32_t pLastSignInMonth() const { return m_nLastSignInMonth; }
    void pLastSignInMonth(uint32_t v) { m_nLastSignInMonth = v; }
    uint32_t pLastSignInDay() const { return m_nLastSignInDay; }
    void pLastSignInDay(uint32_t v) { m_nLastSignInDay = v; }
    /// Days signed in this month.
    uint32_t pSignInDays() const { return m_nSignInDays; }
    void pSignInDays(uint32_t v) { m_nSignInDays = v; }
    /// A sign-in is possible today; derived at load.
    bool pCanSignFlag() const { return m_bCanSignFlag; }
    void pCanSignFlag(bool v) { m_bCanSignFlag = v; }
    /// Month of the last daily-task draw.
    uint32_t pLastAcceptTask_Month() const { return m_nLastAcceptTask_Month; }
    void pLastAcceptTask_Month(uint32_t v) { m_nLastAcceptTask_Month = v; }
    uint32_t pLastAcceptTask_Day() const { return m_nLastAcceptTask_Day; }
    void pLastAcceptTask_Day(uint32_t v) { m_nLastAcceptTask_Day = v; }
    /// The first race, with its teaching, is still to come.
    bool pIsFirstInGame() const { return m_IsFirstInGame; }
    void pIsFirstInGame(bool v) { m_IsFirstInGame = v; }
    /// The player has not paid yet.
    bool pIsNonePay() const { return m_IsNonePay; }
    void pIsNonePay(bool v) { m_IsNonePay = v; }
    int32_t pVIPGrade() const { return m_VIPGrade; }
    void pVIPGrade(int32_t v) { m_VIPGrade = v; }
    bool pIsOpenMusic() const { return m_IsOpenMusic; }
    void pIsOpenMusic(bool v) { m_IsOpenMusic = v; }
    bool pIsOpenSound() const { return m_IsOpenSound; }
    void pIsOpenSound(bool v) { m_IsOpenSound = v; }
    bool pIsOpenVibrate() const { return m_IsOpenVibrate; }
    void pIsOpenVibrate(bool v) { m_IsOpenVibrate = v; }
    /// Local seconds of the last comeback check.
    uint32_t pLastCheckInTime() const { return m_LastCheckInTime; }
    void pLastCheckInTime(uint32_t v) { m_LastCheckInTime = v; }
    /// The craft teaching was shown.
    bool pIsCraftTeach() const { return m_IsCraftTeach; }
    void pIsCraftTeach(bool v) { m_IsCraftTeach = v; }
    /// The character teaching was shown.
    bool pIsCharacterTeach() const { return m_IsCharacterTeach; }
    void pIsCharacterTeach(bool v) { m_IsCharacterTeach = v; }
    /// The trial-gun offer was made.
    bool pIsFirstGunProbation() const { return m_IsFirstGunProbation; }
    void pIsFirstGunProbation(bool v) { m_IsFirstGunProbation = v; }
    /// Race steering: 0 tilt, 1 touch.
    int32_t pCtrlModeVal() const { return mCtrlModeVal; }
    void pCtrlModeVal(int32_t v) { mCtrlModeVal = v; }
    /// Local seconds when the next energy point is due.
    uint32_t pAddEnergyNextTime() const { return mAddEnergyNextTime; }
    void pAddEnergyNextTime(uint32_t v) { mAddEnergyNextTime = v; }

    // The nine lifetime counters ("Key_OtherAccCnt"). Each setter stores the group; those of the game starts,
    // the missions and the endless runs played also flush.
    uint32_t pEnterGameAccCnt() const { return mEnterGameAccCnt; }
    void pEnterGameAccCnt(uint32_t v);
    uint32_t pMissionPlayAccCnt() const { return mMissionPlayAccCnt; }
    void pMissionPlayAccCnt(uint32_t v);
    uint32_t pMissionPlaySecAccCnt() const { return mMissionPlaySecAccCnt; }
    void pMissionPlaySecAccCnt(uint32_t v);
    uint32_t pMissionWinAccCnt() const { return mMissionWinAccCnt; }
    void pMissionWinAccCnt(uint32_t v);
    uint32_t pEndlessPlayAccCnt() const { return mEndlessPlayAccCnt; }
    void pEndlessPlayAccCnt(uint32_t v);
    uint32_t pEndlessPlaySecAccCnt() const { return mEndlessPlaySecAccCnt; }
    void pEndlessPlaySecAccCnt(uint32_t v);
    uint32_t pDaySignAccCnt() const { return mDaySignAccCnt; }
    void pDaySignAccCnt(uint32_t v);
    uint32_t pFinishTaskAccCnt() const { return mFinishTaskAccCnt; }
    void pFinishTaskAccCnt(uint32_t v);
    uint32_t pPurchaseAccCnt() const { return mPurchaseAccCnt; }
    void pPurchaseAccCnt(uint32_t v);

    // The endless values ("Key_EndLess"): the day stamp of the last ticket top-up, best scores, unlock
    // flags (1 unlocked) and best rounds of the three maps. The setters but the stamp's store the group
    // without a flush.
    uint32_t pFreeSupplyTicketLastTime() const { return mFreeSupplyTicketLastTime; }
    void pFreeSupplyTicketLastTime(uint32_t v) { mFreeSupplyTicketLastTime = v; }
    uint32_t pMap1BestScore() const { return mMap1BestScore; }
    void pMap1BestScore(uint32_t v);
    uint32_t pMap2BestScore() const { return mMap2BestScore; }
    void pMap2BestScore(uint32_t v);
    uint32_t pMap3BestScore() const { return mMap3BestScore; }
    void pMap3BestScore(uint32_t v);
    int32_t pMap1UnLock() const { return mMap1UnLock; }
    void pMap1UnLock(int32_t v);
    int32_t pMap2UnLock() const { return mMap2UnLock; }
    void pMap2UnLock(int32_t v);
    int32_t pMap3UnLock() const { return mMap3UnLock; }
    void pMap3UnLock(int32_t v);
    uint32_t pMap1BestRound() const { return mMap1BestRound; }
    void pMap1BestRound(uint32_t v);
    uint32_t pMap2BestRound() const { return mMap2BestRound; }
    void pMap2BestRound(uint32_t v);
    uint32_t pMap3BestRound() const { return mMap3BestRound; }
    void pMap3BestRound(uint32_t v);

    /// Times the rating prompt was shown.
    uint32_t pPopRatingCount() const { return mPopRatingCount; }
    void pPopRatingCount(uint32_t v) { mPopRatingCount = v; }
    bool pIsObtainRatingReward() const { return mIsObtainRatingReward; }
    void pIsObtainRatingReward(bool v) { mIsObtainRatingReward = v; }
    /// The player went to the store page to rate; the setter stores it and flushes.
    bool pWasGotoRating() const { return mWasGotoRating; }
    void pWasGotoRating(bool v);

    /// The day the ad-gift data belong to.
    const KivoUtility::DateTime& pAdGiftDate() const { return mAdGiftDate; }
    void pAdGiftDate(const KivoUtility::DateTime& v) { mAdGiftDate = v; }
    /// Ad gifts left that day.
    int32_t pAdGiftCnt() const { return mAdGiftCnt; }
    void pAdGiftCnt(int32_t v) { mAdGiftCnt = v; }
    /// Cool-down seconds left.
    float pAdGiftCDSeconds() const { return mAdGiftCDSeconds; }
    void pAdGiftCDSeconds(float v) { mAdGiftCDSeconds = v; }

    /// The old guide's step: always None, writes are ignored.
    GuideState pGuideState() const { return GuideState::None; }
    void pGuideState(GuideState) {}
    /// The user name kept as UTF-8 in mUserName, cut to fit at a character boundary.
    std::string pUserName_String() const;
    void pUserName_String(const std::string& name);

    OrderedDict<EItemType, std::shared_ptr<ItemArchiveMap>>& pItemArchiveDict() { return mItemArchiveDict; }
    OrderedDict<EAchievementType, std::shared_ptr<AchievementArchiveMap>>& pAchievementArchiveDict() {
        return mAchievementArchiveDict;
    }
    OrderedDict<uint32_t, std::shared_ptr<TaskArchiveInfo>>& pTaskArchiveDict() { return mTaskArchiveDict; }
    OrderedDict<uint32_t, std::shared_ptr<ActivitiesArchiveInfo>>& pActivitiesArchiveDict() { return mActivitiesArchiveDict; }
    OrderedDict<uint32_t, std::shared_ptr<MissionArchiveInfo>>& pMissionArchiveDict() { return mMissionArchiveDict; }
    OrderedDict<uint32_t, std::shared_ptr<SkillArchiveInfo>>& pSkillArchiveDict() { return mSkillArchiveDict; }
    /// Times each race mode's rules tip was shown.
    OrderedDict<ERaceMode, uint32_t>& pRaceModeTips() { return mRaceModeTips; }

    /// One kind's item records, or null when the kind has none.
    std::shared_ptr<ItemArchiveMap> GetItemArchiveDict(EItemType type) const;
    /// One kind's achievement records, or null when the kind has none.
    std::shared_ptr<AchievementArchiveMap> GetAchievementArchiveDict(EAchievementType type) const;
    /// A new list of every achievement record, kinds in the map's order.
    std::vector<std::shared_ptr<AchievementArchiveInfo>> GetAchievementArchiveList() const;
    /// Forget every achievement record.
    void ClearAchievementArchiveList() { mAchievementArchiveDict.Clear(); }

    static constexpr size_t mUserName_SIZE = 34;

    uint32_t mCurGunId = 0;
    uint32_t mCurCharacterId = 0;
    uint32_t mCurPetId = 0;
    uint32_t mMaxEndlessCnt = 0;
    uint32_t mFreePetNextTime = 0;
    uint32_t mLvSPetRemainCnt = 0;
    int32_t mOnlineGiftStep = 0;
    uint32_t mOnlineGiftNextTime = 0;
    uint32_t mIsInSkillPageEver = 0;
    uint32_t mIsInPetPageEver = 0;
    uint32_t mIsInEndlessPageEver = 0;
    KivoUtility::DateTime m_tiDateSnap;
    uint32_t m_nLastSignInMonth = 0;
    uint32_t m_nLastSignInDay = 0;
    uint32_t m_nSignInDays = 0;
    bool m_bCanSignFlag = false;
    uint32_t m_nLastAcceptTask_Month = 0;
    uint32_t m_nLastAcceptTask_Day = 0;
    bool m_IsFirstInGame = true;
    bool m_IsNonePay = true;
    int32_t m_VIPGrade = 0;
    bool m_IsOpenMusic = true;
    bool m_IsOpenSound = true;
    bool m_IsOpenVibrate = true;
    uint32_t m_LastCheckInTime = 0;
    bool m_IsCraftTeach = false;
    bool m_IsCharacterTeach = false;
    bool m_IsFirstGunProbation = false;
    int32_t mCtrlModeVal = 0;
    uint32_t mAddEnergyNextTime = 0;
    uint32_t mEnterGameAccCnt = 0;
    uint32_t mMissionPlayAccCnt = 0;
    uint32_t mMissionPlaySecAccCnt = 0;
    uint32_t mMissionWinAccCnt = 0;
    uint32_t mEndlessPlayAccCnt = 0;
    uint32_t mEndlessPlaySecAccCnt = 0;
    uint32_t mDaySignAccCnt = 0;
    uint32_t mFinishTaskAccCnt = 0;
    uint32_t mPurchaseAccCnt = 0;
    uint32_t mFreeSupplyTicketLastTime = 0;
    uint32_t mMap1BestScore = 0;
    uint32_t mMap2BestScore = 0;
    uint32_t mMap3BestScore = 0;
    int32_t mMap1UnLock = 0;
    int32_t mMap2UnLock = 0;
    int32_t mMap3UnLock = 0;
    uint32_t mMap1BestRound = 0;
    uint32_t mMap2BestRound = 0;
    uint32_t mMap3BestRound = 0;
    uint32_t mPopRatingCount = 0;
    bool mIsObtainRatingReward = false;
    bool mWasGotoRating = false;
    KivoUtility::DateTime mAdGiftDate;
    int32_t mAdGiftCnt = 0;
    float mAdGiftCDSeconds = 0.0f;
    std::array<uint8_t, mUserName_SIZE> mUserName{};
    OrderedDict<EItemType, std::shared_ptr<ItemArchiveMap>> mItemArchiveDict;
    OrderedDict<EAchievementType, std::shared_ptr<AchievementArchiveMap>> mAchievementArchiveDict;
    OrderedDict<uint32_t, std::shared_ptr<TaskArchiveInfo>> mTaskArchiveDict;
    OrderedDict<uint32_t, std::shared_ptr<ActivitiesArchiveInfo>> mActivitiesArchiveDict;
    OrderedDict<uint32_t, std::shared_ptr<MissionArchiveInfo>> mMissionArchiveDict;
    OrderedDict<uint32_t, std::shared_ptr<SkillArchiveInfo>> mSkillArchiveDict;
    OrderedDict<ERaceMode, uint32_t> mRaceModeTips;

private:
    void StoreCounters(bool save);
    void StoreEndless();

    PlayerArchiveMgr* mOwner = nullptr;
};
