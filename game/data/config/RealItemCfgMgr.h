#pragma once

#include <string_view>

#include "data/config/ItemTable.h"
#include "data/config/RealItemCfg.h"

/// The real-item table: the section "RealItemCfg" of the item resource. Its rows keep the kind their
/// type names; the save archive never counts them.
class RealItemCfgMgr : public ItemTable {
public:
    /// The XML names of the real-item section.
    struct Tag {
        static constexpr std::string_view Node_RealItemRoot = "RealItemCfg";
        static constexpr std::string_view Node_RealItem = "RealItem";
        static constexpr std::string_view Attr_id = "item_id";
        static constexpr std::string_view Attr_type = "type";
        static constexpr std::string_view Name = "Name";
        static constexpr std::string_view Desc = "Desc";
        static constexpr std::string_view MaxCount = "MaxCount";
        static constexpr std::string_view Icon = "Icon";
    };

    explicit RealItemCfgMgr(ItemInfoDict& dict) : ItemTable(dict, EItemType::RealItem, true) {}

    using ItemTable::AddCfg;
    /// Read the real-item section of the resource; true when it was found and read.
    bool LoadConfig(std::string_view configFilePath);
};
