#pragma once

// Watching the disk while the archive writes: a process killed at any step must find the save as it was
// before the operation, or with all of it.

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/archive/ArchiveStore.h"

/// Every key of a save with its value.
using Rows = std::map<std::string, std::string>;

/// What is on disk now, read by a connection of its own as the next run of the game (after a kill) would read it.
inline Rows OnDisk(const std::filesystem::path& file) {
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                const unsigned char* value = sqlite3_column_text(select, 1);
                rows[reinterpret_cast<const char*>(sqlite3_column_text(select, 0))] =
                    value ? reinterpret_cast<const char*>(value) : "";
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return rows;
}

/// The archive on the real store, whose file drops everything not saved, with a look at the disk before every
/// write and after every save it asks for; installed while alive.
class DiskWatch : public ArchiveStore {
public:
    explicit DiskWatch(std::function<void()> look) : mLook(std::move(look)) { Install(this); }
    ~DiskWatch() override { Install(nullptr); }
    DiskWatch(const DiskWatch&) = delete;
    DiskWatch& operator=(const DiskWatch&) = delete;

    void SetUInt(std::string_view key, uint32_t value) override { mLook(), ArchiveStore::SetUInt(key, value); }
    void SetInt(std::string_view key, int32_t value) override { mLook(), ArchiveStore::SetInt(key, value); }
    void SetBoolean(std::string_view key, bool value) override { mLook(), ArchiveStore::SetBoolean(key, value); }
    void SetString(std::string_view key, std::string_view value) override { mLook(), ArchiveStore::SetString(key, value); }
    void Save() override {
        ArchiveStore::Save();
        mLook();
    }

private:
    std::function<void()> mLook;
};
