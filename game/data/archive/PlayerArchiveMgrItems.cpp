// The item records of the archive: the new player's items, the item lists, grants and spends.
#include <algorithm>
#include <limits>

#include "data/archive/ArchiveHooks.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "data/config/GunCfg.h"
#include "data/config/PetCfg.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"

namespace {

// Sets just the four fields passed in. The level fields keep whatever a new ItemArchiveInfo starts
// with, so callers that need a starting level set it themselves or go through
// InitSpecialItemParam.
std::shared_ptr<ItemArchiveInfo> NewRecord(uint32_t id, EItemType type, uint32_t count, uint32_t acc) {
    auto record = std::make_shared<ItemArchiveInfo>();
    record->mItemId = id;
    record->mItemType = type;
    record->mCount = count;
    record->mAccCount = acc;
    return record;
}

// These are the types that InitSpecialItemParam gives a count of 1 whatever was granted.
// UpdateItem relies on that to accept a grant for them even when it is cut to 0.
bool StartsOwned(EItemType type) { return type == EItemType::Character || type == EItemType::Pet; }

}  // namespace

// Fills the dictionary in memory only; the store sees these records once SaveItemData runs.
void PlayerArchiveMgr::InitItemArchiveDict() {
    AddItemDataInList(NewRecord(COIN_ITEM_ID, EItemType::Coin, 20000, 20000));
    AddItemDataInList(NewRecord(DIAMOND_ITEM_ID, EItemType::Diamond, 0, 0));
    AddItemDataInList(NewRecord(ENERGY_ITEM_ID, EItemType::Energy, 100, 100));
    // The fallback id keeps this line from reading a null archive; AddItemDataInList then refuses
    // the record anyway.
    std::shared_ptr<ItemArchiveInfo> character =
        NewRecord(mPlayArchiveInfo ? mPlayArchiveInfo->mCurCharacterId : DEFAULT_CHARACTER_ID, EItemType::Character, 1, 0);
    character->mCharacterLevel = 1;
    AddItemDataInList(character);
    for (uint32_t prop : {RACE_NO2_ITEM_ID, RACE_MAFENGWO_ITEM_ID, RACE_YINSHEN_ITEM_ID, RACE_HUDUN_ITEM_ID})
        AddItemDataInList(NewRecord(prop, EItemType::Prop, 10, 10));
}

void PlayerArchiveMgr::LoadItemData() {
    if (mPlayArchiveInfo) ItemKindLists::Read(mPlayArchiveInfo->mItemArchiveDict, LocalStorgeConst::KEY_PREFIX_ITEM_LIST);
}

bool PlayerArchiveMgr::AddItemDataInList(std::shared_ptr<ItemArchiveInfo> itemData) {
    if (!itemData || !mPlayArchiveInfo) return false;
    ItemKindLists::File(mPlayArchiveInfo->mItemArchiveDict, std::move(itemData));
    return true;
}

// Hands all item lists to the store. With save false the store's own Save is left to a later call,
// so several changes can share one.
void PlayerArchiveMgr::SaveItemData(bool save) {
    if (!mPlayArchiveInfo) {
        engine::Log::Error("---> SaveItemData Error: PlayArchiveInfo is null");
        return;
    }
    ItemKindLists::Write(mPlayArchiveInfo->mItemArchiveDict, LocalStorgeConst::KEY_PREFIX_ITEM_LIST);
    if (save) ArchiveStore::Current().Save();
}

std::string PlayerArchiveMgr::GetDeviceName() { return engine::DeviceInfo::Model(); }

// Looks up the kind's map by the configured type, then the id. A record with count 0 is reported
// as null although it still exists, so callers read null as "not held now", not as "never had".
std::shared_ptr<ItemArchiveInfo> PlayerArchiveMgr::GetItemArchiveInfo(uint32_t itemId) const {
    if (!mPlayArchiveInfo) return nullptr;
    std::shared_ptr<ItemArchiveMap> kind = mPlayArchiveInfo->GetItemArchiveDict(mItems.GetItemType(itemId));
    std::shared_ptr<ItemArchiveInfo> record = kind ? kind->Find(itemId) : nullptr;
    return record && record->mCount > 0 ? record : nullptr;
}

