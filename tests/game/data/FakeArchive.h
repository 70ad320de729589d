/*
 * Stands in for the player archive with plain public fields that a test sets and the overrides
 * return. It installs itself when built and clears the installed archive when destroyed, without
 * restoring an earlier one, so keep one alive at a time.
 */
#pragma once

#include <map>
#include <memory>

#include "data/archive/IPlayerArchive.h"

/// An archive the tests fill by hand; installed while alive.
class FakeArchive : public IPlayerArchive {
public:
    FakeArchive() { Install(this); }
    ~FakeArchive() override { Install(nullptr); }
    FakeArchive(const FakeArchive&) = delete;
    FakeArchive& operator=(const FakeArchive&) = delete;

    /// Adds a mission record.
    std::shared_ptr<MissionArchiveInfo> AddMission(uint32_t id, uint32_t stars, uint32_t isLock) {
        // The map and the caller share this record, so a test can change it after adding. A second
        // call with the same id replaces the record in the map.
        auto record = std::make_shared<MissionArchiveInfo>();
        record->mId = id;
        record->mStarCnt = stars;
        record->mIsLock = isLock;
        missions[id] = record;
        return record;
    }

    uint32_t GetLvSPetRemainCnt() const override { return lvSPetRemainCnt; }
    std::shared_ptr<MissionArchiveInfo> GetMissionArchive(uint32_t missionId) override {
        // Looks up with find, as operator[] would add an empty record for an unknown id.
        auto it = missions.find(missionId);
        return it == missions.end() ? nullptr : it->second;
    }
    uint32_t GetGotAllStarCnt() const override { return allStars; }
    KivoUtility::DateTime GetTiDateSnap() const override { return dateSnap; }
    uint32_t GetSignInDays() const override { return signInDays; }
    void SetSignInDays(uint32_t days) override { signInDays = days; }

    uint32_t lvSPetRemainCnt = 3;
    std::map<uint32_t, std::shared_ptr<MissionArchiveInfo>> missions;
    uint32_t allStars = 0;
    // A fixed day keeps date-dependent tests independent of the real clock.
    KivoUtility::DateTime dateSnap = *KivoUtility::DateTime::FromParts(2024, 3, 15);
    uint32_t signInDays = 0;
};
