#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/CharacterLevelInfo.h"

/// The record of a character row: the driver's model, price, three skills and one entry per level.
class CharacterCfg {
public:
    // Third-skill keys the race gives an effect.
    /// Seconds added to the spin-out of an AI racer hit by a track missile.
    static constexpr std::string_view SKILL_MAFENGWO_ADD = "Character.Skill.MaFengWoAdd";
    /// Seconds added to the nitro duration.
    static constexpr std::string_view SKILL_NO2_ADD = "Character.Skill.No2Add";
    /// Seconds added to the invisibility time.
    static constexpr std::string_view SKILL_YINSHEN_ADD = "Character.Skill.YinShenAdd";
    /// Seconds added to the shield time.
    static constexpr std::string_view SKILL_HUDUN_ADD = "Character.Skill.HuDunAdd";
    /// The race's coin multiplier.
    static constexpr std::string_view SKILL_COIN_ADD = "Character.Skill.CoinAdd";
    /// Shown on the character page only.
    static constexpr std::string_view SKILL_JIANSU = "Character.Skill.JianSu";
    /// Shown on the character page only.
    static constexpr std::string_view SKILL_SHANBI = "Character.Skill.ShanBi";

    /// The entry of a level, the one reader of the level list: level 0 reads level 1, a level past the list
    /// the last entry and an empty list a zero entry; each of these is logged.
    const CharacterLevelInfo& GetLevelInfo(uint32_t level) const;

    const std::string& pPrefabPath() const { return mPrefabPath; }
    void pPrefabPath(std::string v) { mPrefabPath = std::move(v); }
    /// The sound played when the character is shown.
    const std::string& pSoundPath() const { return mSoundPath; }
    void pSoundPath(std::string v) { mSoundPath = std::move(v); }
    uint32_t pCost_Coin() const { return mCost_Coin; }
    void pCost_Coin(uint32_t v) { mCost_Coin = v; }
    uint32_t pCost_Diamond() const { return mCost_Diamond; }
    void pCost_Diamond(uint32_t v) { mCost_Diamond = v; }
    uint32_t pPower() const { return mPower; }
    void pPower(uint32_t v) { mPower = v; }
    bool pIsAI() const { return mIsAI; }
    void pIsAI(bool v) { mIsAI = v; }
    uint32_t pRank() const { return mRank; }
    void pRank(uint32_t v) { mRank = v; }
    uint32_t pMaxLevel() const { return mMaxLevel; }
    void pMaxLevel(uint32_t v) { mMaxLevel = v; }
    const std::string& pSkillOneName() const { return mSkillOneName; }
    void pSkillOneName(std::string v) { mSkillOneName = std::move(v); }
    const std::string& pSkillTwoName() const { return mSkillTwoName; }
    void pSkillTwoName(std::string v) { mSkillTwoName = std::move(v); }
    /// Also decides what the third skill's value does in the race.
    const std::string& pSkillThreeName() const { return mSkillThreeName; }
    void pSkillThreeName(std::string v) { mSkillThreeName = std::move(v); }
    const std::string& pSkillOneDesc() const { return mSkillOneDesc; }
    void pSkillOneDesc(std::string v) { mSkillOneDesc = std::move(v); }
    const std::string& pSkillTwoDesc() const { return mSkillTwoDesc; }
    void pSkillTwoDesc(std::string v) { mSkillTwoDesc = std::move(v); }
    const std::string& pSkillThreeDesc() const { return mSkillThreeDesc; }
    void pSkillThreeDesc(std::string v) { mSkillThreeDesc = std::move(v); }
    const std::vector<CharacterLevelInfo>& pLevelList() const { return mLevelList; }
    void pLevelList(std::vector<CharacterLevelInfo> v) { mLevelList = std::move(v); }

    std::string mPrefabPath;
    std::string mSoundPath;
    uint32_t mCost_Coin = 0;
    uint32_t mCost_Diamond = 0;
    uint32_t mPower = 0;
    bool mIsAI = false;
    uint32_t mRank = 0;
    uint32_t mMaxLevel = 0;
    std::string mSkillOneName;
    std::string mSkillTwoName;
    std::string mSkillThreeName;
    std::string mSkillOneDesc;
    std::string mSkillTwoDesc;
    std::string mSkillThreeDesc;
    std::vector<CharacterLevelInfo> mLevelList;
};
