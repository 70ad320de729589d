/*
 * Takes a snapshot of the player's save archive, the device and the SIM facts, and packs it as one
 * fixed-size record. The constructor does all the gathering, so later changes in the archive do
 * not reach a message already built. ListOf turns the item records of one kind into text and a
 * count, and HeldAndGained reads the race props. Fields then visits the members in wire order,
 * which differs from the order of gathering.
 */
#include "net/messages/C2G_GatherUserData.h"

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/SysParamMgr.h"
#include "foundation/StringEx.h"
#include "foundation/StringHelper.h"
#include "net/messages/AchievementPoints.h"
#include "net/messages/PkgSign.h"

namespace {

// A mission counts towards mStarCnt from this number of stars.
constexpr uint32_t ALL_STARS = 3;

// Both outputs are overwritten in every case: an item without an archive record reports 0 held and
// 0 gained.
void HeldAndGained(const PlayerArchiveMgr& archive, uint32_t itemId, uint32_t& count, uint32_t& acc)
{
    std::shared_ptr<ItemArchiveInfo> record = archive.GetItemArchiveInfo(itemId);
    count = record ? record->mCount : 0;
    acc = record ? record->mAccCount : 0;
}

}  // namespace

// Delegates, so both constructors gather by the same path.
C2G_GatherUserData::C2G_GatherUserData() : C2G_GatherUserData(PlayerArchiveMgr::instance(), ItemSystem::instance()) {}

C2G_GatherUserData::C2G_GatherUserData(const PlayerArchiveMgr& archive, ItemSystem& items)
{
    using KivoUtility::StringHelper;
    SysParamMgr& params = SysParamMgr::instance();
    StringHelper::ToASCIIByte(params.GetDeviceModelName(), mDeviceMode);
    mPkgSign = PkgSign::FromSettings();
    mCoinCnt = archive.GetCoin();
    mCoinAccCnt = archive.GetCoinAcc();
    mDiamondCnt = archive.GetDiamond();
    mDiamondAccCnt = archive.GetDiamondAcc();
    HeldAndGained(archive, PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID, mInvisibleCnt, mInvisibleAccCnt);
    HeldAndGained(archive, PlayerArchiveMgr::RACE_HUDUN_ITEM_ID, mHudunCnt, mHudunAccCnt);
    HeldAndGained(archive, PlayerArchiveMgr::RACE_NO2_ITEM_ID, mNo2Cnt, mNo2AccCnt);
    HeldAndGained(archive, PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID, mMafengwoCnt, mMafengwoAccCnt);
    mCrystalCnt = archive.GetCrystalCnt();
    mCrystalAccCnt = archive.GetCrystalAccCnt();
    mTrueFragmentCnt = archive.GetGunFragmentCnt();
    mTrueFragmentAccCnt = archive.GetGunFragmentAccCnt();
    mMonsterSoulCnt = archive.GetMonsterSoul();
    mMonsterSoulAccCnt = archive.GetMonsterSoulAcc();
    mChestCnt = archive.GetChestCnt();
    mChestAccCnt = archive.GetChestAccCnt();
    mUnlockMissionId = archive.GetNearestMissionId();
    // The four calls each fill a count and its list together; the two must come from the same call
    // to agree.
    mUnlockWeaponCnt = ListOf(archive, EItemType::Gun, mUnlockWeaponList);
    mUnlockHeroCnt = ListOf(archive, EItemType::Character, mUnlockHeroList);
    mUnlockPetCnt = ListOf(archive, EItemType::Pet, mUnlockPetList);
    mUnlockGiftCnt = ListOf(archive, EItemType::GoodsGift, mUnlockGiftList);
    // The only value here that needs the item registry; the rest comes from the archive and the
    // system parameters.
    mAchievementPoint = AchievementPoints::Finished(archive, items);
    // Without archive info these fields keep their zero defaults, and the message can still be
    // packed.
    if (const PlayerArchiveInfo* info = archive.pPlayerArchiveInfo()) {
        mPurchaseAccCnt = info->mPurchaseAccCnt;
        // Counts missions, not stars: missions with 3, 2 and 3 stars give 2.
        for (const auto& [id, mission] : info->mMissionArchiveDict) mStarCnt += mission->mStarCnt >= ALL_STARS ? 1 : 0;
        mEnterGameAccCnt = info->mEnterGameAccCnt;
        mMissionPlayAccCnt = info->mMissionPlayAccCnt;
        mMissionPlayAccTime = info->mMissionPlaySecAccCnt;
        mMissionWinAccCnt = info->mMissionWinAccCnt;
        mEndlessPlayAccCnt = info->mEndlessPlayAccCnt;
        mEndlessPlayAccTime = info->mEndlessPlaySecAccCnt;
        mDaySignAccCnt = info->mDaySignAccCnt;
        mFinishTaskAccCnt = info->mFinishTaskAccCnt;
        mEndlessMap1BestRound = info->mMap1BestRound;
        mEndlessMap2BestRound = info->mMap2BestRound;
        mEndlessMap3BestRound = info->mMap3BestRound;
        mEndlessMap1BestScore = info->mMap1BestScore;
        mEndlessMap2BestScore = info->mMap2BestScore;
        mEndlessMap3BestScore = info->mMap3BestScore;
        mVIPClass = info->m_VIPGrade;
    }
    StringHelper::ToASCIIByte(params.pIMSICode(), mIMSI);
    KivoUtility::StringEx::ToUTF8Byte(params.pSimCardProvince(), mSimProvince);
    StringHelper::ToASCIIByte(params.pSPChannel(), mSPChannel);
}

