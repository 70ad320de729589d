/*
 * Loads the props: each row becomes an ItemInfo that owns a PropCfg with its prices and kind, and
 * is then registered through AddCfg.
 */
#include "data/config/PropCfgMgr.h"

#include <memory>

#include "data/config/ItemSectionLoader.h"

namespace {

using T = PropCfgMgr::Tag;

std::shared_ptr<ItemInfo> ReadProp(ItemRowReader& r, const ItemRowHead& head) {
    std::shared_ptr<ItemInfo> info = ItemSectionLoader::NewItem(head);
    auto prop = std::make_shared<PropCfg>();
    r.Common(*info, true);
    r.UInt(T::Cost_Coin, prop->mCost_Coin);
    r.UInt(T::Cost_Diamond, prop->mCost_Diamond);
    // One element supplies two values, the kind from its text and the parameter from an attribute.
    r.Read(T::PropType, [&](ConfigXml& x) {
        prop->mPropType = x.GetData_UInt();
        prop->mPropParam_1 = x.GetAttrib_Float(T::Attr_param1);
    });
    info->propCfg = std::move(prop);
    return info;
}

}  // namespace

bool PropCfgMgr::LoadConfig(std::string_view configFilePath) {
    ItemSection section{T::ItemRoot, T::ItemCfg, T::Attr_id};
    return ItemSectionLoader::Load(configFilePath, section, ReadProp, [this](ItemInfoPtr item) { return AddCfg(item); });
}
