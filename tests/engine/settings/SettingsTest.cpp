/*
 * Checks typed settings and the sources that fill them: declared defaults, then an ini file, then
 * key=value pairs, with a later value replacing an earlier one. Setters and Apply return an empty
 * optional on success and an error text on failure, so the tests compare against std::nullopt or
 * the exact message. Environment variables come from a map and files from a scratch directory,
 * which keeps the results independent of the user's own configuration.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/settings/Settings.h"
#include "engine/settings/SettingsSource.h"

namespace fs = std::filesystem;
using engine::Settings;
using engine::SettingsSource;

namespace {

// Returns a fresh set of settings, so a value set in one test or case cannot leak into another.
// The declaration order matters, because Print is expected to list the keys in it.
Settings Table()
{
    Settings s;
    s.Declare({"port", Settings::Integer(1, 65535), "8080", false, "listening port"});
    // The default is written in hex to show that Print keeps the text as given, 0x5A, while
    // GetInteger returns the number 90.
    s.Declare({"mask", Settings::Integer(0, 255), "0x5A", false, "a byte"});
    s.Declare({"host", Settings::HostName(), "localhost", false, "server"});
    s.Declare({"addr", Settings::IpAddress(), "127.0.0.1", false, "fallback"});
    s.Declare({"token", Settings::Text("exactly 4 letters", [](std::string_view t) { return t.size() == 4; }), "abcd",
               true, "shared secret"});
    return s;
}

// Owns a new temporary directory and removes it with its contents when the test ends, also when an
// ASSERT returns early.
class ScratchDir {
public:
    ScratchDir()
    {
        // mkdtemp overwrites the six trailing X characters in place, so the pattern has to be a
        // modifiable string.
        std::string pattern = (fs::temp_directory_path() / "settings-test-XXXXXX").string();
        mPath = mkdtemp(pattern.data());
    }
    ~ScratchDir() { fs::remove_all(mPath); }
    fs::path Write(const std::string& name, const std::string& text) const
    {
        fs::path file = mPath / name;
        // The name may contain folders, as in app/settings.ini, and an output stream does not
        // create them.
        fs::create_directories(file.parent_path());
        // The temporary stream is flushed and closed at the end of this statement, so the text is
        // on disk before the path is returned.
        std::ofstream(file) << text;
        return file;
    }
    const fs::path& Path() const { return mPath; }

private:
    fs::path mPath;
};

SettingsSource::Environment Env(std::map<std::string, std::string> vars)
{
    // The map is captured by value, because the returned function outlives the parameter. A
    // missing name gives nullopt, which keeps an unset variable distinct from one set to an empty
    // string.
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST(Settings, EachKindTakesWholeValuesOnly)
{
    struct Case {
        const char* key;
        const char* value;
        bool ok;
    };
    // Limits are inclusive: port takes 1 and 65535 but not 0 or 65536, and 0x100 is 256, one above
    // the top of mask. The whole text must be a number, so a trailing letter, a leading space or a
    // plus sign is refused. A host name may also be an address such as ::1, but addr does not take
    // the name localhost.
    const Case cases[] = {
        {"port", "1", true},          {"port", "65535", true},     {"port", "0", false},       {"port", "65536", false},
        {"port", "80x", false},       {"port", " 80", false},      {"port", "+80", false},     {"port", "", false},
        {"port", "-1", false},        {"mask", "0xA5", true},      {"mask", "0XFF", true},     {"mask", "255", true},
        {"mask", "256", false},       {"mask", "0x100", false},    {"mask", "0x", false},      {"mask", "0x-1", false},
        {"host", "example.org", true}, {"host", "my-host", true},   {"host", "::1", true},      {"host", "", false},
        {"host", "a b", false},       {"host", "a/b", false},      {"addr", "10.0.0.1", true}, {"addr", "::1", true},
        {"addr", "localhost", false}, {"addr", "1.2.3", false},    {"token", "wxyz", true},    {"token", "abc", false},
    };
    for (const Case& c : cases) {
        Settings s = Table();
        auto error = s.Set(c.key, c.value, Settings::Origin::CommandLine, "--set");
        EXPECT_EQ(!error, c.ok) << c.key << "=" << c.value << ": " << error.value_or("");
        if (error) {
            // A refused value must leave the setting untouched, so its origin is still the
            // default.
            EXPECT_EQ(s.GetOrigin(c.key), Settings::Origin::Default);
            EXPECT_NE(error->find(c.key), std::string::npos) << *error;
        }
    }
}

TEST(Settings, MessagesNameTheKeyAndPlaceButNeverASecret)
{
    Settings s = Table();
    EXPECT_EQ(s.Set("mask", "256", Settings::Origin::File, "a.ini:3"),
              "a.ini:3: mask must be a whole number from 0 to 255, not '256'");
    EXPECT_EQ(s.Set("nope", "1", Settings::Origin::CommandLine, "--set"), "--set: unknown setting 'nope'");
    // An empty key counts as a malformed pair. The message leaves out the given text, which could
    // hold a secret value.
    EXPECT_EQ(s.SetPair("=zzzzz", Settings::Origin::CommandLine, "--set"), "--set: expected key=value");
    EXPECT_EQ(s.SetPair("port", Settings::Origin::CommandLine, "--set"), "--set: expected key=value");
    auto error = s.SetPair("token=zzzzz", Settings::Origin::CommandLine, "--set");
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "--set: token must be exactly 4 letters, not (secret, not shown)");
}

TEST(Settings, PrintShowsValueAndSourceAndHidesSecrets)
{
    Settings s = Table();
    EXPECT_EQ(s.GetInteger("mask"), 0x5A);
    // Secrets are listed without their value, and the note after them says just whether they were
    // set or still have the default.
    EXPECT_EQ(s.Print(),
              "port = 8080 (default)\nmask = 0x5A (default)\nhost = localhost (default)\naddr = 127.0.0.1 (default)\n"
              "token = (secret, default)\n");
    ASSERT_FALSE(s.Set("port", "9000", Settings::Origin::File, "a.ini:2"));
    ASSERT_FALSE(s.Set("token", "qrst", Settings::Origin::CommandLine, "--set"));
    std::string printed = s.Print();
    EXPECT_NE(printed.find("port = 9000 (a.ini:2)\n"), std::string::npos);
    EXPECT_NE(printed.find("token = (secret, set)\n"), std::string::npos);
    // Hiding applies to the printed text alone; GetText still returns the real value to the
    // program.
    EXPECT_EQ(printed.find("qrst"), std::string::npos);
    EXPECT_EQ(s.GetText("token"), "qrst");

    std::string help = s.Help();
    // Descriptions line up in one column: the longest key, token, has five letters and two spaces
    // after it, so port gets three.
    EXPECT_NE(help.find("port   listening port (default 8080)"), std::string::npos) << help;
    EXPECT_NE(help.find("token  shared secret (secret)"), std::string::npos) << help;
    EXPECT_EQ(help.find("abcd"), std::string::npos);
}

TEST(SettingsSource, DefaultFileFollowsTheConfigHome)
{
    EXPECT_EQ(SettingsSource::DefaultFile("app", Env({{"XDG_CONFIG_HOME", "/c"}, {"HOME", "/h"}})),
              fs::path("/c/app/settings.ini"));
    // An empty XDG_CONFIG_HOME is treated like an unset one, and the path falls back to .config
    // under HOME.
    EXPECT_EQ(SettingsSource::DefaultFile("app", Env({{"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}})),
              fs::path("/h/.config/app/settings.ini"));
    EXPECT_EQ(SettingsSource::DefaultFile("app", Env({{"HOME", "/h"}})), fs::path("/h/.config/app/settings.ini"));
}

TEST(SettingsSource, FileThenPairsInOrder)
{
    ScratchDir dir;
    dir.Write("app/settings.ini", "# comment\n; another\n\n  port = 9000  \nhost=\"example.org\"\nmask = 1\n");
    SettingsSource source;
    // The file sets mask to 1, the first pair to 2 and the second to 0x03, so 3 is left with the
    // command line as its origin.
    source.mPairs = {"mask=2", "mask=0x03"};
    Settings s = Table();
    ASSERT_EQ(source.Apply(s, "app", Env({{"XDG_CONFIG_HOME", dir.Path().string()}})), std::nullopt);
    EXPECT_EQ(s.GetInteger("port"), 9000);
    EXPECT_EQ(s.GetText("host"), "example.org");
    EXPECT_EQ(s.GetInteger("mask"), 3);
    EXPECT_EQ(s.GetOrigin("mask"), Settings::Origin::CommandLine);
    EXPECT_EQ(s.GetOrigin("port"), Settings::Origin::File);
    EXPECT_NE(s.Print().find("port = 9000 (" + (dir.Path() / "app/settings.ini").string() + ":4)"), std::string::npos);

    // A named file replaces the default one; without either only the defaults and pairs count.
    SettingsSource named;
    named.mFile = dir.Write("other.ini", "port = 1234\n");
    Settings t = Table();
    ASSERT_EQ(named.Apply(t, "app", Env({{"XDG_CONFIG_HOME", dir.Path().string()}})), std::nullopt);
    EXPECT_EQ(t.GetInteger("port"), 1234);
    // The default file written above still exists under this config home and sets host to
    // example.org. Finding localhost proves it was not read next to the named file.
    EXPECT_EQ(t.GetText("host"), "localhost");
    Settings u = Table();
    // No default file exists for this program name, and that is no error, unlike a named file that
    // is missing.
    ASSERT_EQ(SettingsSource().Apply(u, "none", Env({{"XDG_CONFIG_HOME", dir.Path().string()}})), std::nullopt);
    EXPECT_EQ(u.GetInteger("port"), 8080);
}

TEST(SettingsSource, SectionLinesPrefixTheKeysBelowThem)
{
    ScratchDir dir;
    Settings s;
    s.Declare({"port", Settings::Integer(1, 65535), "8080", false, "listening port"});
    s.Declare({"net.port", Settings::Integer(1, 65535), "8080", false, "listening port"});
    s.Declare({"ads.dir.port", Settings::Integer(1, 65535), "8080", false, "listening port"});
    SettingsSource source;
    // A header replaces the previous prefix instead of nesting in it, so the last line sets
    // ads.dir.port and not net.ads.dir.port. Spaces around the header and inside its brackets are
    // ignored.
    source.mFile = dir.Write("s.ini", "port = 1\n[net]\nport = 2\n  [ ads.dir ]  \nport = 3\n");
    ASSERT_EQ(source.Apply(s, "app", Env({})), std::nullopt);
    EXPECT_EQ(s.GetInteger("port"), 1);
    EXPECT_EQ(s.GetInteger("net.port"), 2);
    EXPECT_EQ(s.GetInteger("ads.dir.port"), 3);
}

TEST(SettingsSource, BadFilesStopWithFileAndLine)
{
    ScratchDir dir;
    struct Case {
        const char* text;
        const char* message;  // after "<file>:"
    };
    for (const Case& c : {Case{"port = 1\nport = 0\n", "2: port must be a whole number from 1 to 65535, not '0'"},
                          Case{"\n\nbogus = 1\n", "3: unknown setting 'bogus'"},
                          Case{"[net]\nport = 1\n", "2: unknown setting 'net.port'"},
                          Case{"[net\n", "1: expected [section] or key = value"},
                          Case{"[ ]\n", "1: expected [section] or key = value"},
                          Case{"[a b]\n", "1: expected [section] or key = value"},
                          Case{" = 4\n", "1: expected key = value"},
                          Case{"token = sekrit\n", "1: token must be exactly 4 letters, not (secret, not shown)"}}) {
        fs::path file = dir.Write("bad.ini", c.text);
        SettingsSource source;
        source.mFile = file;
        Settings s = Table();
        EXPECT_EQ(source.Apply(s, "app", Env({})), file.string() + ":" + c.message);
    }
    SettingsSource missing;
    missing.mFile = dir.Path() / "missing.ini";
    Settings s = Table();
    EXPECT_EQ(missing.Apply(s, "app", Env({})),
              "settings file " + (dir.Path() / "missing.ini").string() + ": cannot be read (No such file or directory)");
    // A directory exists but cannot serve as a settings file, so it gets a message of its own.
    missing.mFile = dir.Path();
    EXPECT_EQ(missing.Apply(s, "app", Env({})), "settings file " + dir.Path().string() + ": not a file");
}

namespace {

TEST(SettingsFamilyTest, MembersAreDeclaredWhenFirstSetCheckedByTheFamilysKindAndListed)
{
    Settings s = Table();
    // The family's kind takes fewer than five characters: "ok" and the empty text pass, while "too
    // long" has eight and fails.
    s.DeclareFamily({"ad.", Settings::Text("a short text", [](std::string_view t) { return t.size() < 5; }), "", false,
                     "per-unit behaviour"});
    s.Declare({"ad.fill", Settings::Text("yes or no", [](std::string_view t) { return t == "yes" || t == "no"; }), "yes",
               false, "fill anywhere"});
    EXPECT_FALSE(s.Has("ad.unit-1"));
    EXPECT_EQ(s.Set("ad.unit-1", "ok", Settings::Origin::File, "f:1"), std::nullopt);
    EXPECT_EQ(s.Set("ad.ca-app/123~4", "", Settings::Origin::CommandLine, "--set"), std::nullopt);
    EXPECT_EQ(s.GetText("ad.unit-1"), "ok");
    // Keys come in the order they were declared or first set, and the separately declared ad.fill
    // is listed with the members.
    EXPECT_EQ(s.FamilyKeys("ad."), (std::vector<std::string>{"ad.fill", "ad.unit-1", "ad.ca-app/123~4"}));
    // The family's kind checks a member; a declared key of the prefix keeps its own kind.
    EXPECT_EQ(s.Set("ad.unit-2", "too long", Settings::Origin::File, "f:2"),
              std::optional<std::string>("f:2: ad.unit-2 must be a short text, not 'too long'"));
    // The value is checked before the member is added, so a refused first set leaves no key
    // behind.
    EXPECT_FALSE(s.Has("ad.unit-2"));
    // "ok" would satisfy the family's kind, but ad.fill accepts just yes or no. The names tried
    // next fail for an empty id, a space, a different prefix and an equals sign.
    EXPECT_TRUE(s.Set("ad.fill", "ok", Settings::Origin::File, "f:3").has_value());
    // Names outside the family stay unknown.
    for (const char* name : {"ad.", "ad.with space", "ads.unit", "ad.a=b"})
        EXPECT_TRUE(s.Set(name, "ok", Settings::Origin::File, "f").has_value()) << name;
    EXPECT_NE(s.Print().find("ad.unit-1 = ok (f:1)"), std::string::npos);
    EXPECT_NE(s.Help().find("ad.<id>"), std::string::npos);
    // Help describes the family once through the ad.<id> entry, even after members have been set.
    EXPECT_EQ(s.Help().find("ad.unit-1"), std::string::npos);
}

}  // namespace
