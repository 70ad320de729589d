#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/EItemType.h"
#include "net/NetData.h"

class ItemSystem;
class PlayerArchiveMgr;

/// The user-data gathering upload (5010), 1144 bytes: the constructor gathers the device, the package
/// signature, the save archive's counts and counters, its gun, character, pet and gift-pack records, and
/// the SIM facts. Nothing sends it at present; no reply is decoded.
class C2G_GatherUserData : public NetData {
public:
    static constexpr size_t LIST_SIZE = 200;

    /// The data of the game's archive and item registry.
    C2G_GatherUserData();
    /// The data of that archive over that registry.
    C2G_GatherUserData(const PlayerArchiveMgr& archive, ItemSystem& items);
    void Fields(NetFieldVisitor& visitor) override;

    /// The archive texts of one kind's records in archive order joined by "|", as ASCII cut at the field;
    /// the number of records.
    static uint32_t ListOf(const PlayerArchiveMgr& archive, EItemType type, std::array<uint8_t, LIST_SIZE>& list);

    std::array<uint8_t, 66> mDeviceMode{};
    std::array<uint8_t, 16> mPkgSign{};
    uint32_t mPurchaseAccCnt = 0;
    uint32_t mCoinCnt = 0;
    uint32_t mCoinAccCnt = 0;
    uint32_t mDiamondCnt = 0;
    uint32_t mDiamondAccCnt = 0;
    /// The race props 50007, 50008, 50005 and 50006, held and gained in total.
    uint32_t mInvisibleCnt = 0;
    uint32_t mInvisibleAccCnt = 0;
    uint32_t mHudunCnt = 0;
    uint32_t mHudunAccCnt = 0;
    uint32_t mNo2Cnt = 0;
    uint32_t mNo2AccCnt = 0;
    uint32_t mMafengwoCnt = 0;
    uint32_t mMafengwoAccCnt = 0;
    uint32_t mCrystalCnt = 0;
    uint32_t mCrystalAccCnt = 0;
    uint32_t mTrueFragmentCnt = 0;
    uint32_t mTrueFragmentAccCnt = 0;
    uint32_t mMonsterSoulCnt = 0;
    uint32_t mMonsterSoulAccCnt = 0;
    /// Missions won with all three stars.
    uint32_t mStarCnt = 0;
    uint32_t mChestCnt = 0;
    uint32_t mChestAccCnt = 0;
    uint32_t mEnterGameAccCnt = 0;
    uint32_t mMissionPlayAccCnt = 0;
    uint32_t mMissionPlayAccTime = 0;
    uint32_t mMissionWinAccCnt = 0;
    uint32_t mEndlessPlayAccCnt = 0;
    uint32_t mEndlessPlayAccTime = 0;
    /// The furthest unlocked mission.
    uint32_t mUnlockMissionId = 0;
    uint32_t mUnlockWeaponCnt = 0;
    std::array<uint8_t, LIST_SIZE> mUnlockWeaponList{};
    uint32_t mUnlockHeroCnt = 0;
    std::array<uint8_t, LIST_SIZE> mUnlockHeroList{};
    uint32_t mUnlockPetCnt = 0;
    std::array<uint8_t, LIST_SIZE> mUnlockPetList{};
    uint32_t mUnlockGiftCnt = 0;
    std::array<uint8_t, LIST_SIZE> mUnlockGiftList{};
    uint32_t mDaySignAccCnt = 0;
    uint32_t mFinishTaskAccCnt = 0;
    uint32_t mAchievementPoint = 0;
    uint32_t mEndlessMap1BestRound = 0;
    uint32_t mEndlessMap2BestRound = 0;
    uint32_t mEndlessMap3BestRound = 0;
    uint32_t mEndlessMap1BestScore = 0;
    uint32_t mEndlessMap2BestScore = 0;
    uint32_t mEndlessMap3BestScore = 0;
    int32_t mVIPClass = 0;
    /// The SIM's subscriber id as the Android host reported it (ASCII).
    std::array<uint8_t, 42> mIMSI{};
    /// The SIM card's province as the host reported it (UTF-8).
    std::array<uint8_t, 22> mSimProvince{};
    /// 4: the system knows no SIM card type.
    int32_t mSimCardType = 4;
    /// The sales channel (ASCII); the system has none.
    std::array<uint8_t, 22> mSPChannel{};
};
