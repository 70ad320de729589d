#pragma once

#include <cstdint>
#include <string>

/// The record of a skill row: a permanent upgrade raised level by level with coins and crystals; its
/// value is a percentage of one of the car's driving values.
class SkillCfg {
public:
    /// The skill's value at level (1 or more): mParam_init x (1 + mParam_inc) to the power (level - 1).
    float GetDuraTimeOrDamage_SiWangOrYuanSu(uint32_t level) const;
    /// mParam_init + mParam_inc x (level - 1).
    float GetDuraTimeOrDamage(uint32_t level) const;
    /// mCd_init - mCd_inc x (level - 1).
    float GetCdTime(uint32_t level) const;
    /// Coins from level (0 to learn) to level + 1: mCostCoin_init x (1 + mCostCoin_inc) to the power level, cut.
    uint32_t GetUpgradeCostCoin(uint32_t level) const;
    /// Crystals from level to level + 1, by the same rule.
    uint32_t GetUpgradeCostCrystal(uint32_t level) const;
    /// The label of the value: the text of mParamName, or the key itself when that text is empty.
    std::string pRealParamName() const;
    /// The same for mCDTimeName.
    std::string pRealCDTimeName() const;

    const std::string& pIconBtnPath() const { return mIconBtnPath; }
    void pIconBtnPath(std::string v) { mIconBtnPath = std::move(v); }
    const std::string& pCDTimeName() const { return mCDTimeName; }
    void pCDTimeName(std::string v) { mCDTimeName = std::move(v); }
    const std::string& pParamName() const { return mParamName; }
    void pParamName(std::string v) { mParamName = std::move(v); }
    uint32_t pMaxLvl() const { return mMaxLvl; }
    void pMaxLvl(uint32_t v) { mMaxLvl = v; }
    uint32_t pRank() const { return mRank; }
    void pRank(uint32_t v) { mRank = v; }
    uint32_t pCostCoin_init() const { return mCostCoin_init; }
    void pCostCoin_init(uint32_t v) { mCostCoin_init = v; }
    float pCostCoin_inc() const { return mCostCoin_inc; }
    void pCostCoin_inc(float v) { mCostCoin_inc = v; }
    uint32_t pCostCrystal_init() const { return mCostCrystal_init; }
    void pCostCrystal_init(uint32_t v) { mCostCrystal_init = v; }
    float pCostCrystal_inc() const { return mCostCrystal_inc; }
    void pCostCrystal_inc(float v) { mCostCrystal_inc = v; }
    float pCd_init() const { return mCd_init; }
    void pCd_init(float v) { mCd_init = v; }
    float pCd_inc() const { return mCd_inc; }
    void pCd_inc(float v) { mCd_inc = v; }
    float pParam_init() const { return mParam_init; }
    void pParam_init(float v) { mParam_init = v; }
    float pParam_inc() const { return mParam_inc; }
    void pParam_inc(float v) { mParam_inc = v; }

    std::string mIconBtnPath;
    std::string mCDTimeName;
    std::string mParamName;
    uint32_t mMaxLvl = 0;
    uint32_t mRank = 0;
    uint32_t mCostCoin_init = 0;
    float mCostCoin_inc = 0.0f;
    uint32_t mCostCrystal_init = 0;
    float mCostCrystal_inc = 0.0f;
    float mCd_init = 0.0f;
    float mCd_inc = 0.0f;
    float mParam_init = 0.0f;
    float mParam_inc = 0.0f;
};
