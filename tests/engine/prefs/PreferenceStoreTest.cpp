/*
 * Exercises a key-value store kept in a SQLite file: typed reads with defaults, saving, damaged
 * and odd contents, locking, timed commits and sudden death of the process. A test fixture gives
 * each test its own temporary folder. An open store locks its file, so persistence is mostly
 * checked by letting one store go out of scope and opening another on the same path; where the
 * first must stay open, IntOnDisk reads the row through SQLite directly. The kill tests fork a
 * child through ForkReporting, wait for its reports on a pipe, kill it and then open the file in
 * the parent.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"

using engine::PreferenceStore;
namespace fs = std::filesystem;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string;
        // afterwards it holds the name of the folder made.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mDir = pattern;
        // The "sub" folder is not created here, so in tests that don't make it themselves the
        // store has to create it.
        mFile = mDir / "sub" / "prefs.db";
    }
    void TearDown() override {
        // With an error_code, remove_all reports a failure instead of throwing out of the
        // teardown.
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
    // Deleting a key that was never set is harmless: "n" is still there below.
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
        // Quotes, SQL text and non-ASCII characters would break a statement pasted together from
        // strings; both key and value have to come back unchanged.
        store.SetString("名字", "玩家 \"one\"'; DROP TABLE prefs; --");
        store.SetString("empty", "");
        store.SetInt("gone", 5);
        // This first save puts "int" and "gone" on disk, so the second one has to replace a row
        // and remove a row, not merely add new ones.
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
    // HasKey shows that an empty text is stored as a value of its own and is not taken for a
    // missing key.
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
        // The deletion and the new "b" reach the disk in one save, so their order counts: clearing
        // after writing would lose b = 3, and not clearing would bring "a" back.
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
    // These bytes don't start with the header SQLite expects, so it won't take the file for a
    // database.
    const std::string garbage(4096, 'x');
    { std::ofstream(mFile) << garbage; }
    // The capture starts before the store is made, so that what is logged while opening is caught
    // too.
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
        // rfind with position 0 can match only at the start of the name, which makes this a prefix
        // test; whatever follows "damaged-" is left open.
        if (entry.path().filename().string().rfind("prefs.db.damaged-", 0) != 0) continue;
        ++asideFiles;
        std::ifstream in(entry.path());
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, garbage);
    }
    EXPECT_EQ(asideFiles, 1);
    // Reopening shows that the value saved after the move went into a new, readable file under the
    // original name.
    EXPECT_EQ(PreferenceStore(mFile).GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, LocationFollowsSettingThenXdgDataHome) {
    PreferenceStore::SetLocation(mFile);
    EXPECT_EQ(PreferenceStore::Location(), mFile);
    PreferenceStore::Shared().SetInt("shared", 9);
    PreferenceStore::Shared().Save();
    PreferenceStore::SetLocation({});  // closes the shared store
    // This store can open the file only because the shared one has been closed and its lock
    // released.
    EXPECT_EQ(PreferenceStore(mFile).GetInt("shared"), 9);

    const char* old = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may invalidate the pointer getenv returned; after that,
    // old serves only to tell whether the variable was set at all.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", mDir.c_str(), 1);
    EXPECT_EQ(PreferenceStore::Location(), mDir / "kivoracer" / "preferences.db");
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1); else unsetenv("XDG_DATA_HOME");
}

// The int on disk under the key, read past the store (which holds its folder's lock).
std::optional<int32_t> IntOnDisk(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    // Stays empty if the file can't be opened, the prefs table is missing or the key has no row; a
    // caller can't tell these apart.
    std::optional<int32_t> value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            // SQLite counts parameters from 1, and SQLITE_TRANSIENT makes it take its own copy of
            // the key.
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int(stmt, 0);
        }
        sqlite3_finalize(stmt);
    }
    // Runs after a failed open as well, since SQLite may hand out a handle even then; closing a
    // null one does nothing.
    sqlite3_close(db);
    return value;
}

TEST_F(PreferenceStoreTest, ASecondStoreOnALockedFolderFailsToOpenWithTheMessage) {
    {
        PreferenceStore first(mFile);
        first.SetInt("a", 1);
        {
            engine::LogCapture cap;
            // Both stores live in this one process, so the lock has to refuse a second store here
            // just as it would one in another process.
            PreferenceStore second(mFile);
            EXPECT_TRUE(second.InUseElsewhere());
            EXPECT_TRUE(cap.Has("Preference store " + mFile.string() +
                                " is in use by another process; changes will not be kept"));
            // The refused store accepts the change but can't save it; the file ends up with the 1
            // of the first store.
            second.SetInt("a", 2);
            EXPECT_FALSE(second.Save());
        }
        EXPECT_FALSE(first.InUseElsewhere());
        EXPECT_TRUE(first.Save());
        EXPECT_EQ(IntOnDisk(mFile, "a"), 1);
    }
    // The lock goes with the store that held it.
    PreferenceStore again(mFile);
    EXPECT_FALSE(again.InUseElsewhere());
    EXPECT_EQ(again.GetInt("a"), 1);
}

TEST_F(PreferenceStoreTest, TheLockIsOnTheFileItselfSoNoSideFileGoneLetsASecondStoreIn) {
    PreferenceStore first(mFile);
    first.SetInt("a", 1);
    ASSERT_TRUE(first.Save());
    // Clears the folder of everything but the database while the first store has it open. A lock
    // kept in a companion file would be gone after this.
    for (const auto& entry : fs::directory_iterator(mFile.parent_path()))
        if (entry.path() != mFile) fs::remove_all(entry.path());
    {
        engine::LogCapture cap;
        EXPECT_TRUE(PreferenceStore(mFile).InUseElsewhere());
    }
    // Another process meets the same lock.
    pid_t child = fork();
    if (child == 0) {
        engine::LogCapture quiet;
        // _exit skips the destructors and exit handlers the child inherited, so it neither closes
        // its copy of the first store nor finishes the test run. Status 0 means the lock was met.
        _exit(PreferenceStore(mFile).InUseElsewhere() ? 0 : 1);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    waitpid(child, &status, 0);
    // WEXITSTATUS means something only after a normal exit, hence WIFEXITED first.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process opened the store";
    first.SetInt("a", 2);
    EXPECT_TRUE(first.Save()) << "the refused stores left the first one's file alone";
    EXPECT_EQ(IntOnDisk(mFile, "a"), 2);
}

TEST_F(PreferenceStoreTest, AStoredValueOfTheWrongKindOrOutOfRangeIsLoggedOnceWithWhatWasKept) {
    {
        // This store creates the file and its table, and has to be closed again before the rows
        // are inserted from outside.
        PreferenceStore store(mFile);
        store.SetInt("made", 1);
        ASSERT_TRUE(store.Save());
    }
    // Rows as another program or a damaged copy could leave them: kind 0 int, 1 float, 2 text.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(mFile.c_str(), &db), SQLITE_OK);
    const std::string longText(300, 'L');
    // 1099511627777 is 2^40 + 1: cutting it to 32 bits would give 1, and its negative -1, so the
    // limits expected below show clamping and not truncation. 1e300 is far beyond a float's range,
    // about 3.4e38.
    const std::string rows = "INSERT INTO prefs VALUES ('big', 0, 1099511627777), ('low', 0, -1099511627777), "
                             "('lots', 0, 'lots'), ('twelve', 0, '12'), ('long', 0, '" + longText + "'), "
                             "('half', 1, 'half'), ('wide', 1, 1e300), ('five', 2, 5), ('blob', 2, X'00ff')";
    ASSERT_EQ(sqlite3_exec(db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);

    engine::LogCapture cap;
    PreferenceStore store(mFile);
    // A whole number out of range is kept as the nearest limit, but a float out of range, "wide"
    // below, is dropped and its default used.
    EXPECT_EQ(store.GetInt("big"), INT32_MAX);
    EXPECT_EQ(store.GetInt("low"), INT32_MIN);
    EXPECT_EQ(store.GetInt("lots", 1), 1);
    EXPECT_FALSE(store.HasKey("lots"));
    EXPECT_EQ(store.GetInt("twelve"), 12);
    EXPECT_EQ(store.GetFloat("half", 0.5f), 0.5f);
    EXPECT_EQ(store.GetFloat("wide", 2.0f), 2.0f);
    EXPECT_EQ(store.GetString("five"), "5");
    EXPECT_EQ(store.GetString("blob", "none"), "none");
    const std::string under = "Preference store: the value under ";
    // "long" is never asked for in this test and still gets its line, so rows are checked as they
    // are loaded, not when a key is first read. Its 300 characters are quoted only up to the first
    // 80.
    for (const std::string& line : {under + "big is out of range (\"1099511627777\"); kept 2147483647",
                                    under + "low is out of range (\"-1099511627777\"); kept -2147483648",
                                    under + "lots is not a whole number (\"lots\"); nothing kept, its default is used",
                                    under + "twelve is a whole number stored as text (\"12\"); kept 12",
                                    under + "long is not a whole number (\"" + longText.substr(0, 80) +
                                        "...\"); nothing kept, its default is used",
                                    under + "half is not a number (\"half\"); nothing kept, its default is used",
                                    under + "wide is out of range (\"1.0e+300\"); nothing kept, its default is used"})
        EXPECT_TRUE(cap.Has(line)) << line << "\n" << ::testing::PrintToString(cap.Texts());
    EXPECT_TRUE(cap.Contains(under + "blob is not a text"));
    // Nine rows give eight lines: "five", a number stored under the text kind, becomes "5" without
    // a message.
    EXPECT_EQ(cap.Count(), 8u) << ::testing::PrintToString(cap.Texts());

    // A value read as another kind than it is gives the default, said once per key.
    cap.Clear();
    store.SetString("coins", "lots");
    EXPECT_EQ(store.GetInt("coins", 1), 1);
    EXPECT_EQ(store.GetInt("coins", 1), 1);
    EXPECT_EQ(store.GetString("made", "x"), "x");
    EXPECT_EQ(cap.Texts(), (std::vector<std::string>{under + "coins is a text, not a whole number; its default 1 is used",
                                                     under + "made is a whole number, not a text; its default \"x\" is used"}));
}

TEST_F(PreferenceStoreTest, CommitsPendingChangesByItselfAtMostEveryTwoSeconds) {
    PreferenceStore store(mFile);
    // The caller passes the time in seconds, so no sleeping is needed. This call commits nothing
    // but starts the interval: 101.9 is still too early, 102.0 is due.
    EXPECT_FALSE(store.CommitIfDue(100.0));  // nothing changed
    store.SetInt("a", 1);
    EXPECT_FALSE(store.CommitIfDue(101.9));
    EXPECT_EQ(IntOnDisk(mFile, "a"), std::nullopt);
    EXPECT_TRUE(store.CommitIfDue(102.0));
    EXPECT_EQ(IntOnDisk(mFile, "a"), 1);
    store.SetInt("a", 2);
    store.SetInt("b", 3);
    // Counted from the commit at 102.0, 103.0 is one second on and too early; 104.5 is due and
    // writes both waiting changes together.
    EXPECT_FALSE(store.CommitIfDue(103.0));
    EXPECT_TRUE(store.CommitIfDue(104.5));
    EXPECT_EQ(IntOnDisk(mFile, "a"), 2);
    EXPECT_EQ(IntOnDisk(mFile, "b"), 3);
    // A call with nothing to write doesn't restart the interval. It still counts from 104.5, which
    // is why the change made next can go out at 120.1.
    EXPECT_FALSE(store.CommitIfDue(120.0));
    // After a quiet spell the next change goes out at once; an explicit Save keeps its meaning.
    store.SetInt("c", 4);
    EXPECT_TRUE(store.CommitIfDue(120.1));
    store.SetInt("d", 5);
    EXPECT_TRUE(store.Save());
    // Save has left nothing pending, so there is no commit although the interval is long over.
    EXPECT_FALSE(store.CommitIfDue(130.0));
    EXPECT_EQ(IntOnDisk(mFile, "d"), 5);
}

// A child process that runs body with the write end of a pipe and never returns; the parent reads the other end.
pid_t ForkReporting(int& readFd, const std::function<void(int)>& body) {
    // Returns -1 if the pipe or the fork fails. Otherwise the caller owns readFd and has to close
    // it and wait for the child.
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        body(fds[1]);
        // If body returns, the child has to end here, or it would carry on with the parent's test
        // as a second copy.
        _exit(0);
    }
    // With the parent's write end closed, the child holds the only one, so read reports end of
    // file once the child is dead instead of blocking forever.
    close(fds[1]);
    readFd = fds[0];
    return child;
}

// A child that changes a key and then runs the frame loop is killed 3 s later: the loop's own commit has kept it.
TEST_F(PreferenceStoreTest, AChangeSurvivesASigkillThreeSecondsLater) {
    fs::create_directories(mFile.parent_path());
    int report = -1;
    pid_t child = ForkReporting(report, [this](int fd) {
        PreferenceStore::SetLocation(mFile);
        engine::Runtime runtime;
        engine::Application app(runtime);
        runtime.SetTargetFrameRate(60);
        // Save is not called after this, so only the commit made by the running loop can bring the
        // value to disk.
        PreferenceStore::Shared().SetInt("changed", 7);
        char ready = 1;
        if (write(fd, &ready, 1) != 1) _exit(4);
        app.Run({});
    });
    ASSERT_GE(child, 0);
    char ready = 0;
    // Waits until the child has made its change; the three seconds count from here and leave room
    // for the two-second commit interval.
    ASSERT_EQ(read(report, &ready, 1), 1);
    close(report);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // SIGKILL can't be caught, so no destructor or exit handler gets a chance to save.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(PreferenceStore(mFile).GetInt("changed"), 7);
}

// A child process saves a long series of generations, each writing every key; it is killed at an arbitrary moment.
// The store must then hold one whole generation: the last one reported done or the one after it.
[[noreturn]] void SaveGenerationsForever(const fs::path& file, int reportFd) {
    PreferenceStore store(file);
    for (int32_t generation = 1;; ++generation) {
        for (int k = 0; k < 40; ++k) store.SetInt("k" + std::to_string(k), generation);
        store.SetString("tag", "generation " + std::to_string(generation));
        // "odd" goes in every third generation and returns in the next, so a save has to keep a
        // deletion together with the writes: generation 6 has no "odd", generation 7 has it as 7.
        if (generation % 3 == 0) store.DeleteKey("odd"); else store.SetInt("odd", generation);
        if (!store.Save()) _exit(3);
        // Reported only after Save has returned, so a number read by the parent is a finished
        // save. A kill between the two leaves the file one generation ahead of the report.
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

TEST_F(PreferenceStoreTest, KilledInTheMiddleOfSavesKeepsOneWholeSave) {
    fs::create_directories(mFile.parent_path());
    // The fixed seed repeats the same waits on every run, though where in a save the kill lands
    // still depends on scheduling.
    std::mt19937 random(12345);
    for (int round = 0; round < 6; ++round) {
        int report = -1;
        pid_t child = ForkReporting(report, [this](int fd) { SaveGenerationsForever(mFile, fd); });
        ASSERT_GE(child, 0);
        int32_t lastDone = 0;
        // Between 5 and 44 finished saves, then up to 3 ms more, to spread the kills over
        // different points of a save.
        int wanted = 5 + static_cast<int>(random() % 40);
        for (int i = 0; i < wanted; ++i) ASSERT_EQ(read(report, &lastDone, sizeof lastDone), (ssize_t)sizeof lastDone);
        usleep(random() % 3000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        // Takes in the reports still in the pipe from before the kill; without them lastDone would
        // lag behind the file and the check below would fail. The loop ends at end of file.
        int32_t more = 0;
        while (read(report, &more, sizeof more) == (ssize_t)sizeof more) lastDone = more;
        close(report);

        engine::LogCapture cap;
        PreferenceStore store(mFile);
        // An interrupted save has to open without a word: neither a leftover lock nor a damaged
        // file may be reported.
        EXPECT_EQ(cap.Count(), 0u);
        int32_t generation = store.GetInt("k0", -1);
        // With 17 as the last report, 17 or 18 may be found. The loop below then holds every other
        // key to that same number, so a mixture of two saves fails.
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
