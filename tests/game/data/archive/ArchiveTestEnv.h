#pragma once

#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FlushCountingStore.h"
#include "data/ItemSystem.h"
#include "data/archive/ArchiveHooks.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/ResourcePath.h"
#include "foundation/DateTime.h"
#include "foundation/TextSystem.h"
#include "foundation/UnixTime.h"

/// A save archive on a store of its own in a temporary folder, over the archive's item table (or the shipped
/// one), in UTC, with a wall clock the test sets. Restart() builds a new manager over the same store, as a
/// new run of the game would; Crash() first drops what was not flushed.
class ArchiveTestEnv {
public:
    explicit ArchiveTestEnv(bool shippedTables = false)
        : mOldRoot(engine::ResourcePath::Root()), mOldZone(getenv("TZ") ? getenv("TZ") : "") {
        mHadZone = getenv("TZ") != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
        std::string pattern = (std::filesystem::temp_directory_path() / "archive-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) mDir = pattern;
        engine::PreferenceStore::SetLocation(mDir / "prefs.db");
        mRuntime.MakeCurrent();
        At(2025, 3, 14, 10);
        engine::ResourcePath::SetRoot(shippedTables ? std::filesystem::path(KIVO_TEST_RESOURCE_DIR)
                                                    : std::filesystem::path(KIVO_TEST_DATA_DIR) / "game" / "data" / "archive");
        TextSystem::instance().ClearAll();
        ArchiveHooks::Current() = {};
        items.DoInitialize();
    }
    ~ArchiveTestEnv() {
        mgr.reset();
        ArchiveHooks::Current() = {};
        items.DoTerminate();
        engine::ResourcePath::SetRoot(mOldRoot);
        engine::PreferenceStore::SetLocation({});
        std::error_code ec;
        std::filesystem::remove_all(mDir, ec);
        if (mHadZone) setenv("TZ", mOldZone.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ArchiveTestEnv(const ArchiveTestEnv&) = delete;
    ArchiveTestEnv& operator=(const ArchiveTestEnv&) = delete;

    /// The wall clock at that local (UTC) date and time.
    void At(int32_t year, int32_t month, int32_t day, int32_t hour = 12, int32_t minute = 0, int32_t second = 0) {
        double unix = static_cast<double>(KivoUtility::UnixTime::DateTimeToTimestamp(
            *KivoUtility::DateTime::FromParts(year, month, day, hour, minute, second)));
        mRuntime.SetWallClock([unix] { return unix; });
    }
    /// A new manager loaded from the store; the counts start again with the load.
    PlayerArchiveMgr& Restart() {
        mgr.reset();
        store.Reset();
        mgr = std::make_unique<PlayerArchiveMgr>(items);
        mgr->DoInitialize();
        return *mgr;
    }
    /// As Restart, after dropping every write that was not flushed.
    PlayerArchiveMgr& Crash() {
        engine::PreferenceStore::SetLocation(mDir / "prefs.db");
        return Restart();
    }
    PlayerArchiveInfo& info() { return *mgr->pPlayerArchiveInfo(); }
    const std::filesystem::path& Dir() const { return mDir; }

    ItemSystem items;
    FlushCountingStore store;
    std::unique_ptr<PlayerArchiveMgr> mgr;

private:
    std::filesystem::path mOldRoot;
    std::string mOldZone;
    bool mHadZone = false;
    std::filesystem::path mDir;
    engine::Runtime mRuntime;
};
