/*
 * Fills one item registry from the configuration tables and answers lookups by id or kind from it.
 * The constructor hands the shared mItemInfoDict to the managers that work on it; the sign-in,
 * activity, task and achievement managers are built without it and are cleared separately.
 * DoInitialize runs the loaders in a fixed order, and until then the registry is empty.
 */
#include "data/ItemSystem.h"

#include "data/DataHooks.h"
#include "data/config/CfgResource.h"
#include "foundation/ConfigXml.h"
#include "foundation/Singleton.h"

namespace {

/// The tables that read a document opened for them: open it, hand it over, close it.
template <typename Table>
void LoadFromOneDocument(Table& table) {
    ConfigXml doc;
    CfgResource::Open(doc, ItemSystem::ITEM_CONFIG_PATH);
    table.LoadConfig(doc);
    doc.Close();
}

}  // namespace

ItemSystem& ItemSystem::instance() { return Singleton<ItemSystem>::Instance(); }

bool ItemSystem::isInstanceExist() { return Singleton<ItemSystem>::IsLoadInstance(); }

// Members are built in the order they are declared, not as listed here. mItemInfoDict is declared
// first, so it exists before the managers receive it and is destroyed after them.
ItemSystem::ItemSystem()
    : mGunCfgCollector(mItemInfoDict),
      mSkillCfgMgr(mItemInfoDict),
      mMissionCfgMgr(mItemInfoDict),
      mCharacterCfgMgr(mItemInfoDict),
      mCurrencyCfgMgr(mItemInfoDict),
      mFeeGoodsCfgMgr(mItemInfoDict),
      mRealItemCfgMgr(mItemInfoDict),
      mPetCfgCollector(mItemInfoDict),
      mPropCfgMgr(mItemInfoDict) {}

void ItemSystem::DoInitialize() {
    // No step looks at another's result; since ids are unique across kinds, this order decides which
    // of two rows with one id is kept.
    mItemInfoDict.Clear();
    LoadGunConfig();
    LoadCharacterConfig();
    LoadCurrencyConfig();
    LoadCurrencyGoodsConfig();
    LoadPropConfig();
    LoadRealItemConfig();
    LoadPetConfig();
    LoadSkillConfig();
    LoadSignInConfig();
    LoadActConfig();
    LoadTaskConfig();
    LoadAchievementConfig();
    LoadMissionConfig();
}

void ItemSystem::DoTerminate() {
    // Items are shared pointers, so an ItemInfoPtr a reader still holds stays valid after the
    // registry is emptied.
    mItemInfoDict.Clear();
    mSignInCfgMgr.Clear();
    mActCfgCollector.Clear();
    mTaskCfgCollector.Clear();
    mAchievementCfgCollector.Clear();
}

EItemType ItemSystem::GetItemType(uint32_t itemId) const {
    ItemInfoPtr item = GetItemInfo(itemId);
    // An item whose own kind is Unknow gives the same answer as a missing id; IsValid tells the
    // two apart.
    return item ? item->mType : EItemType::Unknow;
}

std::vector<ItemInfoPtr> ItemSystem::GetItemInfoList(EItemType type) const {
    return ItemTable::ListOfKind(mItemInfoDict, type);
}

void ItemSystem::ShowItemInfoUI(uint32_t itemId, const std::string& tips) const {
    // An unknown id turns into null here, which the other overload ignores.
    ShowItemInfoUI(GetItemInfo(itemId), tips);
}

void ItemSystem::ShowItemInfoUI(const ItemInfoPtr& itemInfo, const std::string& tips) const {
    if (!itemInfo) return;
    DataHooks::ShowItemInfo(itemInfo, tips);
}

void ItemSystem::LoadGunConfig() { mGunCfgCollector.LoadConfig(ITEM_CONFIG_PATH); }

void ItemSystem::LoadCharacterConfig() { mCharacterCfgMgr.LoadConfig(ITEM_CONFIG_PATH); }

void ItemSystem::LoadCurrencyConfig() { mCurrencyCfgMgr.LoadConfig(ITEM_CONFIG_PATH); }

void ItemSystem::LoadCurrencyGoodsConfig() { mFeeGoodsCfgMgr.LoadConfig(ITEM_CONFIG_PATH); }

void ItemSystem::LoadPropConfig() { mPropCfgMgr.LoadConfig(ITEM_CONFIG_PATH); }

void ItemSystem::LoadRealItemConfig() { mRealItemCfgMgr.LoadConfig(ITEM_CONFIG_PATH); }

void ItemSystem::LoadPetConfig() { mPetCfgCollector.LoadConfig(ITEM_CONFIG_PATH); }

void ItemSystem::LoadSkillConfig() { LoadFromOneDocument(mSkillCfgMgr); }

void ItemSystem::LoadSignInConfig() {
    // Clearing mItemInfoDict in DoInitialize does not reach this manager, so it is emptied here
    // before loading; tasks and achievements follow the same order.
    mSignInCfgMgr.Clear();
    mSignInCfgMgr.LoadConfig(SIGNIN_CONFIG_PATH);
}

// Activities come from the game server; start-up only empties them.
void ItemSystem::LoadActConfig() { mActCfgCollector.Clear(); }

void ItemSystem::LoadTaskConfig() {
    mTaskCfgCollector.Clear();
    mTaskCfgCollector.LoadConfig(TASK_CONFIG_PATH);
}

void ItemSystem::LoadAchievementConfig() {
    mAchievementCfgCollector.Clear();
    mAchievementCfgCollector.LoadConfig(ACHIEVEMENT_CONFIG_PATH);
}

void ItemSystem::LoadMissionConfig() { LoadFromOneDocument(mMissionCfgMgr); }
