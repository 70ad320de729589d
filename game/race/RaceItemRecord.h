#pragma once

#include <cstdint>

/// What the race reads of the player's save record of one item: the gun's four parameter levels and the
/// level of a character or a pet. The fields carry the save record's names.
class RaceItemRecord {
public:
    uint32_t mItemId = 0;
    /// Count held; a record handed to the race is owned (above 0).
    uint32_t mCount = 0;
    uint32_t mLv_GunParam_1 = 0;
    uint32_t mLv_GunParam_2 = 0;
    uint32_t mLv_GunParam_3 = 0;
    uint32_t mLv_GunParam_4 = 0;
    /// The level of a character or of a pet.
    uint32_t mCharacterLevel = 0;
};
