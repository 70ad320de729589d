/*
 * Holds what one gun row states as plain values, most of them behind a getter and a setter of the
 * same name that check nothing. The gun reader writes the public fields directly, then hands the
 * finished record to the item's gunCfg. Numbers that grow with a level are kept as a starting
 * value and an increase, and GetCarBaseParam computes the race values from the R_ pairs on demand,
 * so no computed level value is stored here. Bullet data sits in fixed grids by kind and fire
 * level. Whatever a row leaves out keeps its default.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/EItemGetType.h"
#include "data/EItemType.h"
#include "data/config/CarBaseParam.h"

/// The record of a gun row: the player's vehicle set (car, boat and craft models), its price, the four
/// upgradable driving parameters with their growth per level and the upgrade prices.
class GunCfg {
public:
    /// Rows of the bullet grids: bullet kinds.
    static constexpr int32_t mBulletType_SIZE = 10;
    /// Columns of the bullet grids: fire levels 1 to 4.
    static constexpr int32_t mBulletFireLv_SIZE = 4;
    // Indexed by kind first and fire level second, both from 0: the cell of kind 2 at fire level 3
    // is grid[2][2]. std::array does not check the index in operator[], so callers must keep to 10
    // and 4.
    template <typename T>
    using Grid = std::array<std::array<T, mBulletFireLv_SIZE>, mBulletType_SIZE>;

    // Starts with one zero for each grid row, so the list can be indexed by kind before a row is
    // read. Reading a row's bullet types replaces the list together with its length.
    GunCfg() : mBulletTypeArr(mBulletType_SIZE, 0) {}

    /// The five race values at the player's levels (speed, nitro, acceleration, drift): all at level 10
    /// for the lent trial gun, by the levels when the player owns the gun, else 0.
    CarBaseParam GetCarBaseParam(bool trialLent, bool owned, const std::array<uint32_t, 4>& levels) const;

    uint32_t pID() const { return mID; }
    void pID(uint32_t v) { mID = v; }
    EItemType pType() const { return mType; }
    void pType(EItemType v) { mType = v; }
    /// GunFragment: bought with gun fragments.
    EItemGetType pGetType() const { return mGetType; }
    void pGetType(EItemGetType v) { mGetType = v; }
    // Comes from the row's head, as the get type does, and not from an element of its own.
    uint32_t pNeedFragment() const { return mNeedFragment; }
    void pNeedFragment(uint32_t v) { mNeedFragment = v; }
    // The gun reader does not set this; the name it reads goes to the ItemInfo.
    const std::string& pName() const { return mName; }
    void pName(std::string v) { mName = std::move(v); }
    const std::string& pDesc() const { return mDesc; }
    void pDesc(std::string v) { mDesc = std::move(v); }
    const std::string& pIconPath() const { return mIconPath; }
    void pIconPath(std::string v) { mIconPath = std::move(v); }
    // The length follows the row's piece count and may differ from mBulletType_SIZE, so loop by
    // size() and not by the constant.
    const std::vector<int32_t>& pBulletTypeArr() const { return mBulletTypeArr; }
    void pBulletTypeArr(std::vector<int32_t> v) { mBulletTypeArr = std::move(v); }
    // Returned by reference to spare a copy of 40 cells; the reference is valid only as long as
    // this record lives.
    const Grid<int32_t>& pBulletPrefabId() const { return mBulletPrefabId; }
    void pBulletPrefabId(const Grid<int32_t>& v) { mBulletPrefabId = v; }
    const Grid<uint32_t>& pBindCnt() const { return mBindCnt; }
    // An array has no heap storage to hand over, so the grid setters take a const reference and
    // copy, while the string setters take a value and move it.
    void pBindCnt(const Grid<uint32_t>& v) { mBindCnt = v; }
    const Grid<float>& pFireDamage() const { return mFireDamage; }
    void pFireDamage(const Grid<float>& v) { mFireDamage = v; }
    const Grid<float>& pBulletScale() const { return mBulletScale; }
    void pBulletScale(const Grid<float>& v) { mBulletScale = v; }
    uint32_t pHolderType() const { return mHolderType; }
    void pHolderType(uint32_t v) { mHolderType = v; }
    /// The car model (the race's car form and the gun page's model).
    const std::string& pPrefabPath() const { return mPrefabPath; }
    void pPrefabPath(std::string v) { mPrefabPath = std::move(v); }
    const std::string& pPrefabBoatPath() const { return mPrefabBoatPath; }
    void pPrefabBoatPath(std::string v) { mPrefabBoatPath = std::move(v); }
    const std::string& pPrefabCraftPath() const { return mPrefabCraftPath; }
    void pPrefabCraftPath(std::string v) { mPrefabCraftPath = std::move(v); }
    const std::string& pBulletPrefabPath() const { return mBulletPrefabPath; }
    void pBulletPrefabPath(std::string v) { mBulletPrefabPath = std::move(v); }
    const std::string& pQkPath() const { return mQkPath; }
    void pQkPath(std::string v) { mQkPath = std::move(v); }
    uint32_t pMaxCount() const { return mMaxCount; }
    void pMaxCount(uint32_t v) { mMaxCount = v; }
    /// Quality rank shown on the gun pages.
    uint32_t pRank() const { return mRank; }
    void pRank(uint32_t v) { mRank = v; }
    uint32_t pCost_Coin() const { return mCost_Coin; }
    void pCost_Coin(uint32_t v) { mCost_Coin = v; }
    uint32_t pCost_Diamond() const { return mCost_Diamond; }
    void pCost_Diamond(uint32_t v) { mCost_Diamond = v; }
    /// Base power figure.
    uint32_t pPower() const { return mPower; }
    void pPower(uint32_t v) { mPower = v; }
    // Separate from pR_SpeedParam_Init: GetCarBaseParam does not use this pair, nor the three
    // after it, so changing them leaves the race values as they are.
    float pSpeedParam_Init() const { return mSpeedParam_Init; }
    void pSpeedParam_Init(float v) { mSpeedParam_Init = v; }
    float pSpeedParam_Inc() const { return mSpeedParam_Inc; }
    void pSpeedParam_Inc(float v) { mSpeedParam_Inc = v; }
    float pNo2Param_Init() const { return mNo2Param_Init; }
    void pNo2Param_Init(float v) { mNo2Param_Init = v; }
    float pNo2Param_Inc() const { return mNo2Param_Inc; }
    void pNo2Param_Inc(float v) { mNo2Param_Inc = v; }
    float pAccParam_Init() const { return mAccParam_Init; }
    void pAccParam_Init(float v) { mAccParam_Init = v; }
    float pAccParam_Inc() const { return mAccParam_Inc; }
    void pAccParam_Inc(float v) { mAccParam_Inc = v; }
    float pDriftParam_Init() const { return mDriftParam_Init; }
    void pDriftParam_Init(float v) { mDriftParam_Init = v; }
    float pDriftParam_Inc() const { return mDriftParam_Inc; }
    void pDriftParam_Inc(float v) { mDriftParam_Inc = v; }
    // Value at level 1. Level L gives init * (1 + inc)^(L - 1): with init 100 and inc 0.1, level 1
    // gives 100, level 3 gives 121 and the trial gun's level 10 about 235.8. The formula has no
    // clamp, so level 0 would give less than init, about 90.9.
    float pR_SpeedParam_Init() const { return mR_SpeedParam_Init; }
    void pR_SpeedParam_Init(float v) { mR_SpeedParam_Init = v; }
    // A fraction and not a percentage: 0.1 means ten percent more per level, compounded. At 0 the
    // value stays at its start for every level.
    float pR_SpeedParam_Inc() const { return mR_SpeedParam_Inc; }
    void pR_SpeedParam_Inc(float v) { mR_SpeedParam_Inc = v; }
    float pR_No2Param_Init() const { return mR_No2Param_Init; }
    void pR_No2Param_Init(float v) { mR_No2Param_Init = v; }
    float pR_No2Param_Inc() const { return mR_No2Param_Inc; }
    void pR_No2Param_Inc(float v) { mR_No2Param_Inc = v; }
    float pR_AccParam_Init() const { return mR_AccParam_Init; }
    void pR_AccParam_Init(float v) { mR_AccParam_Init = v; }
    float pR_AccParam_Inc() const { return mR_AccParam_Inc; }
    void pR_AccParam_Inc(float v) { mR_AccParam_Inc = v; }
    float pR_DriftParam_Init() const { return mR_DriftParam_Init; }
    void pR_DriftParam_Init(float v) { mR_DriftParam_Init = v; }
    float pR_DriftParam_Inc() const { return mR_DriftParam_Inc; }
    void pR_DriftParam_Inc(float v) { mR_DriftParam_Inc = v; }
    // The second drift value has its own start and increase but grows with the same drift level as
    // the first, the fourth entry of the levels array; there is no fifth level.
    float pR_DriftParam_2_Init() const { return mR_DriftParam_2_Init; }
    void pR_DriftParam_2_Init(float v) { mR_DriftParam_2_Init = v; }
    float pR_DriftParam_2_Inc() const { return mR_DriftParam_2_Inc; }
    void pR_DriftParam_2_Inc(float v) { mR_DriftParam_2_Inc = v; }
    float pR_LiveTime() const { return mR_LiveTime; }
    void pR_LiveTime(float v) { mR_LiveTime = v; }
    uint32_t pR_Range() const { return mR_Range; }
    void pR_Range(uint32_t v) { mR_Range = v; }
    float pR_BulletSize() const { return mR_BulletSize; }
    void pR_BulletSize(float v) { mR_BulletSize = v; }
    // The accessor's name lacks the R_ that its field mR_SkillType and the row's element carry.
    uint32_t pSkillType() const { return mR_SkillType; }
    void pSkillType(uint32_t v) { mR_SkillType = v; }
    float pR_SkillParam_Init() const { return mR_SkillParam_Init; }
    void pR_SkillParam_Init(float v) { mR_SkillParam_Init = v; }
    float pR_SkillParam_Inc() const { return mR_SkillParam_Inc; }
    void pR_SkillParam_Inc(float v) { mR_SkillParam_Inc = v; }
    /// The highest level of each of the four parameters.
    uint32_t pR_MaxLv() const { return mR_MaxLv; }
    void pR_MaxLv(uint32_t v) { mR_MaxLv = v; }
    // Start of the coin price, paired with pUpLevel_Coin_Inc. The price is a whole number while
    // its increase is a float.
    uint32_t pUpLevel_Coin_Init() const { return mUpLevel_Coin_Init; }
    void pUpLevel_Coin_Init(uint32_t v) { mUpLevel_Coin_Init = v; }
    float pUpLevel_Coin_Inc() const { return mUpLevel_Coin_Inc; }
    void pUpLevel_Coin_Inc(float v) { mUpLevel_Coin_Inc = v; }
    /// When nonzero, upgrades are paid in diamonds instead of coins.
    uint32_t pUpLevel_Diamond_Init() const { return mUpLevel_Diamond_Init; }
    void pUpLevel_Diamond_Init(uint32_t v) { mUpLevel_Diamond_Init = v; }
    // Matters only together with a nonzero diamond start price; with a start of 0 the coin pair
    // applies.
    float pUpLevel_Diamond_Inc() const { return mUpLevel_Diamond_Inc; }
    void pUpLevel_Diamond_Inc(float v) { mUpLevel_Diamond_Inc = v; }

    // The id, kind, texts and maximum count live in the ItemInfo; these stay 0 or empty.
    uint32_t mID = 0;
    EItemType mType = EItemType::Unknow;
    // A gun counts as bought until the reader copies the get type from the row's head.
    EItemGetType mGetType = EItemGetType::Buy;
    uint32_t mNeedFragment = 0;
    std::string mName;
    std::string mDesc;
    std::string mIconPath;
    // Filled by the constructor, so its starting length is 10 and not 0.
    std::vector<int32_t> mBulletTypeArr;
    // The braces zero all the cells; without them a new record would hold indeterminate numbers.
    // The reader relies on this, because it writes only the kinds a row lists: with 3 kinds, rows
    // 3 to 9 stay 0.
    Grid<int32_t> mBulletPrefabId{};
    Grid<uint32_t> mBindCnt{};
    Grid<float> mFireDamage{};
    Grid<float> mBulletScale{};
    uint32_t mHolderType = 0;
    std::string mPrefabPath;
    std::string mPrefabBoatPath;
    std::string mPrefabCraftPath;
    std::string mBulletPrefabPath;
    std::string mQkPath;
    uint32_t mMaxCount = 0;
    uint32_t mRank = 0;
    uint32_t mCost_Coin = 0;
    uint32_t mCost_Diamond = 0;
    uint32_t mPower = 0;
    float mSpeedParam_Init = 0.0f;
    float mSpeedParam_Inc = 0.0f;
    float mNo2Param_Init = 0.0f;
    float mNo2Param_Inc = 0.0f;
    float mAccParam_Init = 0.0f;
    float mAccParam_Inc = 0.0f;
    float mDriftParam_Init = 0.0f;
    float mDriftParam_Inc = 0.0f;
    uint32_t mR_SpeedMaxLv = 0;
    // From here on the R_ pairs are the ones GetCarBaseParam reads. Each start must stay with its
    // own increase, since both are floats and a swap would still compile.
    float mR_SpeedParam_Init = 0.0f;
    float mR_SpeedParam_Inc = 0.0f;
    uint32_t mR_No2MaxLv = 0;
    float mR_No2Param_Init = 0.0f;
    float mR_No2Param_Inc = 0.0f;
    uint32_t mR_AccMaxLv = 0;
    float mR_AccParam_Init = 0.0f;
    float mR_AccParam_Inc = 0.0f;
    uint32_t mR_DriftMaxLv = 0;
    float mR_DriftParam_Init = 0.0f;
    float mR_DriftParam_Inc = 0.0f;
    float mR_DriftParam_2_Init = 0.0f;
    float mR_DriftParam_2_Inc = 0.0f;
    float mR_LiveTime = 0.0f;
    uint32_t mR_Range = 0;
    float mR_BulletSize = 0.0f;
    uint32_t mR_SkillType = 0;
    uint32_t mR_SkillMaxLv = 0;
    float mR_SkillParam_Init = 0.0f;
    float mR_SkillParam_Inc = 0.0f;
    // One limit shared by the four parameters, read from a single element of the row.
    uint32_t mR_MaxLv = 0;
    uint32_t mUpLevel_Coin_Init = 0;
    float mUpLevel_Coin_Inc = 0.0f;
    uint32_t mUpLevel_Diamond_Init = 0;
    float mUpLevel_Diamond_Inc = 0.0f;
};
