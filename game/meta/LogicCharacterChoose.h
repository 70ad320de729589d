#pragma once

#include <any>
#include <cstdint>
#include <optional>

#include "meta/UpgradePrice.h"

class CharacterCfg;

/// The character choose screen's logic: buying and equipping drivers, raising a driver's level by the price
/// of its level row, the level-to-max pack's grant, the driver count of the achievements, and leaving the
/// screen. Everything it changes lives in the save archive.
class LogicCharacterChoose {
public:
    static constexpr const char* PAGE_NAME = "UIPCharacterChoose";

    static LogicCharacterChoose& instance();
    static bool isInstanceExist();

    /// An owned driver is equipped (no charge); else bought in diamonds when it has a diamond price, else
    /// in coins, without equipping it.
    bool BuyCharacter(uint32_t selectCharaId);
    /// Equip an owned driver ("Cur_Character_ID", flushed).
    bool ChangeEquipCharacter(uint32_t selectCharaId);
    /// One level, paid with the level it buys in one save; short of money, the shortage prompt.
    bool UpCharacterParamLevel(uint32_t curSelectCharaId);
    /// The price of the step from level L (its row's diamonds win); none without a price.
    static std::optional<UpgradePrice> GetUpLevelPrice(const CharacterCfg& cfg, uint32_t level);
    /// Ask for the level-to-max pack for the driver. Nothing calls it.
    bool UpCharacterParamLevel_ToMax(uint32_t curSelectCharaId);
    /// The level-to-max pack's grant for curSelectId.
    void GrantToMax();
    /// Every driver record of the archive.
    uint32_t GetCharacterCnt() const;

    /// Back: to the mission map when a mission waits, else to the main menu.
    void Return();
    void AnimationJumpToMainMenu();
    void AnimationJumpToMissionChoose();
    /// The live character screen and top bar hide, shown or not.
    void AnimationHideUI();
    void OnBlockOPFinish_ToMainMenu(const std::any& userData);
    void OnBlockOPFinish_ToMissionChoose(const std::any& userData);
    void UpdateObjectDefault(float) {}

    /// The levels the last level-to-max grant added.
    uint32_t LvToMax_LvCnt = 0;
    /// The driver a pending level-to-max grant is for.
    uint32_t curSelectId = 0;
};
