#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "data/ItemInfo.h"
#include "meta/UpgradePrice.h"

class GunCfg;
class ItemArchiveInfo;

/// The gun choose screen's logic: buying and equipping guns, raising each of a gun's four parameter levels
/// (speed, nitro, acceleration, drift) for coins or diamonds, the level-to-max pack's grant, the gun count of
/// the achievements, and leaving the screen. Everything it changes lives in the save archive.
class LogicGunChoose {
public:
    static constexpr const char* PAGE_NAME = "UIPGunChoose";

    static LogicGunChoose& instance();
    static bool isInstanceExist();

    /// The gun list and the gun equipped now, once per process.
    void InitLogic();
    void InitGunList();
    void InitGunbarnData();
    /// The listed gun of that id; none when not listed. Nothing calls it.
    ItemInfoPtr GetUIItemData(uint32_t gunId) const;
    /// The gun equipped when the list was made; 0 for none. Nothing calls it.
    uint32_t GetCurGunId() const;

    /// An owned gun is equipped (no charge); else it is bought in fragments, diamonds or coins as its row
    /// says, without equipping it.
    bool BuyGun(uint32_t curSelectGunId);
    /// Equip an owned gun ("Cur_Gun_ID", flushed).
    bool ChangeEquipGun(uint32_t curSelectGunId);
    /// One step of parameter 1 to 4, paid with the level it buys in one save; short of money, the shortage
    /// prompt.
    bool UpGunParamLevel(uint32_t curSelectGunId, uint32_t type);
    /// The price of the step from level L: diamonds when the gun has a diamond init, else coins; none for a
    /// gun without upgrade prices.
    static std::optional<UpgradePrice> GetUpLevelPrice(const GunCfg& cfg, uint32_t level);
    /// The linear sum of coin steps from curLv to maxLv; never a price. Nothing calls it.
    static uint32_t GetLvMaxCost(const ItemInfoPtr& cfg, uint32_t curLv, uint32_t maxLv);
    /// Ask for the level-to-max pack for the gun. Nothing calls it.
    bool UpGunParamLevel_ToMax(uint32_t curSelectGunId);
    /// The level-to-max pack's grant for curSelectId: every parameter at the maximum.
    void GrantToMax();
    /// Every gun record of the archive, sold ones included.
    uint32_t GetGunCnt() const;

    /// Back: to the mission map when a mission waits, else to the main menu.
    void Return();
    void AnimationJumpToMainMenu();
    void AnimationJumpToMissionChoose();
    /// The shown gun screen and top bar hide.
    void AnimationHideUI();
    void OnBlockOPFinish_ToMainMenu(const std::any& userData);
    void OnBlockOPFinish_ToMissionChoose(const std::any& userData);
    void UpdateObjectDefault(float) {}

    /// Every gun of the registry, made by InitLogic.
    std::optional<std::vector<ItemInfoPtr>> mGunCfgList;
    ItemInfoPtr mCurGunCfg;
    /// The levels the last level-to-max grant added.
    uint32_t LvToMax_LvCnt = 0;
    /// The gun a pending level-to-max grant is for.
    uint32_t curSelectId = 0;

private:
    /// The gun's four parameter levels, in order.
    static std::vector<uint32_t*> Levels(ItemArchiveInfo& record);
};
