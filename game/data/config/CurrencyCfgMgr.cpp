/*
 * Reads the currency section into items that each carry a CurrencyCfg: LoadConfig passes the
 * section's names, ReadCurrency as row reader and AddCfg as registration step to the shared
 * section loader.
 */
#include "data/config/CurrencyCfgMgr.h"

#include <memory>

#include "data/config/ItemSectionLoader.h"

namespace {

std::shared_ptr<ItemInfo> ReadCurrency(ItemRowReader& r, const ItemRowHead& head) {
    std::shared_ptr<ItemInfo> info = ItemSectionLoader::NewItem(head);
    auto currency = std::make_shared<CurrencyCfg>();
    r.Common(*info, false);
    r.UInt(CurrencyCfgMgr::Tag::Node_RateExchange, currency->mRateExchange);
    // The record becomes read-only for the item's users only after its rate is filled in.
    info->currencyCfg = std::move(currency);
    return info;
}

}  // namespace

bool CurrencyCfgMgr::LoadConfig(std::string_view configFilePath) {
    ItemSection section{Tag::Node_CurrencyRoot, Tag::Node_Currency, Tag::Attr_id};
    return ItemSectionLoader::Load(configFilePath, section, ReadCurrency,
                                   [this](ItemInfoPtr item) { return AddCfg(item); });
}
