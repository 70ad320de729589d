#pragma once

#include <cstdint>
#include <string>

#include "data/EItemGetType.h"
#include "data/EItemType.h"
#include "data/config/EPetBuffType.h"

/// The record of a pet row: the rider's model, its skill with its per-level values, the partner bonus
/// and the level-up prices.
class PetCfg {
public:
    uint32_t pID() const { return mID; }
    void pID(uint32_t v) { mID = v; }
    EItemType pType() const { return mType; }
    void pType(EItemType v) { mType = v; }
    /// The random summon takes only Buy and Chest_Buy pets; GunFragment pets are paid with gun fragments.
    EItemGetType pGetType() const { return mGetType; }
    void pGetType(EItemGetType v) { mGetType = v; }
    uint32_t pNeedFragment() const { return mNeedFragment; }
    void pNeedFragment(uint32_t v) { mNeedFragment = v; }
    const std::string& pName() const { return mName; }
    void pName(std::string v) { mName = std::move(v); }
    const std::string& pDesc() const { return mDesc; }
    void pDesc(std::string v) { mDesc = std::move(v); }
    const std::string& pIconPath() const { return mIconPath; }
    void pIconPath(std::string v) { mIconPath = std::move(v); }
    const std::string& pPrefabPath() const { return mPrefabPath; }
    void pPrefabPath(std::string v) { mPrefabPath = std::move(v); }
    /// The animation the model plays when the pet is shown.
    const std::string& pShowAction() const { return mShowAction; }
    void pShowAction(std::string v) { mShowAction = std::move(v); }
    const std::string& pBulletPrefabPath() const { return mBulletPrefabPath; }
    void pBulletPrefabPath(std::string v) { mBulletPrefabPath = std::move(v); }
    uint32_t pMaxCount() const { return mMaxCount; }
    void pMaxCount(uint32_t v) { mMaxCount = v; }
    /// 1 to 4; 4 is the top rank.
    uint32_t pRank() const { return mRank; }
    void pRank(uint32_t v) { mRank = v; }
    /// A text key.
    const std::string& pSkillName() const { return mSkillName; }
    void pSkillName(std::string v) { mSkillName = std::move(v); }
    /// The item id of the partner character.
    uint32_t pCpId() const { return mCpId; }
    void pCpId(uint32_t v) { mCpId = v; }
    EPetBuffType pCpBuffType() const { return mCpBuffType; }
    void pCpBuffType(EPetBuffType v) { mCpBuffType = v; }
    /// The bonus text, formatted at load with its percentage.
    const std::string& pCpBuffDesc() const { return mCpBuffDesc; }
    void pCpBuffDesc(std::string v) { mCpBuffDesc = std::move(v); }
    /// The bonus as a fraction of the car's base value.
    float pCpBuffParam() const { return mCpBuffParam; }
    void pCpBuffParam(float v) { mCpBuffParam = v; }
    /// A speed text shown with the skill (looked up at load).
    const std::string& pSpeedDesc() const { return mSpeedDesc; }
    void pSpeedDesc(std::string v) { mSpeedDesc = std::move(v); }
    /// A text key.
    const std::string& pSkillDesc() const { return mSkillDesc; }
    void pSkillDesc(std::string v) { mSkillDesc = std::move(v); }
    uint32_t pCost_Coin() const { return mCost_Coin; }
    void pCost_Coin(uint32_t v) { mCost_Coin = v; }
    uint32_t pCost_Diamond() const { return mCost_Diamond; }
    void pCost_Diamond(uint32_t v) { mCost_Diamond = v; }
    uint32_t pPower() const { return mPower; }
    void pPower(uint32_t v) { mPower = v; }
    float pDamageParam_Init() const { return mDamageParam_Init; }
    void pDamageParam_Init(float v) { mDamageParam_Init = v; }
    float pDamageParam_Inc() const { return mDamageParam_Inc; }
    void pDamageParam_Inc(float v) { mDamageParam_Inc = v; }
    float pSpeedParam_Init() const { return mSpeedParam_Init; }
    void pSpeedParam_Init(float v) { mSpeedParam_Init = v; }
    float pSpeedParam_Inc() const { return mSpeedParam_Inc; }
    void pSpeedParam_Inc(float v) { mSpeedParam_Inc = v; }
    float pSkillParam_Init() const { return mSkillParam_Init; }
    void pSkillParam_Init(float v) { mSkillParam_Init = v; }
    float pSkillParam_Inc() const { return mSkillParam_Inc; }
    void pSkillParam_Inc(float v) { mSkillParam_Inc = v; }
    float pR_DamageParam_Init() const { return mR_DamageParam_Init; }
    void pR_DamageParam_Init(float v) { mR_DamageParam_Init = v; }
    float pR_DamageParam_Inc() const { return mR_DamageParam_Inc; }
    void pR_DamageParam_Inc(float v) { mR_DamageParam_Inc = v; }
    float pR_SpeedParam_Init() const { return mR_SpeedParam_Init; }
    void pR_SpeedParam_Init(float v) { mR_SpeedParam_Init = v; }
    float pR_SpeedParam_Inc() const { return mR_SpeedParam_Inc; }
    void pR_SpeedParam_Inc(float v) { mR_SpeedParam_Inc = v; }
    uint32_t pSkillType() const { return mR_SkillType; }
    void pSkillType(uint32_t v) { mR_SkillType = v; }
    /// The race value of the pet's skill, per level.
    float pR_SkillParam_Init() const { return mR_SkillParam_Init; }
    void pR_SkillParam_Init(float v) { mR_SkillParam_Init = v; }
    float pR_SkillParam_Inc() const { return mR_SkillParam_Inc; }
    void pR_SkillParam_Inc(float v) { mR_SkillParam_Inc = v; }
    uint32_t pR_MaxLv() const { return mR_MaxLv; }
    void pR_MaxLv(uint32_t v) { mR_MaxLv = v; }
    /// Coins of a level-up: init + inc x (L - 1) at level L.
    uint32_t pUpLevel_Coin_Init() const { return mUpLevel_Coin_Init; }
    void pUpLevel_Coin_Init(uint32_t v) { mUpLevel_Coin_Init = v; }
    uint32_t pUpLevel_Coin_Inc() const { return mUpLevel_Coin_Inc; }
    void pUpLevel_Coin_Inc(uint32_t v) { mUpLevel_Coin_Inc = v; }
    /// Monster souls of a level-up, by the same rule.
    uint32_t pUpLevel_Kill_Init() const { return mUpLevel_Kill_Init; }
    void pUpLevel_Kill_Init(uint32_t v) { mUpLevel_Kill_Init = v; }
    uint32_t pUpLevel_Kill_Inc() const { return mUpLevel_Kill_Inc; }
    void pUpLevel_Kill_Inc(uint32_t v) { mUpLevel_Kill_Inc = v; }

