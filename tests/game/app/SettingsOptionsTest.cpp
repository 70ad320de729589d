/*
 * Runs the game with settings from the command line, from a named file and from the config home,
 * and checks its exit code and what it prints. Bad settings must stop it with code 2 and a message
 * that names the key or file, the settings listing must tell where each value came from, and
 * secret values must not appear in the output. Save and config home lie in a scratch folder, so
 * the settings of whoever runs the tests have no influence.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/app/support/GameProcess.h"

namespace {

using kivo::testing::GameExit;
using Args = std::vector<std::string>;

// Has the 16 lowercase letters and digits that net.score_salt demands. The test of bad settings
// uses its first 15 characters, one too few, and searches the output for them.
constexpr const char* kSalt = "q1w2e3r4t5y6u7i8";

// Runs the game headless for a frame with the arguments, its save and config home in a scratch folder.
GameExit RunWith(const kivo::testing::ScratchFolder& folder, const Args& args)
{
    // One frame is enough to show that the game started. The test's own arguments follow these, so
    // a case can give --frames again with a bad value.
    Args all{"--headless", "--frames", "1", "--data-dir", (folder.Path() / "save").string()};
    all.insert(all.end(), args.begin(), args.end());
    return kivo::testing::RunGame(all, folder.Path(), {{"XDG_CONFIG_HOME", (folder.Path() / "config").string()}});
}

std::string Write(const std::filesystem::path& file, const std::string& text)
{
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the game is started.
    std::ofstream(file) << text;
    return file.string();
}

}  // namespace

TEST(SettingsOptions, BadSettingsStopTheStartNamingKeyOrFileWithCodeTwo)
{
    kivo::testing::ScratchFolder folder;
    const std::string bad = Write(folder.Path() / "bad.ini", "# ok\nnet.dir_port = 35111\nnet.pkg_sign = 12ab\n");
    struct Case {
        Args args;
        std::string message;
    };
    // A secret key's bad value is replaced by a note, while other values are quoted. Text without
    // an equals sign is not repeated at all, as the case with the bare salt shows.
    const std::vector<Case> cases = {
        {{"--set", "net.nope=1"}, "--set: unknown setting 'net.nope'"},
        {{"--set", "net.mask=256"}, "--set: net.mask must be a whole number from 0 to 255, not (secret, not shown)"},
        // A bad value is quoted by its first 80 characters only.
        {{"--set", "net.pkg_sign=" + std::string(75, 'a') + std::string(200, 'z')},
         "--set: net.pkg_sign must be empty or 32 hexadecimal digits, not '" + std::string(75, 'a') + "zzzzz...'"},
        {{"--frames", std::string(300, '9')}, "--frames " + std::string(80, '9') + "...: expected"},
        {{"--set", std::string("net.score_salt=") + "q1w2e3r4t5y6u7i"},
         "--set: net.score_salt must be exactly 16 lowercase letters and digits, not (secret, not shown)"},
        {{"--set", "net.pkg_sign=xyz"}, "--set: net.pkg_sign must be empty or 32 hexadecimal digits, not 'xyz'"},
        {{"--set", "q1w2e3r4t5y6u7i"}, "--set: expected key=value"},
        {{"--settings", bad}, bad + ":3: net.pkg_sign must be empty or 32 hexadecimal digits, not '12ab'"},
        {{"--settings", (folder.Path() / "missing.ini").string()},
         "settings file " + (folder.Path() / "missing.ini").string() + ": cannot be read (No such file or directory)"},
        {{"--settings"}, "--settings: missing value (a file)"},
    };
    for (const Case& c : cases) {
        GameExit run = RunWith(folder, c.args);
        EXPECT_EQ(run.code, 2) << c.message << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.message << "\n" << run.output;
        EXPECT_EQ(run.output.find("q1w2e3r4t5y6u7i"), std::string::npos) << run.output;
        // The message may hold 80 nines; an 81st in a row would mean that the value was not cut.
        EXPECT_EQ(run.output.find(std::string(81, '9')), std::string::npos) << run.output;
        // The 75 a's leave room for 5 z's within the 80 characters, so a sixth z would be one too
        // many.
        EXPECT_EQ(run.output.find(std::string(6, 'z')), std::string::npos) << run.output;
    }
}

TEST(SettingsOptions, PrintSettingsShowsEverySourceButNeverTheSaltOrTheMask)
{
    kivo::testing::ScratchFolder folder;
    const std::string home =
        Write(folder.Path() / "config/kivoracer/settings.ini", "net.dir_host = dir.example\nnet.score_salt = " + std::string(kSalt) + "\n");
    GameExit run = RunWith(folder, {"--set", "net.mask=0xA5", "--print-settings"});
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find("0xA5"), std::string::npos) << run.output;
    // Ordinary keys print their value and its source, a file with its line or the default; secret
    // ones only say whether they are set. Each text is matched up to the line's end, so nothing
    // may follow it.
    for (const std::string& line : {std::string("net.mask = (secret, set)"), "net.dir_host = dir.example (" + home + ":1)",
                                    std::string("net.score_salt = (secret, set)"), std::string("net.dir_port = 35110 (default)"),
                                    std::string("net.pkg_sign = (empty) (default)"), std::string("app.version_code = 1 (default)"),
                                    std::string("net.dir_fallback = 127.0.0.1 (default)"),
                                    std::string("net.reachability = system (default)")})
        EXPECT_NE(run.output.find(line + "\n"), std::string::npos) << line << "\n" << run.output;
    EXPECT_EQ(run.output.find(kSalt), std::string::npos);

    // A named file takes the place of the one in the config home; the game then runs with the settings.
    const std::string named = Write(folder.Path() / "named.ini", "net.dir_port = 40000\n");
    run = RunWith(folder, {"--settings", named, "--print-settings"});
    EXPECT_NE(run.output.find("net.dir_port = 40000 (" + named + ":1)"), std::string::npos) << run.output;
    // The file in the config home still sets a salt, but it is not read at all once another is
    // named, so the key is back at its default.
    EXPECT_NE(run.output.find("net.score_salt = (secret, default)"), std::string::npos) << run.output;
    // Without --settings the config home's file counts again, so this run has the salt loaded and
    // its ordinary log must not show it.
    run = RunWith(folder, {"--set", "app.version_code=3"});
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(run.output.find(kSalt), std::string::npos) << run.output;
}

TEST(SettingsOptions, HelpListsTheKeys)
{
    kivo::testing::ScratchFolder folder;
    GameExit run = RunWith(folder, {"--help"});
    EXPECT_EQ(run.code, 0);
    // The names of secret keys may be listed; only their values are withheld.
    for (const char* key : {"net.mask", "net.dir_host", "net.dir_fallback", "net.dir_port", "net.reachability",
                            "net.score_salt", "net.pkg_sign", "app.version_code", "--settings FILE", "--set KEY=VALUE",
                            "--print-settings"})
        EXPECT_NE(run.output.find(key), std::string::npos) << key;
    // This text has the form of a salt, 16 lowercase letters and digits, and must not show up in
    // the help.
    EXPECT_EQ(run.output.find("devsaltlocal0000"), std::string::npos);
}
