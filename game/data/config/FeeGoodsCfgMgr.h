#pragma once

#include <string_view>
#include <vector>

#include "data/config/CurrencyGoodsCfg.h"
#include "data/config/GiftGoodsCfg.h"
#include "data/config/ItemTable.h"

/// The paid goods: the section "FeeGoodsCfg" of the item resource. A row of kind GoodsCurrencyCoin or
/// GoodsCurrencyDiamond becomes a currency pack, GoodsGift a gift pack; rows of other kinds are skipped.
class FeeGoodsCfgMgr : public ItemTable {
public:
    /// The XML names of the paid-goods section.
    struct Tag {
        static constexpr std::string_view Node_FeeGoodsCfg = "FeeGoodsCfg";
        static constexpr std::string_view Node_FeeGoods = "FeeGoods";
        static constexpr std::string_view Attr_id = "item_id";
        static constexpr std::string_view Attr_type = "type";
        static constexpr std::string_view Attr_itemIdList = "itemIdList";
        static constexpr std::string_view Attr_itemNumList = "itemNumList";
        static constexpr std::string_view Node_Name = "Name";
        static constexpr std::string_view Node_Desc = "Desc";
        static constexpr std::string_view Node_MaxCount = "MaxCount";
        static constexpr std::string_view Node_Icon = "Icon";
        static constexpr std::string_view Node_Discount = "Discount";
        static constexpr std::string_view Node_PriceForShow = "PriceForShow";
        static constexpr std::string_view Node_IsInStore = "IsInStore";
        static constexpr std::string_view Node_PriceForFee = "PriceForFee";
        static constexpr std::string_view Node_SPFeeCode = "SPFeeCode";
        static constexpr std::string_view Node_CostType = "CostType";
        static constexpr std::string_view Node_CurrencyCount = "CurrencyCount";
        static constexpr std::string_view Node_CoinsReward = "CoinsReward";
        static constexpr std::string_view Node_DiamondReward = "DiamondReward";
        static constexpr std::string_view Node_ItemReward = "ItemReward";
    };

    // No kind-filtered query of its own: GetItemInfoListIsInStore names the kind.
    explicit FeeGoodsCfgMgr(ItemInfoDict& dict) : ItemTable(dict, EItemType::Unknow, true) {}

    using ItemTable::AddCfg;
    /// Read the paid-goods section of the resource; true when it was found and read.
    bool LoadConfig(std::string_view configFilePath);
    /// A new list of the goods of that kind whose shop flag equals isInStore, in registration order;
    /// empty for a kind that is no paid good.
    std::vector<ItemInfoPtr> GetItemInfoListIsInStore(EItemType type, bool isInStore) const;
    /// The gift-pack items of the two lists, position by position; none when their piece counts differ.
    static std::vector<RewardUnit> ReadItemReward(const std::string& itemIdList, const std::string& itemNumList);
};
