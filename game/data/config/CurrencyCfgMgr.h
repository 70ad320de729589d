#pragma once

#include <string_view>

#include "data/config/CurrencyCfg.h"
#include "data/config/ItemTable.h"

/// The currency table: the section "CurrencyCfg" of the item resource. Its rows take the kind their
/// type names (coins, diamonds, crystals, energy and the like).
class CurrencyCfgMgr : public ItemTable {
public:
    /// The XML names of the currency section.
    struct Tag {
        static constexpr std::string_view Node_CurrencyRoot = "CurrencyCfg";
        static constexpr std::string_view Node_Currency = "Currency";
        static constexpr std::string_view Attr_id = "item_id";
        static constexpr std::string_view Attr_type = "type";
        static constexpr std::string_view Node_Name = "Name";
        static constexpr std::string_view Node_Desc = "Desc";
        static constexpr std::string_view Node_MaxCount = "MaxCount";
        static constexpr std::string_view Node_Icon = "Icon";
        static constexpr std::string_view Node_RateExchange = "RateExchange";
    };

    // No kind-filtered query: the kind only serves the shared base.
    explicit CurrencyCfgMgr(ItemInfoDict& dict) : ItemTable(dict, EItemType::Unknow, true) {}

    using ItemTable::AddCfg;
    /// Read the currency section of the resource; true when it was found and read.
    bool LoadConfig(std::string_view configFilePath);
};
