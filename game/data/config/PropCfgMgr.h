#pragma once

#include <cstdint>
#include <string_view>

#include "data/config/ItemTable.h"
#include "data/config/PropCfg.h"

/// The prop table: the section "Item" of the item resource, registered as items of kind Prop.
class PropCfgMgr : public ItemTable {
public:
    /// The XML names of the prop section.
    struct Tag {
        static constexpr std::string_view ItemRoot = "Item";
        static constexpr std::string_view ItemCfg = "ItemCfg";
        static constexpr std::string_view Attr_id = "item_id";
        static constexpr std::string_view Attr_type = "type";
        static constexpr std::string_view Attr_param1 = "param_1";
        static constexpr std::string_view Name = "Name";
        static constexpr std::string_view Desc = "Desc";
        static constexpr std::string_view MaxCount = "MaxCount";
        static constexpr std::string_view Icon = "Icon";
        static constexpr std::string_view Cost_Coin = "Cost_Coin";
        static constexpr std::string_view Cost_Diamond = "Cost_Diamond";
        static constexpr std::string_view PropType = "PropType";
    };

    /// The top of the HP-vial gauge on the main-menu bar.
    static constexpr uint32_t HP_VIAL_LIMIT_MAX = 999;
    static constexpr uint32_t HP_VIAL_GAME_MAX = 3;

    explicit PropCfgMgr(ItemInfoDict& dict) : ItemTable(dict, EItemType::Prop, true) {}

    using ItemTable::AddCfg;
    using ItemTable::GetAllList;
    /// Read the prop section of the resource; true when it was found and read.
    bool LoadConfig(std::string_view configFilePath);
};
