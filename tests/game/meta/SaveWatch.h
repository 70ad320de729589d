#pragma once

// Watching the disk while an operation runs: a process that dies at any step of it must find the save as it
// was before, or with all of it.

#include <functional>
#include <string>

#include "WalletFixture.h"
#include "game/data/archive/DiskWatch.h"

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
            DiskWatch watch([&] {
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
