#pragma once

#include <cstdint>
#include <vector>

#include "data/ItemInfoDict.h"

/// The operations the item tables share over the one registry. A table keeps no rows of its own: it
/// registers them in the registry and answers from there. Each table makes public the ones it offers.
class ItemTable {
public:
    /// A new list of the registered items of one kind, in registration order.
    static std::vector<ItemInfoPtr> ListOfKind(const ItemInfoDict& dict, EItemType kind);

protected:
    ItemTable(ItemInfoDict& dict, EItemType kind, bool logRepeat) : mDict(dict), mKind(kind), mLogRepeat(logRepeat) {}

    /// The registered item of that id, of any kind, or null.
    ItemInfoPtr GetData(uint32_t id) const { return mDict.Find(id); }
    bool IsValid(uint32_t id) const { return mDict.Contains(id); }
    /// A new list of the registered items of the table's kind, in registration order.
    std::vector<ItemInfoPtr> GetAllList() const { return ListOfKind(mDict, mKind); }
    /// One entry of GetAllList drawn with the shared random source; null when there is none.
    ItemInfoPtr GetRandom() const;
    /// The id when it is registered (any kind), else the id of GetRandom, else 0.
    uint32_t GetRandomIfNotExist(uint32_t id) const;
    /// Registers the item; false for null or an id already taken (logged "Item repeat: " unless silent).
    bool AddCfg(ItemInfoPtr item);

    ItemInfoDict& mDict;
    EItemType mKind;
    bool mLogRepeat;
};