// Tells a used-up item from one that was never filed, which GetItemArchiveInfo cannot do. It is
// false both for an item still held and for one without a record.
bool PlayerArchiveMgr::IsOnceOwnedItem(uint32_t itemId) const {
    if (!mPlayArchiveInfo) return false;
    std::shared_ptr<ItemArchiveMap> kind = mPlayArchiveInfo->GetItemArchiveDict(mItems.GetItemType(itemId));
    std::shared_ptr<ItemArchiveInfo> record = kind ? kind->Find(itemId) : nullptr;
    return record && record->mCount == 0;
}

uint32_t PlayerArchiveMgr::CountOf(uint32_t itemId) const {
    std::shared_ptr<ItemArchiveInfo> record = GetItemArchiveInfo(itemId);
    return record ? record->mCount : 0;
}

uint32_t PlayerArchiveMgr::AccOf(uint32_t itemId) const {
    std::shared_ptr<ItemArchiveInfo> record = GetItemArchiveInfo(itemId);
    return record ? record->mAccCount : 0;
}

// Configured power plus a fixed gain per level of each of the four gun parameters.
uint32_t PlayerArchiveMgr::GetGunDps(uint32_t gunId) const {
    ItemInfoPtr item = mItems.GetItemInfo(gunId);
    if (!item || !item->gunCfg) return 0;
    uint32_t power = item->gunCfg->mPower;
    std::shared_ptr<ItemArchiveInfo> record = GetItemArchiveInfo(gunId);
    // The gains sum to 64 + 63 + 32 + 51 = 210 per level, so an unheld gun is rated as if all four
    // parameters stood at 10. A newly created gun, with all four at 1, rates power + 210.
    if (!record) return power + 2100;
    return power + 64 * record->mLv_GunParam_1 + 63 * record->mLv_GunParam_2 + 32 * record->mLv_GunParam_3 +
           51 * record->mLv_GunParam_4;
}

// Grants for a positive count and spends for a negative one. The result says whether the change
// was accepted; a refused spend leaves the record as it was.
bool PlayerArchiveMgr::UpdateItem(uint32_t itemId, int32_t count, bool save) {
    if (count == 0) return false;
    ItemInfoPtr item = mItems.GetItemInfo(itemId);
    if (!item || item->mType == EItemType::RealItem) return false;
    // Counts are summed in 64 bits: a 32-bit sum misjudges counts above 2^31.
    const int64_t amount = count;
    bool result = false;
    // A record at count 0 comes back as null here, so a grant after the last piece was spent takes
    // the creation path, and a spend on it is refused.
    std::shared_ptr<ItemArchiveInfo> record = GetItemArchiveInfo(itemId);
    if (!record) {
        // The first grant is cut to the item's maximum: 5 granted with a maximum of 3 files 3. A
        // negative amount passes through the min unchanged and is stopped by the amount > 0 test
        // below.
        int64_t granted = std::min<int64_t>(amount, item->mMaxCount);
        // An item of maximum 0 would get a record that is not owned, and the buyer would pay for nothing.
        if (amount > 0 && (granted > 0 || StartsOwned(item->mType))) {
            CreateAndAddItemArchive(itemId, static_cast<int32_t>(granted), save);
            result = true;
        }
    } else if (record->mItemType == EItemType::Pet) {
        // Pets cannot be spent. Another grant of a held pet raises its level by one whatever the
        // amount, so a grant of 5 is still one level.
        if (amount < 0) return false;
        uint32_t maxLevel = item->petCfg ? item->petCfg->mR_MaxLv : 0;
        if (record->mCharacterLevel < maxLevel) {
            ++record->mCharacterLevel;
            SaveItemData(save);
            ArchiveHooks::Call(ArchiveHooks::Current().mPetLevelUp);
        } else {
            record->mCharacterLevel = maxLevel;
        }
        result = true;
    } else {
        if (amount < 0) {
            // The whole spend must be covered: with 3 held, spending 5 is refused and spending 3
            // leaves 0. Because amount is 64 bits wide, negating it holds even for the lowest
            // int32_t.
            result = record->mCount >= -amount;
            if (result) record->mCount = static_cast<uint32_t>(record->mCount + amount);
        } else {
            // A count exactly at the maximum still accepts a grant. With a maximum of 100 and 95
            // held, a grant of 10 gives a count of 100 and adds the full 10 to the accumulated
            // total.
            result = record->mCount <= item->mMaxCount;
            if (result) {
                constexpr int64_t kMaxTotal = std::numeric_limits<uint32_t>::max();
                // The accumulated total stops at the largest uint32_t instead of wrapping round to
                // a small number.
                record->mAccCount = static_cast<uint32_t>(std::min<int64_t>(record->mAccCount + amount, kMaxTotal));
                record->mCount = static_cast<uint32_t>(std::min<int64_t>(record->mCount + amount, item->mMaxCount));
            }
        }
        if (result) {
            if (item->mType == EItemType::Energy) {
                ArchiveHooks::Call(ArchiveHooks::Current().mRefreshEnergy);
                ArchiveHooks::Call(ArchiveHooks::Current().mCheckEnergy);
            }
            SaveItemData(save);
        }
    }
    // Reached after refused changes as well; only the early returns above skip it.
    RefreshAfterChange(*item);
    return result;
}

