/*
 * Keeps one plain, unowned pointer to the installed archive and hands out a built-in new player
 * while it is null.
 */
#include "data/archive/IPlayerArchive.h"

#include "foundation/TimeHelper.h"

namespace {

/// A player who has never played: what the tables see before the archive is up.
class FreshPlayer : public IPlayerArchive {
public:
    uint32_t GetLvSPetRemainCnt() const override { return 3; }
    std::shared_ptr<MissionArchiveInfo> GetMissionArchive(uint32_t) override { return nullptr; }
    uint32_t GetGotAllStarCnt() const override { return 0; }
    KivoUtility::DateTime GetTiDateSnap() const override { return KivoUtility::TimeHelper::LocalNow(); }
    uint32_t GetSignInDays() const override { return mSignInDays; }
    // The count stays in this object, so it is seen again after Install(nullptr).
    void SetSignInDays(uint32_t days) override { mSignInDays = days; }

private:
    uint32_t mSignInDays = 0;
};

FreshPlayer gFreshPlayer;
IPlayerArchive* gInstalled = nullptr;

}  // namespace

// Chosen on each call; a reference kept across Install still names the earlier archive.
IPlayerArchive& IPlayerArchive::Current() { return gInstalled ? *gInstalled : gFreshPlayer; }

void IPlayerArchive::Install(IPlayerArchive* archive) { gInstalled = archive; }
