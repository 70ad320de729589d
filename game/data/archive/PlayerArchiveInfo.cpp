/*
 * Holds the setters that store what they change, and the lookups into the record dictionaries. A
 * counter or endless setter changes its field and then has the owning manager save the whole
 * group, while the rating flag goes directly to the archive store. The lookups return shared
 * pointers to live data, so changes made through them reach the archive in memory but are not
 * stored by these methods.
 */
#include "data/archive/PlayerArchiveInfo.h"

#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "foundation/StringHelper.h"

// Without an owner nothing is stored and only the field changes. The save flag is passed on to ask
// for a flush as well.
void PlayerArchiveInfo::StoreCounters(bool save) {
    if (mOwner) mOwner->SaveOtherAccCntData(save);
}

// Never asks for a flush, so new scores, rounds and unlock flags rely on a later one.
void PlayerArchiveInfo::StoreEndless() {
    if (mOwner) mOwner->SaveEndlessData(false);
}

void PlayerArchiveInfo::pEnterGameAccCnt(uint32_t v) {
    // The field is set first because the store call carries no value; the owner has only the field
    // to take it from.
    mEnterGameAccCnt = v;
    StoreCounters(true);
}

void PlayerArchiveInfo::pMissionPlayAccCnt(uint32_t v) {
    mMissionPlayAccCnt = v;
    StoreCounters(true);
}

void PlayerArchiveInfo::pMissionPlaySecAccCnt(uint32_t v) {
    mMissionPlaySecAccCnt = v;
    StoreCounters(false);
}

void PlayerArchiveInfo::pMissionWinAccCnt(uint32_t v) {
    mMissionWinAccCnt = v;
    StoreCounters(false);
}

void PlayerArchiveInfo::pEndlessPlayAccCnt(uint32_t v) {
    mEndlessPlayAccCnt = v;
    StoreCounters(true);
}

void PlayerArchiveInfo::pEndlessPlaySecAccCnt(uint32_t v) {
    mEndlessPlaySecAccCnt = v;
    StoreCounters(false);
}

void PlayerArchiveInfo::pDaySignAccCnt(uint32_t v) {
    mDaySignAccCnt = v;
    StoreCounters(false);
}

void PlayerArchiveInfo::pFinishTaskAccCnt(uint32_t v) {
    mFinishTaskAccCnt = v;
    StoreCounters(false);
}

void PlayerArchiveInfo::pPurchaseAccCnt(uint32_t v) {
    mPurchaseAccCnt = v;
    StoreCounters(false);
}

void PlayerArchiveInfo::pMap1BestScore(uint32_t v) {
    mMap1BestScore = v;
    StoreEndless();
}

void PlayerArchiveInfo::pMap2BestScore(uint32_t v) {
    mMap2BestScore = v;
    StoreEndless();
}

void PlayerArchiveInfo::pMap3BestScore(uint32_t v) {
    mMap3BestScore = v;
    StoreEndless();
}

void PlayerArchiveInfo::pMap1UnLock(int32_t v) {
    mMap1UnLock = v;
    StoreEndless();
}

void PlayerArchiveInfo::pMap2UnLock(int32_t v) {
    mMap2UnLock = v;
    StoreEndless();
}

void PlayerArchiveInfo::pMap3UnLock(int32_t v) {
    mMap3UnLock = v;
    StoreEndless();
}

void PlayerArchiveInfo::pMap1BestRound(uint32_t v) {
    mMap1BestRound = v;
    StoreEndless();
}

void PlayerArchiveInfo::pMap2BestRound(uint32_t v) {
    mMap2BestRound = v;
    StoreEndless();
}

void PlayerArchiveInfo::pMap3BestRound(uint32_t v) {
    mMap3BestRound = v;
    StoreEndless();
}

// Needs no owner, unlike the setters above: the flag has a key of its own and is flushed at once.
void PlayerArchiveInfo::pWasGotoRating(bool v) {
    mWasGotoRating = v;
    ArchiveStore::Current().SetBoolean(LocalStorgeConst::WAS_GOTO_RATING, v);
    ArchiveStore::Current().Save();
}

std::string PlayerArchiveInfo::pUserName_String() const { return KivoUtility::StringHelper::FromUTF8Byte(mUserName); }

void PlayerArchiveInfo::pUserName_String(const std::string& name) {
    // Cleared first, so a shorter name leaves nothing of a longer one behind.
    KivoUtility::StringHelper::ToUTF8Byte(name, mUserName, true);
}

std::shared_ptr<ItemArchiveMap> PlayerArchiveInfo::GetItemArchiveDict(EItemType type) const {
    // This is the dictionary's own map, so a record added to it is added to the archive.
    return mItemArchiveDict.Find(type);
}

std::shared_ptr<AchievementArchiveMap> PlayerArchiveInfo::GetAchievementArchiveDict(EAchievementType type) const {
    return mAchievementArchiveDict.Find(type);
}

std::vector<std::shared_ptr<AchievementArchiveInfo>> PlayerArchiveInfo::GetAchievementArchiveList() const {
    std::vector<std::shared_ptr<AchievementArchiveInfo>> list;
    // Each map is dereferenced unchecked, so the dictionary must hold no null map; KindLists::File
    // keeps to this by making the map before adding it. The new list shares its records with the
    // archive: editing a record changes both, while removing one from the list leaves the archive
    // as it is.
    for (const auto& [type, records] : mAchievementArchiveDict)
        for (const auto& [id, record] : *records) list.push_back(record);
    return list;
}
