#pragma once

// Watching the disk while an operation runs: a process that dies at any step of it must find the save as it
// was before, or with all of it.

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "WalletFixture.h"
#include "data/archive/ArchiveStore.h"

using Rows = std::map<std::string, std::string>;

// What is on disk now, read by a connection of its own as the next run of the game would read it.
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

// The archive's store with a look at the disk before every write and after every save it asks for.
class StepWatch : public ArchiveStore {
public:
    explicit StepWatch(std::function<void()> atStep) : mAtStep(std::move(atStep)) { Install(this); }
    ~StepWatch() override { Install(nullptr); }
    StepWatch(const StepWatch&) = delete;
    StepWatch& operator=(const StepWatch&) = delete;

    void SetUInt(std::string_view key, uint32_t value) override { Step([&] { ArchiveStore::SetUInt(key, value); }); }
    void SetInt(std::string_view key, int32_t value) override { Step([&] { ArchiveStore::SetInt(key, value); }); }
    void SetBoolean(std::string_view key, bool value) override { Step([&] { ArchiveStore::SetBoolean(key, value); }); }
    void SetString(std::string_view key, std::string_view value) override {
        Step([&] { ArchiveStore::SetString(key, value); });
    }
    void Save() override {
        ArchiveStore::Save();
        mAtStep();
    }

private:
    template <typename F>
    void Step(F&& write) {
        mAtStep();
        write();
    }
    std::function<void()> mAtStep;
};

class SaveWatchTest : public WalletTest {
protected:
    // Run the operation watching the disk at every step; true when every look saw the save as it was before.
    void Watch(const std::string& what, const std::function<void()>& operation) {
        SimpleLSManager::instance().Save();
        Rows before = OnDisk(StoreFile());
        int looks = 0;
        bool untouched = true;
        uint64_t saves = SimpleLSManager::instance().pSaveCount();
        {
            StepWatch watch([&] {
                ++looks;
                if (SimpleLSManager::instance().pInSaveScope() && OnDisk(StoreFile()) != before) untouched = false;
            });
            operation();
        }
        EXPECT_GT(looks, 2) << what;
        EXPECT_TRUE(untouched) << what << ": part of it reached the disk before the rest";
        EXPECT_EQ(SimpleLSManager::instance().pSaveCount(), saves + 1) << what;
        EXPECT_NE(OnDisk(StoreFile()), before) << what << ": the save holds it";
    }
};
