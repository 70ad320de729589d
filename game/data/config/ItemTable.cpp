/*
 * Filters, draws from and adds to the registry shared by the item tables. Lists are built anew on
 * each call, by a pass over the whole registry.
 */
#include "data/config/ItemTable.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/RandomHelper.h"

std::vector<ItemInfoPtr> ItemTable::ListOfKind(const ItemInfoDict& dict, EItemType kind) {
    std::vector<ItemInfoPtr> list;
    for (const auto& [id, item] : dict)
        if (item->mType == kind) list.push_back(item);
    return list;
}

ItemInfoPtr ItemTable::GetRandom() const {
    std::vector<ItemInfoPtr> list = GetAllList();
    if (list.empty()) return nullptr;
    // The size itself is passed as upper bound, so the index relies on NextInt excluding it: 3
    // items need a draw of 0 to 2.
    return list[static_cast<size_t>(KivoUtility::RandomHelper::NextInt(0, static_cast<int32_t>(list.size())))];
}

uint32_t ItemTable::GetRandomIfNotExist(uint32_t id) const {
    if (GetData(id)) return id;
    ItemInfoPtr random = GetRandom();
    return random ? random->mItemId : 0;
}

bool ItemTable::AddCfg(ItemInfoPtr item) {
    if (!item) return false;
    if (!mDict.Add(item->mItemId, item)) {
        if (mLogRepeat) engine::Log::Error("Item repeat: " + std::to_string(item->mItemId));
        return false;
    }
    return true;
}
