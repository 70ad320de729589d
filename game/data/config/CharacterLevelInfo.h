#pragma once

#include <cstdint>

/// One level of one character; the entry of level L stands at position L - 1.
class CharacterLevelInfo {
public:
    /// The level number as written; entries are found by position, not by it.
    uint32_t pLevel() const { return mLevel; }
    void pLevel(uint32_t v) { mLevel = v; }
    /// The player's maximum and starting hit points in a race at this level.
    uint32_t pSkillOneValue() const { return mSkillOneValue; }
    void pSkillOneValue(uint32_t v) { mSkillOneValue = v; }
    uint32_t pSkillTwoValue() const { return mSkillTwoValue; }
    void pSkillTwoValue(uint32_t v) { mSkillTwoValue = v; }
    /// What it does depends on the third skill's key.
    float pSkillThreeValue() const { return mSkillThreeValue; }
    void pSkillThreeValue(float v) { mSkillThreeValue = v; }
    uint32_t pPowerValue() const { return mPowerValue; }
    void pPowerValue(uint32_t v) { mPowerValue = v; }
    /// Coins from this level to the next.
    uint32_t pUp2Next_Coin() const { return mUp2Next_Coin; }
    void pUp2Next_Coin(uint32_t v) { mUp2Next_Coin = v; }
    /// Diamonds from this level to the next; when nonzero charged instead of the coins.
    uint32_t pUp2Next_Diamond() const { return mUp2Next_Diamond; }
    void pUp2Next_Diamond(uint32_t v) { mUp2Next_Diamond = v; }

    uint32_t mLevel = 0;
    uint32_t mSkillOneValue = 0;
    uint32_t mSkillTwoValue = 0;
    float mSkillThreeValue = 0.0f;
    uint32_t mPowerValue = 0;
    uint32_t mUp2Next_Coin = 0;
    uint32_t mUp2Next_Diamond = 0;
};
