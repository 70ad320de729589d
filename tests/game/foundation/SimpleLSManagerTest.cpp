/*
 * Tests the save manager on top of the preference store, from typed getters and setters through
 * objects and dictionaries to a separate variant that keeps key=value lines in a text file. The
 * manager is a single instance, so the fixture isolates tests by pointing the store at a temporary
 * directory before each one. The last tests reopen the store from its file to see what was really
 * saved, and check that nested save scopes gather their requests into one save.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "foundation/SimpleLSManager.h"

namespace fs = std::filesystem;

namespace {

// Remembers the last text it was given and counts the calls, so tests can see what the manager
// passed in. It reports failure for an empty text.
class Record : public ILocalStorge {
public:
    bool UnSerialize(const std::string& serData) override {
        seen = serData;
        ++calls;
        return !serData.empty();
    }
    std::string ToString() const override { return "rec:" + seen; }

    std::string seen;
    int calls = 0;
};

class SimpleLSManagerTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X characters inside the buffer it is given, so the pattern must be a
    // writable string and holds the real directory name afterwards. The store location is set only
    // after that.
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "ls-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        mDir = pattern;
        engine::PreferenceStore::SetLocation(mDir / "prefs.db");
    }
    // Moves the store off the directory before deleting it, and restores the static file name,
    // which would otherwise carry over into later tests. The error_code overload keeps a failed
    // removal from throwing.
    void TearDown() override {
        engine::PreferenceStore::SetLocation({});
        SimpleLSManager::STNDALONE_WIN_SAVE_FILE = "StandaloneWinSave.txt";
        std::error_code ec;
        fs::remove_all(mDir, ec);
    }

    SimpleLSManager& ls = SimpleLSManager::instance();
    fs::path mDir;
};

TEST_F(SimpleLSManagerTest, BoolsAndUnsignedNumbers) {
    // Without a default argument an unknown key reads as true.
    EXPECT_TRUE(ls.GetBoolean("never"));
    EXPECT_FALSE(ls.GetBoolean("never", false));
    ls.SetBoolean("off", false);
    EXPECT_FALSE(ls.GetBoolean("off", true));
    ls.SetInt("two", 2);
    EXPECT_FALSE(ls.GetBoolean("two"));
    // A stored 2 reads as false even when the default is true, so a nonzero number is not enough
    // to count as true.
    EXPECT_FALSE(ls.GetBoolean("two", true));
    EXPECT_EQ(engine::PreferenceStore::Shared().GetInt("off", -1), 0);

    EXPECT_EQ(ls.GetUInt("none"), 0u);
    EXPECT_EQ(ls.GetUInt("none", 7), 7u);
    ls.SetUInt("max", 4294967295u);
    // Unsigned numbers are kept as decimal text, because the upper half of their range does not
    // fit a signed int.
    EXPECT_EQ(engine::PreferenceStore::Shared().GetString("max"), "4294967295");
    EXPECT_EQ(ls.GetUInt("max"), 4294967295u);
    ls.SetULong("big", 18446744073709551615ull);
    EXPECT_EQ(ls.GetULong("big"), 18446744073709551615ull);
    EXPECT_EQ(ls.GetULong("none", 5), 5u);

    ls.SetByte("b", 200);
    EXPECT_EQ(ls.GetByte("b"), 200);
    EXPECT_EQ(ls.GetByte("none", 9), 9);
}

TEST_F(SimpleLSManagerTest, UnparsableStoredNumbersGiveTheDefaultAndLogWhatWasKept) {
    ls.SetString("u", "12x");
    ls.SetString("neg", "-1");
    ls.SetInt("wide", 300);
    // This makes 501 characters, long enough to show that the log line shortens what it quotes.
    ls.SetString("huge", std::string(500, '7') + "x");
    engine::LogCapture cap;
    EXPECT_EQ(ls.GetUInt("u", 3), 3u);
    EXPECT_TRUE(cap.Has("Stored value of u is not a uint: \"12x\"; kept 3"));
    EXPECT_EQ(ls.GetULong("neg", 4), 4u);
    EXPECT_TRUE(cap.Has("Stored value of neg is not a ulong: \"-1\"; kept 4"));
    // A byte is stored as an int, so 300 can be read but lies above 255. The default is returned
    // instead of a wrapped 44.
    EXPECT_EQ(ls.GetByte("wide", 1), 1);
    EXPECT_TRUE(cap.Has("Stored value of wide is not a byte: 300; kept 1"));
    EXPECT_EQ(ls.GetUInt("huge", 0), 0u);
    // The quoted value is cut after 80 characters and marked with three dots.
    EXPECT_TRUE(cap.Has("Stored value of huge is not a uint: \"" + std::string(80, '7') + "...\"; kept 0"));
}

TEST_F(SimpleLSManagerTest, ByteArraysAsHexPairs) {
    ls.SetByteArray("bytes", std::vector<uint8_t>{10, 255, 3});
    // Each byte becomes two upper-case hex digits, with hyphens between the pairs: 10 is 0A and
    // 255 is FF.
    EXPECT_EQ(ls.GetString("bytes"), "0A-FF-03");
    EXPECT_EQ(ls.GetByteArray("bytes"), (std::vector<uint8_t>{10, 255, 3}));
    ls.SetByteArray("bytes", std::nullopt);  // no array leaves the earlier value
    EXPECT_EQ(ls.GetString("bytes"), "0A-FF-03");
    // An empty array is written as an empty text. The key then exists, but reading it gives no
    // array, the same result as for a missing key.
    ls.SetByteArray("bytes", std::vector<uint8_t>{});
    EXPECT_TRUE(ls.HasKey("bytes"));
    EXPECT_EQ(ls.GetString("bytes", "x"), "");
    EXPECT_FALSE(ls.GetByteArray("bytes"));
    EXPECT_FALSE(ls.GetByteArray("missing"));
    // Lower-case digits are accepted on reading, although writing produces upper case.
    ls.SetString("lower", "0a-ff");
    EXPECT_EQ(ls.GetByteArray("lower"), (std::vector<uint8_t>{10, 255}));
}

TEST_F(SimpleLSManagerTest, ObjectsAndDictionaries) {
    Record record;
    EXPECT_FALSE(ls.GetObject<Record>("rec", nullptr));
    // The result does not pass on what UnSerialize returned: the record rejects the empty text,
    // and GetObject still gives true.
    EXPECT_TRUE(ls.GetObject("rec", &record));  // a missing key passes the empty text
    EXPECT_EQ(record.calls, 1);
    EXPECT_EQ(record.seen, "");
    record.seen = "x";
    ls.SetObject("rec", record);
    EXPECT_EQ(ls.GetString("rec"), "rec:x");

    std::map<int32_t, std::string> guns{{1, "a"}, {2, "b"}};
    // Each entry gets a key of its own made of the name, an underscore and the map key, such as
    // gun_1.
    ls.SetDictionary("gun", &guns);
    EXPECT_EQ(ls.GetString("gun_1"), "a");
    EXPECT_EQ(ls.GetString("gun_2"), "b");
    // An empty name is refused, so no key such as _1 may appear.
    ls.SetDictionary<int32_t, std::string>("", &guns);
    EXPECT_FALSE(ls.HasKey("_1"));

    // The keys already in the map decide what is looked up. Key 3 has nothing stored, so its old
    // text is replaced by an empty one, and key 1 is not added.
    std::map<int32_t, std::string> read{{2, ""}, {3, "stale"}};
    EXPECT_TRUE(ls.GetDictionary("gun", &read));
    EXPECT_EQ(read[2], "b");
    EXPECT_EQ(read[3], "");
    EXPECT_FALSE(ls.GetDictionary<int32_t>("", &read));

    // Objects are filled in place, so an entry needs an existing object. A null one is passed over
    // and stays null.
    std::map<std::string, std::shared_ptr<Record>> objects{{"a", std::make_shared<Record>()}, {"b", nullptr}};
    ls.SetString("obj_a", "stored");
    EXPECT_TRUE(ls.GetDictionary("obj", &objects));
    EXPECT_EQ(objects["a"]->seen, "stored");
    EXPECT_EQ(objects["b"], nullptr);
}

TEST_F(SimpleLSManagerTest, DeleteAndSaveThenAFreshStoreReadsEverythingBack) {
    ls.DeleteKey("missing");
    ls.SetInt("i", -5);
    ls.SetFloat("f", 2.25f);
    // Text outside ASCII has to survive the trip through the file unchanged.
    ls.SetString("s", "玩家");
    ls.SetUInt("u", 7);
    ls.SetBoolean("flag", false);
    ls.SetByteArray("bytes", std::vector<uint8_t>{1, 2});
    ls.SetString("gone", "x");
    ls.DeleteKey("gone");
    ls.Save();
    engine::PreferenceStore::SetLocation(mDir / "prefs.db");  // drop the open store, read the file again
    EXPECT_EQ(ls.GetInt("i"), -5);
    EXPECT_EQ(ls.GetFloat("f"), 2.25f);
    EXPECT_EQ(ls.GetString("s"), "玩家");
    EXPECT_EQ(ls.GetUInt("u"), 7u);
    EXPECT_FALSE(ls.GetBoolean("flag"));
    EXPECT_EQ(ls.GetByteArray("bytes"), (std::vector<uint8_t>{1, 2}));
    EXPECT_FALSE(ls.HasKey("gone"));
    ls.DeleteAll();
    EXPECT_FALSE(ls.HasKey("i"));
}

TEST_F(SimpleLSManagerTest, TextFileVariantKeepsTheFirstWellFormedLines) {
    // The file name is a static member, so it is redirected into the temporary directory, and
    // TearDown sets it back.
    SimpleLSManager::STNDALONE_WIN_SAVE_FILE = (mDir / "standalone.txt").string();
    { std::ofstream(SimpleLSManager::STNDALONE_WIN_SAVE_FILE) << "a=b=c\na=x\n =y\nno equals sign\n"; }
    // The value ends at the second equals sign, so a=b=c gives b, and the later a=x does not
    // replace it. The lines with a blank key or no equals sign are ignored.
    EXPECT_EQ(ls.GetStringStandaloneWin("a", "d"), "b");
    EXPECT_FALSE(ls.HasKeyStandaloneWin(""));
    EXPECT_EQ(ls.GetStringStandaloneWin("missing", "d"), "d");
    ls.SetIntStandaloneWin("n", 12);
    std::ifstream in(SimpleLSManager::STNDALONE_WIN_SAVE_FILE);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // A set writes the whole file again from the accepted entries, which removes the ignored lines
    // and the surplus =c.
    EXPECT_EQ(text, "a=b\nn=12\n");
    EXPECT_EQ(ls.GetIntStandaloneWin("n", 0), 12);
    EXPECT_EQ(ls.GetIntStandaloneWin("a", 3), 3);  // not a number
    ls.SetFloatStandaloneWin("f", 1.5f);
    EXPECT_EQ(ls.GetFloatStandaloneWin("f", 0), 1.5f);
    ls.DeleteKeyStandaloneWin("a");
    EXPECT_FALSE(ls.HasKeyStandaloneWin("a"));
    EXPECT_TRUE(ls.HasKeyStandaloneWin("n"));
    ls.DeleteAllKeyStandaloneWin();
    EXPECT_FALSE(ls.HasKeyStandaloneWin("n"));
}

}  // namespace

namespace {

// What a fresh store over the file reads back, as a dropped process would see it.
std::string AfterDrop(const fs::path& file, std::string_view key) {
    // Setting the location again discards the open store, so changes not yet saved are gone after
    // this call, and the manager goes on with what the file holds.
    engine::PreferenceStore::SetLocation(file);
    return SimpleLSManager::instance().GetString(key, "-");
}

TEST_F(SimpleLSManagerTest, ASaveScopeSavesOnceAtTheEndOfTheOutermostAndNothingBefore) {
    // The manager and its counter outlive single tests, so the checks compare with this starting
    // value and not with 0.
    uint64_t before = ls.pSaveCount();
    {
        SimpleLSManager::SaveScope outer;
        ls.SetString("paid", "yes");
        // Inside a scope Save only notes that a save is wanted. The write waits for the end of the
        // outermost scope.
        ls.Save();
        {
            SimpleLSManager::SaveScope inner;
            ls.SetString("goods", "yes");
            ls.Save();
        }
        EXPECT_TRUE(ls.pInSaveScope());
        EXPECT_EQ(ls.pSaveCount(), before) << "the inner end saves nothing";
        EXPECT_TRUE(engine::PreferenceStore::Shared().HasUnsavedChanges());
    }
    EXPECT_FALSE(ls.pInSaveScope());
    // Two calls of Save in two nested scopes add up to one save.
    EXPECT_EQ(ls.pSaveCount(), before + 1);
    EXPECT_FALSE(engine::PreferenceStore::Shared().HasUnsavedChanges());
    EXPECT_EQ(AfterDrop(mDir / "prefs.db", "goods"), "yes");
    EXPECT_EQ(ls.GetString("paid"), "yes");

    // A drop inside a scope keeps none of it; a scope without a save asked saves nothing.
    {
        SimpleLSManager::SaveScope scope;
        ls.SetString("half", "yes");
        ls.Save();
        EXPECT_EQ(AfterDrop(mDir / "prefs.db", "half"), "-");
    }
    // Read again here, because the scope above ended with a save still asked for, which can move
    // the counter.
    uint64_t count = ls.pSaveCount();
    {
        SimpleLSManager::SaveScope scope;
        ls.SetString("unsaved", "yes");
    }
    EXPECT_EQ(ls.pSaveCount(), count);
    engine::LogCapture cap;
    // An end without a matching begin is logged and leaves the manager outside a scope, so it does
    // not upset the nesting of later scopes.
    ls.EndSaveScope();
    EXPECT_TRUE(cap.Contains("never begun"));
    EXPECT_FALSE(ls.pInSaveScope());
}

}  // namespace
