/*
 * Loads the real items, whose rows give only the common item fields, and registers them through
 * AddCfg.
 */
#include "data/config/RealItemCfgMgr.h"

#include <memory>

#include "data/config/ItemSectionLoader.h"

namespace {

std::shared_ptr<ItemInfo> ReadRealItem(ItemRowReader& r, const ItemRowHead& head) {
    std::shared_ptr<ItemInfo> info = ItemSectionLoader::NewItem(head);
    r.Common(*info, false);
    // The record is empty, but setting it makes the pointer non-null, which distinguishes these
    // items from those without one.
    info->realItemCfg = std::make_shared<RealItemCfg>();
    return info;
}

}  // namespace

bool RealItemCfgMgr::LoadConfig(std::string_view configFilePath) {
    using T = Tag;
    ItemSection section{T::Node_RealItemRoot, T::Node_RealItem, T::Attr_id};
    return ItemSectionLoader::Load(configFilePath, section, ReadRealItem,
                                   [this](ItemInfoPtr item) { return AddCfg(item); });
}