    // The id, kind, texts and maximum count live in the ItemInfo; these stay 0 or empty.
    uint32_t mID = 0;
    EItemType mType = EItemType::Unknow;
    EItemGetType mGetType = EItemGetType::Buy;
    uint32_t mNeedFragment = 0;
    std::string mName;
    std::string mDesc;
    std::string mIconPath;
    std::string mPrefabPath;
    std::string mShowAction;
    std::string mBulletPrefabPath;
    uint32_t mMaxCount = 0;
    uint32_t mRank = 0;
    std::string mSkillName;
    uint32_t mCpId = 0;
    EPetBuffType mCpBuffType = EPetBuffType::None;
    std::string mCpBuffDesc;
    float mCpBuffParam = 0.0f;
    std::string mSpeedDesc;
    std::string mSkillDesc;
    uint32_t mCost_Coin = 0;
    uint32_t mCost_Diamond = 0;
    uint32_t mPower = 0;
    float mDamageParam_Init = 0.0f;
    float mDamageParam_Inc = 0.0f;
    float mSpeedParam_Init = 0.0f;
    float mSpeedParam_Inc = 0.0f;
    float mSkillParam_Init = 0.0f;
    float mSkillParam_Inc = 0.0f;
    uint32_t mR_DamageMaxLv = 0;
    float mR_DamageParam_Init = 0.0f;
    float mR_DamageParam_Inc = 0.0f;
    uint32_t mR_SpeedMaxLv = 0;
    float mR_SpeedParam_Init = 0.0f;
    float mR_SpeedParam_Inc = 0.0f;
    uint32_t mR_SkillType = 0;
    uint32_t mR_SkillMaxLv = 0;
    float mR_SkillParam_Init = 0.0f;
    float mR_SkillParam_Inc = 0.0f;
    uint32_t mR_MaxLv = 0;
    uint32_t mUpLevel_Coin_Init = 0;
    uint32_t mUpLevel_Coin_Inc = 0;
    uint32_t mUpLevel_Kill_Init = 0;
    uint32_t mUpLevel_Kill_Inc = 0;
};
