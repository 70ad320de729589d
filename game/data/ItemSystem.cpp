#include "data/ItemSystem.h"

#include "data/DataHooks.h"
#include "foundation/Singleton.h"

ItemSystem& ItemSystem::instance() { return Singleton<ItemSystem>::Instance(); }

bool ItemSystem::isInstanceExist() { return Singleton<ItemSystem>::IsLoadInstance(); }

ItemSystem::ItemSystem()
    : mGunCfgCollector(mItemInfoDict),
      mCharacterCfgMgr(mItemInfoDict),
      mRealItemCfgMgr(mItemInfoDict),
      mPropCfgMgr(mItemInfoDict) {}

void ItemSystem::DoInitialize() {
    // No step looks at another's result; since ids are unique across kinds, this order decides which
    // of two rows with one id is kept.
    mItemInfoDict.Clear();
    LoadGunConfig();
    LoadCharacterConfig();
    LoadPropConfig();
    LoadRealItemConfig();
}

void ItemSystem::DoTerminate() { mItemInfoDict.Clear(); }

EItemType ItemSystem::GetItemType(uint32_t itemId) const {
    ItemInfoPtr item = GetItemInfo(itemId);
    return item ? item->mType : EItemType::Unknow;
}

std::vector<ItemInfoPtr> ItemSystem::GetItemInfoList(EItemType type) const {
    return ItemTable::ListOfKind(mItemInfoDict, type);
}

void ItemSystem::ShowItemInfoUI(uint32_t itemId, const std::string& tips) const {
    ShowItemInfoUI(GetItemInfo(itemId), tips);
}

void ItemSystem::ShowItemInfoUI(const ItemInfoPtr& itemInfo, const std::string& tips) const {
    if (!itemInfo) return;
    DataHooks::ShowItemInfo(itemInfo, tips);
}

void ItemSystem::LoadGunConfig() { mGunCfgCollector.LoadConfig(ITEM_CONFIG_PATH); }

void ItemSystem::LoadCharacterConfig() { mCharacterCfgMgr.LoadConfig(ITEM_CONFIG_PATH); }

void ItemSystem::LoadPropConfig() { mPropCfgMgr.LoadConfig(ITEM_CONFIG_PATH); }

void ItemSystem::LoadRealItemConfig() { mRealItemCfgMgr.LoadConfig(ITEM_CONFIG_PATH); }
