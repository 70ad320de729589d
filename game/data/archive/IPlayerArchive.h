#pragma once

#include <cstdint>
#include <memory>

#include "data/archive/MissionArchiveInfo.h"
#include "foundation/DateTime.h"

/// What the configuration tables read and change of the player's save archive:
/// - the pet summon's top-rank countdown (PlayerArchiveInfo::mLvSPetRemainCnt),
/// - the mission records and the star total (PlayerArchiveMgr::GetMissionArchive, GetGotAllStarCnt),
/// - the sign-in reference date and the month's sign-in count (PlayerArchiveInfo::m_tiDateSnap,
///   m_nSignInDays; the count is changed in memory only, the caller saves).
///
/// PlayerArchiveMgr implements it and installs itself with Install when it starts. Until then the
/// tables see a fresh player: countdown 3, no mission records, no stars, today's date, 0 sign-ins.
class IPlayerArchive {
public:
    virtual ~IPlayerArchive() = default;

    /// The installed archive (the fresh player until one is installed).
    static IPlayerArchive& Current();
    /// Install an archive; none puts the fresh player back. The archive must outlive its installation.
    static void Install(IPlayerArchive* archive);

    /// Summons left before a top-rank pet is certain.
    virtual uint32_t GetLvSPetRemainCnt() const = 0;
    /// The record of a mission, or null.
    virtual std::shared_ptr<MissionArchiveInfo> GetMissionArchive(uint32_t missionId) = 0;
    /// The sum of the stars of every mission record.
    virtual uint32_t GetGotAllStarCnt() const = 0;
    /// The date of reference for the sign-in (local date and time).
    virtual KivoUtility::DateTime GetTiDateSnap() const = 0;
    /// Days signed in this month.
    virtual uint32_t GetSignInDays() const = 0;
    virtual void SetSignInDays(uint32_t days) = 0;
};
