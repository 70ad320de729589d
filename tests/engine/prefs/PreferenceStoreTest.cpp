#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

using engine::PreferenceStore;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mDir = pattern;
        mFile = mDir / "sub" / "prefs.db";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(mDir, ec);
    }

    fs::path mDir;
    fs::path mFile;
};

TEST_F(PreferenceStoreTest, KindsDefaultsAndReplacement) {
    PreferenceStore store(mFile);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetString("missing", "d"), "d");

    store.SetInt("n", 42);
    EXPECT_EQ(store.GetInt("n"), 42);
    EXPECT_EQ(store.GetFloat("n", 1.5f), 1.5f);  // another kind gives the default
    EXPECT_EQ(store.GetString("n", "x"), "x");

    store.SetString("n", "text");  // set replaces the kind
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_EQ(store.GetString("n"), "text");

    store.SetInt("Key", 1);
    EXPECT_FALSE(store.HasKey("key"));  // keys are case-sensitive
    EXPECT_TRUE(store.HasKey("Key"));

    store.DeleteKey("Key");
    store.DeleteKey("never");
    EXPECT_FALSE(store.HasKey("Key"));
    EXPECT_TRUE(store.HasKey("n"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("n"));
}

TEST_F(PreferenceStoreTest, SaveThenFreshStoreReadsEveryValueBack) {
    {
        PreferenceStore store(mFile);
        store.SetInt("int", -2147483647 - 1);
        store.SetFloat("float", 0.1f);
        store.SetString("名字", "玩家 \"one\"'; DROP TABLE prefs; --");
        store.SetString("empty", "");
        store.SetInt("gone", 5);
        ASSERT_TRUE(store.Save());
        store.DeleteKey("gone");
        store.SetInt("int", 3);
        ASSERT_TRUE(store.Save());
        store.SetInt("unsaved", 1);  // dropped: never saved
    }
    PreferenceStore store(mFile);
    EXPECT_EQ(store.GetInt("int"), 3);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_EQ(store.GetString("名字"), "玩家 \"one\"'; DROP TABLE prefs; --");
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_FALSE(store.HasKey("unsaved"));
}

TEST_F(PreferenceStoreTest, DeleteAllIsSavedAndLaterWritesSurvive) {
    {
        PreferenceStore store(mFile);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.Save();
        store.DeleteAll();
        store.SetInt("b", 3);
        store.Save();
    }
    PreferenceStore store(mFile);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 3);
}

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideNotOverwritten) {
    fs::create_directories(mFile.parent_path());
    const std::string garbage(4096, 'x');
    { std::ofstream(mFile) << garbage; }
    engine::LogCapture cap;
    {
        PreferenceStore store(mFile);
        EXPECT_FALSE(store.HasKey("a"));
        store.SetInt("a", 1);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_TRUE(cap.Contains("is damaged"));
    EXPECT_TRUE(cap.Contains("moved aside to " + mFile.string() + ".damaged-"));
    int asideFiles = 0;
    for (const auto& entry : fs::directory_iterator(mFile.parent_path())) {
        if (entry.path().filename().string().rfind("prefs.db.damaged-", 0) != 0) continue;
        ++asideFiles;
        std::ifstream in(entry.path());
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, garbage);
    }
    EXPECT_EQ(asideFiles, 1);
    EXPECT_EQ(PreferenceStore(mFile).GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, LocationFollowsSettingThenXdgDataHome) {
    PreferenceStore::SetLocation(mFile);
    EXPECT_EQ(PreferenceStore::Location(), mFile);
    PreferenceStore::Shared().SetInt("shared", 9);
    PreferenceStore::Shared().Save();
    EXPECT_EQ(PreferenceStore(mFile).GetInt("shared"), 9);

    PreferenceStore::SetLocation({});
    const char* old = std::getenv("XDG_DATA_HOME");
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", mDir.c_str(), 1);
    EXPECT_EQ(PreferenceStore::Location(), mDir / "kivoracer" / "preferences.db");
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

// A child process saves a long series of generations, each writing every key; it is killed at an arbitrary moment.
// The store must then hold one whole generation: the last one reported done or the one after it.
[[noreturn]] void SaveGenerationsForever(const fs::path& file, int reportFd) {
    PreferenceStore store(file);
    for (int32_t generation = 1;; ++generation) {
        for (int k = 0; k < 40; ++k) store.SetInt("k" + std::to_string(k), generation);
        store.SetString("tag", "generation " + std::to_string(generation));
        if (generation % 3 == 0) store.DeleteKey("odd"); else store.SetInt("odd", generation);
        if (!store.Save()) _exit(3);
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

TEST_F(PreferenceStoreTest, KilledInTheMiddleOfSavesKeepsOneWholeSave) {
    fs::create_directories(mFile.parent_path());
    std::mt19937 random(12345);
    for (int round = 0; round < 6; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveGenerationsForever(mFile, fds[1]);
        }
        close(fds[1]);
        int32_t lastDone = 0;
        int wanted = 5 + static_cast<int>(random() % 40);
        for (int i = 0; i < wanted; ++i) ASSERT_EQ(read(fds[0], &lastDone, sizeof lastDone), (ssize_t)sizeof lastDone);
        usleep(random() % 3000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        int32_t more = 0;
        while (read(fds[0], &more, sizeof more) == (ssize_t)sizeof more) lastDone = more;
        close(fds[0]);

        engine::LogCapture cap;
        PreferenceStore store(mFile);
        EXPECT_EQ(cap.Count(), 0u);
        int32_t generation = store.GetInt("k0", -1);
        EXPECT_TRUE(generation == lastDone || generation == lastDone + 1)
            << "round " << round << ": found " << generation << ", last done " << lastDone;
        for (int k = 1; k < 40; ++k) ASSERT_EQ(store.GetInt("k" + std::to_string(k), -1), generation) << "key k" << k;
        EXPECT_EQ(store.GetString("tag"), "generation " + std::to_string(generation));
        EXPECT_EQ(store.HasKey("odd"), generation % 3 != 0);
        if (generation % 3 != 0) {
            EXPECT_EQ(store.GetInt("odd"), generation);
        }
    }
}

}  // namespace
