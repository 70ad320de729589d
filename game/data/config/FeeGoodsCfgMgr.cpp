/*
 * Builds the paid goods from their section and answers which of them belong in the shop.
 * LoadConfig gives ReadFeeGoods to the shared loader, which turns a row into an item holding
 * either a currency pack or a gift pack, and AddCfg registers it. Both records point to a FeeCfg,
 * so FeeOf can reach the shop flag whatever the kind, and GetItemInfoListIsInStore filters by it.
 */
#include "data/config/FeeGoodsCfgMgr.h"

#include <memory>
#include <string>

#include "data/config/CfgPieces.h"
#include "data/config/CfgText.h"
#include "data/config/ItemSectionLoader.h"
#include "engine/core/Log.h"

namespace {

using T = FeeGoodsCfgMgr::Tag;

// Used by the row reader and by the shop query, so both agree on which kinds carry a
// currencyGoodsCfg.
bool IsCurrencyPack(EItemType type) {
    return type == EItemType::GoodsCurrencyCoin || type == EItemType::GoodsCurrencyDiamond;
}

std::shared_ptr<const FeeCfg> ReadFee(ItemRowReader& r) {
    auto fee = std::make_shared<FeeCfg>();
    // The row's text serves as a lookup key and is overwritten by the text found; without it the
    // label keeps its empty default.
    if (r.Text(T::Node_Discount, fee->mDiscount)) fee->mDiscount = CfgText::Get(fee->mDiscount);
    r.Bool(T::Node_IsInStore, fee->mIsInStore);
    if (r.Text(T::Node_PriceForShow, fee->mPriceForShow)) fee->mPriceForShow = CfgText::Get(fee->mPriceForShow);
    r.UInt(T::Node_PriceForFee, fee->mPriceForFee);
    r.Text(T::Node_SPFeeCode, fee->mSPFeeCode);
    return fee;
}

std::shared_ptr<ItemInfo> ReadFeeGoods(ItemRowReader& r, const ItemRowHead& head) {
    // A null result makes the loader skip the row.
    if (!IsCurrencyPack(head.type) && head.type != EItemType::GoodsGift) return nullptr;
    std::shared_ptr<ItemInfo> info = ItemSectionLoader::NewItem(head);
    r.Common(*info, false);
    std::shared_ptr<const FeeCfg> fee = ReadFee(r);
    if (IsCurrencyPack(head.type)) {
        auto pack = std::make_shared<CurrencyGoodsCfg>();
        pack->feeCfg = fee;
        r.UInt(T::Node_CostType, pack->mCostType);
        r.UInt(T::Node_CurrencyCount, pack->mCurrencyCount);
        info->currencyGoodsCfg = std::move(pack);
    } else {
        auto gift = std::make_shared<GiftGoodsCfg>();
        gift->feeCfg = fee;
        r.UInt(T::Node_CoinsReward, gift->mCoinsReward);
        r.UInt(T::Node_DiamondReward, gift->mDiamondReward);
        r.Read(T::Node_ItemReward, [&](ConfigXml& x) {
            gift->mItemReward = FeeGoodsCfgMgr::ReadItemReward(x.GetAttrib_String(T::Attr_itemIdList),
                                                               x.GetAttrib_String(T::Attr_itemNumList));
        });
        info->giftGoodsCfg = std::move(gift);
    }
    return info;
}

// Null when the item has neither record; the pointer stays owned by the item's record.
const FeeCfg* FeeOf(const ItemInfo& item) {
    if (item.currencyGoodsCfg) return item.currencyGoodsCfg->feeCfg.get();
    if (item.giftGoodsCfg) return item.giftGoodsCfg->feeCfg.get();
    return nullptr;
}

}  // namespace

std::vector<RewardUnit> FeeGoodsCfgMgr::ReadItemReward(const std::string& itemIdList, const std::string& itemNumList) {
    std::vector<RewardUnit> units;
    std::vector<std::string> ids = CfgPieces::Split(itemIdList);
    std::vector<std::string> nums = CfgPieces::Split(itemNumList);
    // Three ids with two numbers give an empty list, since the pairs could no longer be matched.
    if (ids.size() != nums.size()) return units;
    for (size_t i = 0; i < ids.size(); ++i) {
        // An empty id drops its number too, without a log entry; later pairs keep their positions.
        if (ids[i].empty()) continue;
        RewardUnit unit;
        // Both halves must parse, so a unit is never added with only an id or only a number.
        if (!CfgPieces::Parse(ids[i], unit.itemId) || !CfgPieces::Parse(nums[i], unit.itemNum)) {
            engine::Log::Error("Gift item reward skipped at position " + std::to_string(i) + ": \"" + ids[i] +
                               "\" x \"" + nums[i] + "\"");
            continue;
        }
        units.push_back(unit);
    }
    return units;
}

bool FeeGoodsCfgMgr::LoadConfig(std::string_view configFilePath) {
    ItemSection section{T::Node_FeeGoodsCfg, T::Node_FeeGoods, T::Attr_id};
    return ItemSectionLoader::Load(configFilePath, section, ReadFeeGoods,
                                   [this](ItemInfoPtr item) { return AddCfg(item); });
}

std::vector<ItemInfoPtr> FeeGoodsCfgMgr::GetItemInfoListIsInStore(EItemType type, bool isInStore) const {
    std::vector<ItemInfoPtr> list;
    if (!IsCurrencyPack(type) && type != EItemType::GoodsGift) return list;
    for (const ItemInfoPtr& item : ListOfKind(mDict, type)) {
        const FeeCfg* fee = FeeOf(*item);
        if (fee && fee->mIsInStore == isInStore) list.push_back(item);
    }
    return list;
}