// Chooses the hooks by the configured type and reads no record, so it does not depend on whether
// the change went through.
void PlayerArchiveMgr::RefreshAfterChange(const ItemInfo& item) const {
    ArchiveHooks& hooks = ArchiveHooks::Current();
    switch (item.mType) {
        case EItemType::Prop:
            if (item.mItemId == ENDLESSTICKET_ITEM_ID) ArchiveHooks::Call(hooks.mRefreshTicketShow);
            break;
        case EItemType::Chest:
            ArchiveHooks::Call(hooks.mRefreshChestRedPoint);
            ArchiveHooks::Call(hooks.mRefreshLuckyChest);
            break;
        case EItemType::Energy: ArchiveHooks::Call(hooks.mRefreshEnergy); break;
        default: break;
    }
}

bool PlayerArchiveMgr::UpdateFixed(uint32_t itemId, uint32_t current, int32_t changeCount, bool save) {
    // The check is made against the caller's figure, not the record's count: current 10 with a
    // change of -15 gives -5 and stops before anything is touched. The sum is 64 bits wide so that
    // it can go below zero.
    if (changeCount < 0 && static_cast<int64_t>(current) + changeCount < 0) return false;
    // Passes false because the SaveItemData call that follows decides whether the store is saved.
    bool result = UpdateItem(itemId, changeCount, false);
    SaveItemData(save);
    return result;
}

// Replaces a held record instead of adding to it: the old count and levels are dropped and the new
// record starts from the given count.
std::shared_ptr<ItemArchiveInfo> PlayerArchiveMgr::CreateAndAddItemArchive(uint32_t itemId, int32_t count, bool save) {
    EItemType type = mItems.GetItemType(itemId);
    if (mPlayArchiveInfo && GetItemArchiveInfo(itemId)) {
        if (std::shared_ptr<ItemArchiveMap> kind = mPlayArchiveInfo->GetItemArchiveDict(type)) kind->Remove(itemId);
    }
    // The sign is dropped, so -5 files 5. Widening before the negation keeps the lowest int32_t
    // from overflowing; it becomes 2147483648.
    uint32_t magnitude = count < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(count)) : static_cast<uint32_t>(count);
    std::shared_ptr<ItemArchiveInfo> record = NewRecord(itemId, type, magnitude, magnitude);
    // Has to come before SaveItemData, or the text written would lack the starting levels.
    InitSpecialItemParam(itemId, *record);
    AddItemDataInList(record);
    SaveItemData(save);
    return record;
}

// Characters and pets are held once, so the count is forced to 1 while the accumulated count keeps
// the granted figure: a record made with 3 ends with count 1 and accumulated 3.
void PlayerArchiveMgr::InitSpecialItemParam(uint32_t itemId, ItemArchiveInfo& record) const {
    switch (mItems.GetItemType(itemId)) {
        case EItemType::Character:
        case EItemType::Pet:
            record.mCharacterLevel = 1;
            record.mCount = 1;
            break;
        case EItemType::Gun:
            record.mLv_GunParam_1 = record.mLv_GunParam_2 = record.mLv_GunParam_3 = record.mLv_GunParam_4 = 1;
            break;
        default: break;
    }
}
