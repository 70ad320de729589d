#pragma once

// Saves for the game runs whose taps and pictures expect the bare main menu: today's sign-in already claimed
// by the clock the game runs on, so no calendar opens at the first entry, and the newbie guides stored as
// finished, as for a player who went through them, so no guide's mask covers the menu.

#include <ctime>
#include <filesystem>

#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/SimpleLSManager.h"

namespace kivo::testing {

/// Mark the sign-in award, vehicle and first-mission guides finished in the loaded archive (each saver flushes).
inline void MarkNewbieGuidesFinished(PlayerArchiveMgr& archive) {
    archive.SaveIsGuideSignAward(true);
    archive.SaveIsGuideWeaponFinish(true);
    archive.SaveIsGuideBattleFinish(true);
}

/// Mark today's claim made and the guides finished in the loaded archive, and save it.
inline void MarkTodaysSignInClaimed(PlayerArchiveMgr& archive) {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    PlayerArchiveInfo& info = *archive.pPlayerArchiveInfo();
    if (info.pSignInDays() == 0) info.pSignInDays(1);
    info.pLastSignInMonth(static_cast<uint32_t>(today.tm_mon + 1));
    info.pLastSignInDay(static_cast<uint32_t>(today.tm_mday));
    archive.SaveSignInData(true);
    MarkNewbieGuidesFinished(archive);
}

/// The same on the save in a data folder (a new player's when there is none yet).
inline void MarkTodaysSignInClaimed(const std::filesystem::path& folder) {
    engine::PreferenceStore::SetLocation(folder / "preferences.db");
    engine::ResourcePath::SetRoot(KIVO_TEST_RESOURCE_DIR);
    ItemSystem::instance().DoInitialize();
    PlayerArchiveMgr::instance().DoInitialize();
    MarkTodaysSignInClaimed(PlayerArchiveMgr::instance());
    SimpleLSManager::instance().Save();
    engine::PreferenceStore::SetLocation({});
}

}  // namespace kivo::testing
