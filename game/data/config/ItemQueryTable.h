#pragma once

#include "data/config/ItemTable.h"

/// An item table that offers the whole family of lookups (guns, characters, pets, skills, missions).
class ItemQueryTable : public ItemTable {
public:
    using ItemTable::AddCfg;
    using ItemTable::GetAllList;
    using ItemTable::GetData;
    using ItemTable::GetRandom;
    using ItemTable::GetRandomIfNotExist;
    using ItemTable::IsValid;

protected:
    using ItemTable::ItemTable;
};
