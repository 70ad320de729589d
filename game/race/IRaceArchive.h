#pragma once

#include <cstdint>
#include <memory>

#include "race/RaceItemRecord.h"

/// What the race reads of the player's save archive: the gun, driver and pet in use with their records,
/// the skill levels and the gun's power figure.
///
/// The save archive implements it and installs itself with Install when it starts. Until then the race
/// sees a new player: no gun, driver 20001 at level 1, no pet, no skills.
class IRaceArchive {
public:
    virtual ~IRaceArchive() = default;

    /// The installed archive (the new player until one is installed).
    static IRaceArchive& Current();
    /// Install an archive; none puts the new player back. The archive must outlive its installation.
    static void Install(IRaceArchive* archive);

    /// The gun in use (PlayerArchiveInfo::mCurGunId).
    virtual uint32_t GetCurGunId() const = 0;
    /// The driver in use (PlayerArchiveInfo::mCurCharacterId).
    virtual uint32_t GetCurCharacterId() const = 0;
    /// The pet in use, 0 for none (PlayerArchiveInfo::mCurPetId).
    virtual uint32_t GetCurPetId() const = 0;
    /// The player's record of an owned item, or null (PlayerArchiveMgr::GetItemArchiveInfo).
    virtual std::shared_ptr<const RaceItemRecord> GetItemArchiveInfo(uint32_t itemId) const = 0;
    /// The level of a skill, 0 when it is not learned.
    virtual uint32_t GetSkillLevel(uint32_t skillId) const = 0;
    /// The power figure of a gun (PlayerArchiveMgr::GetGunDps).
    virtual uint32_t GetGunDps(uint32_t gunId) const = 0;
};