// Records are joined in the map's order. Three records with the texts A, B and C give "A|B|C" and
// the result 3.
uint32_t C2G_GatherUserData::ListOf(const PlayerArchiveMgr& archive, EItemType type, std::array<uint8_t, LIST_SIZE>& list)
{
    // Cleared before the early return, so a kind without records yields a zeroed list along with
    // the count 0.
    list.fill(0);
    const PlayerArchiveInfo* info = archive.pPlayerArchiveInfo();
    std::shared_ptr<ItemArchiveMap> records = info ? info->GetItemArchiveDict(type) : nullptr;
    if (!records) return 0;
    std::string text;
    uint32_t count = 0;
    for (const auto& [id, record] : *records) {
        // The separator goes before every record but the first, so the text has no leading or
        // trailing bar. The count rises here for each record, whatever the text's length.
        if (count++ > 0) text += "|";
        text += record->ToString();
    }
    KivoUtility::StringHelper::ToASCIIByte(text, list);
    // The number of records in the archive, not of those that fit: a text longer than the field is
    // cut, but the count is not lowered.
    return count;
}

// The order of the visits is the wire layout, so a field moved or added here shifts everything
// after it. The sizes add up to 82 bytes of device and signature, 116 of counters, 816 of lists,
// 36 of further counters and 94 for the rest, 1144 in all.
void C2G_GatherUserData::Fields(NetFieldVisitor& visitor)
{
    visitor(mDeviceMode);
    visitor(mPkgSign);
    // Pointers let one loop visit the members themselves; a list of plain values would hand the
    // visitor copies.
    for (uint32_t* field : {&mPurchaseAccCnt, &mCoinCnt, &mCoinAccCnt, &mDiamondCnt, &mDiamondAccCnt, &mInvisibleCnt,
                            &mInvisibleAccCnt, &mHudunCnt, &mHudunAccCnt, &mNo2Cnt, &mNo2AccCnt, &mMafengwoCnt,
                            &mMafengwoAccCnt, &mCrystalCnt, &mCrystalAccCnt, &mTrueFragmentCnt, &mTrueFragmentAccCnt,
                            &mMonsterSoulCnt, &mMonsterSoulAccCnt, &mStarCnt, &mChestCnt, &mChestAccCnt,
                            &mEnterGameAccCnt, &mMissionPlayAccCnt, &mMissionPlayAccTime, &mMissionWinAccCnt,
                            &mEndlessPlayAccCnt, &mEndlessPlayAccTime, &mUnlockMissionId})
        visitor(*field);
    visitor(mUnlockWeaponCnt);
    visitor(mUnlockWeaponList);
    visitor(mUnlockHeroCnt);
    visitor(mUnlockHeroList);
    visitor(mUnlockPetCnt);
    visitor(mUnlockPetList);
    visitor(mUnlockGiftCnt);
    visitor(mUnlockGiftList);
    for (uint32_t* field : {&mDaySignAccCnt, &mFinishTaskAccCnt, &mAchievementPoint, &mEndlessMap1BestRound,
                            &mEndlessMap2BestRound, &mEndlessMap3BestRound, &mEndlessMap1BestScore,
                            &mEndlessMap2BestScore, &mEndlessMap3BestScore})
        visitor(*field);
    visitor(mVIPClass);
    visitor(mIMSI);
    visitor(mSimProvince);
    visitor(mSimCardType);
    visitor(mSPChannel);
}
