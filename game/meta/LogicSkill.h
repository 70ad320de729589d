#pragma once

#include <any>
#include <cstdint>

#include "data/ItemInfo.h"

class SkillCfg;

/// The skill screen's logic: raising a skill's level for coins and crystals together (a level 0 skill is
/// learned for the two init prices), the level-to-max pack's grant, the skill system's lock flag, and leaving
/// the screen, always for the main menu. Skill levels live in the save archive.
class LogicSkill {
public:
    static constexpr const char* PAGE_NAME = "UIPSkill";

    static LogicSkill& instance();
    static bool isInstanceExist();

    /// The coin and crystal prices of the step from level L.
    static uint32_t CoinPrice(const SkillCfg& cfg, uint32_t level);
    static uint32_t CrystalPrice(const SkillCfg& cfg, uint32_t level);
    /// One level for both prices, taken with the level in one save; short of coins the coin prompt, else
    /// short of crystals the crystal dialog; a price of 0 is refused before anything is taken.
    bool UpgradeSkill(const ItemInfoPtr& skillInfo);
    /// Ask for the level-to-max pack for the skill. Nothing calls it.
    bool UpSkillParamLevel_ToMax(const ItemInfoPtr& skillInfo);
    /// The level-to-max pack's grant for curSelectId.
    void GrantToMax();

    /// Back: always to the main menu.
    void AnimationJumpToMainMenu();
    /// The shown skill screen and top bar hide.
    void AnimationHideUI();
    void OnBlockOPFinish_ToMainMenu(const std::any& userData);
    void UpdateObjectDefault(float) {}

    bool pIsLockSkillSystem() const { return mIsLockSkillSystem; }
    void pIsLockSkillSystem(bool value) { mIsLockSkillSystem = value; }

    /// The levels the last level-to-max grant added.
    uint32_t LvToMax_LvCnt = 0;
    /// The skill a pending level-to-max grant is for.
    uint32_t curSelectId = 0;
    bool mIsLockSkillSystem = true;
};
