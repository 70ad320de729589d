/*
 * Computes a skill's values and upgrade prices from a starting value and a step, either by adding
 * the step per level or by compounding it, and resolves its labels.
 */
#include "data/config/SkillCfg.h"

#include "data/config/CfgLevel.h"
#include "data/config/CfgText.h"

float SkillCfg::GetDuraTimeOrDamage_SiWangOrYuanSu(uint32_t level) const {
    return CfgLevel::Grow(mParam_init, mParam_inc, static_cast<int32_t>(level));
}

float SkillCfg::GetDuraTimeOrDamage(uint32_t level) const {
    return CfgLevel::Linear(mParam_init, mParam_inc, static_cast<int32_t>(level));
}

// The step is negated, so the time shrinks: 10 with a step of 0.5 gives 9 at level 3.
float SkillCfg::GetCdTime(uint32_t level) const { return CfgLevel::Linear(mCd_init, -mCd_inc, static_cast<int32_t>(level)); }

uint32_t SkillCfg::GetUpgradeCostCoin(uint32_t level) const {
    return static_cast<uint32_t>(CfgLevel::Grow(static_cast<float>(mCostCoin_init), mCostCoin_inc, static_cast<int32_t>(level) + 1));
}

uint32_t SkillCfg::GetUpgradeCostCrystal(uint32_t level) const {
    return static_cast<uint32_t>(
        CfgLevel::Grow(static_cast<float>(mCostCrystal_init), mCostCrystal_inc, static_cast<int32_t>(level) + 1));
}

std::string SkillCfg::pRealParamName() const { return CfgText::TextOrKey(mParamName); }

std::string SkillCfg::pRealCDTimeName() const { return CfgText::TextOrKey(mCDTimeName); }
