#pragma once

#include <cstdint>
#include <string>

#include "data/EItemType.h"
#include "foundation/ILocalStorge.h"

/// The player's record of one item. Its stored text depends on its kind, which the list key it is
/// stored under gives (set mItemType before UnSerialize). A record with count 0 counts as not owned.
class ItemArchiveInfo : public ILocalStorge {
public:
    uint32_t pItemId() const { return mItemId; }
    void pItemId(uint32_t v) { mItemId = v; }
    EItemType pItemType() const { return mItemType; }
    void pItemType(EItemType v) { mItemType = v; }
    uint32_t pCount() const { return mCount; }
    void pCount(uint32_t v) { mCount = v; }
    /// Count gained in total since the record was made; spending never lowers it.
    uint32_t pAccCount() const { return mAccCount; }
    void pAccCount(uint32_t v) { mAccCount = v; }
    uint32_t pLv_GunParam_1() const { return mLv_GunParam_1; }
    void pLv_GunParam_1(uint32_t v) { mLv_GunParam_1 = v; }
    uint32_t pLv_GunParam_2() const { return mLv_GunParam_2; }
    void pLv_GunParam_2(uint32_t v) { mLv_GunParam_2 = v; }
    uint32_t pLv_GunParam_3() const { return mLv_GunParam_3; }
    void pLv_GunParam_3(uint32_t v) { mLv_GunParam_3 = v; }
    uint32_t pLv_GunParam_4() const { return mLv_GunParam_4; }
    void pLv_GunParam_4(uint32_t v) { mLv_GunParam_4 = v; }
    /// The level of a character or a pet.
    uint32_t pCharacterLevel() const { return mCharacterLevel; }
    void pCharacterLevel(uint32_t v) { mCharacterLevel = v; }

    /// Characters and pets "id,level"; guns "id,count,lv1,lv2,lv3,lv4"; skills, currency packs, missions,
    /// real items, special and unknown items nothing; every other kind "id,count,acc".
    std::string ToString() const override;
    /// Reads the text of the record's kind. Refused: no text, kind Unknow, fewer fields than the kind
    /// stores, a number that does not read (logged). Characters and pets read back with count 1 and acc 0.
    bool UnSerialize(const std::string& serData) override;

    uint32_t mItemId = 0;
    EItemType mItemType = EItemType::Unknow;
    uint32_t mCount = 0;
    uint32_t mAccCount = 0;
    uint32_t mLv_GunParam_1 = 0;
    uint32_t mLv_GunParam_2 = 0;
    uint32_t mLv_GunParam_3 = 0;
    uint32_t mLv_GunParam_4 = 0;
    uint32_t mCharacterLevel = 0;
};
