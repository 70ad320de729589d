/*
 * Starts the real game program as a child process and judges it by its exit code and its printed
 * output. Refused options must end with code 2 and a message naming the option, before the boot
 * page is logged; good ones must run the requested frames and end with 0. RunHeadless gives a run
 * its own save folder and adds a line to the output for any file left elsewhere in the working
 * folder. Tests that read a written file, or must leave out --headless, call RunGame themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainObj.h"
#include "game/app/support/GameProcess.h"

namespace {

using kivo::testing::GameExit;
using Args = std::vector<std::string>;

// Runs the game headless with the arguments, its save and working folder in a scratch folder.
GameExit RunHeadless(const Args& args, const kivo::testing::Environment& env = {}) {
    // The folder belongs to this call. A test that has to read a file after the run makes its own,
    // as the frame-times test does.
    kivo::testing::ScratchFolder folder;
    Args all{"--headless", "--data-dir", (folder.Path() / "save").string()};
    // The caller's arguments follow the defaults, so a case such as an empty --data-dir gives the
    // option a second time, and the later value must still be checked.
    all.insert(all.end(), args.begin(), args.end());
    GameExit run = kivo::testing::RunGame(all, folder.Path(), env);
    // Nothing may land in the working folder, whatever the options said.
    std::error_code ec;
    // With the error code form a folder that cannot be listed gives an empty loop instead of an
    // exception. A stray file is reported in the output, where it also breaks the tests that
    // compare the whole output.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), ec))
        if (entry.path().filename() != "save") run.output += "\nstray file: " + entry.path().filename().string();
    return run;
}

TEST(CommandLineOptions, BadValuesAreRefusedWithTheOptionNamedAndCodeTwo) {
    struct Case {
        Args args;
        const char* message;
    };
    // The whole text must be a number in range: "12x" fails on its tail, " 0.5" on its leading
    // blank, and twenty nines do not fit 64 bits, yet get the same message as "abc". An option
    // name is not taken as a value, so --dt followed by --frames counts as a missing value, while
    // "-1" is taken as a value and refused for its range. An empty text is a value too, with its
    // own message.
    const std::vector<Case> cases = {
        {{"--frames", "abc"}, "--frames abc: expected a whole number of 1 or more"},
        {{"--frames", "-1"}, "--frames -1: expected a whole number of 1 or more"},
        {{"--frames", "0"}, "--frames 0: expected a whole number of 1 or more"},
        {{"--frames", "12x"}, "--frames 12x: expected a whole number of 1 or more"},
        {{"--frames", "99999999999999999999"}, "--frames 99999999999999999999: expected a whole number of 1 or more"},
        {{"--frames"}, "--frames: missing value (a whole number of 1 or more)"},
        {{"--dt", "0"}, "--dt 0: expected a number of seconds above 0 and at most 1"},
        {{"--dt", "-1"}, "--dt -1: expected a number of seconds above 0 and at most 1"},
        {{"--dt", "nan"}, "--dt nan: expected a number of seconds above 0 and at most 1"},
        {{"--dt", "inf"}, "--dt inf: expected a number of seconds above 0 and at most 1"},
        {{"--dt", "abc"}, "--dt abc: expected a number of seconds above 0 and at most 1"},
        {{"--dt", "1.5"}, "--dt 1.5: expected a number of seconds above 0 and at most 1"},
        {{"--dt", " 0.5"}, "--dt  0.5: expected a number of seconds above 0 and at most 1"},
        {{"--dt", "--frames", "5"}, "--dt: missing value (a number of seconds above 0 and at most 1)"},
        {{"--data-dir", ""}, "--data-dir : expected a folder"},
        {{"--screenshot", ""}, "--screenshot : expected a file name"},
        {{"--frame-times", ""}, "--frame-times : expected a file name"},
        {{"--lang", "FR"}, "--lang FR: expected CHS, ZHT or ENG"},
        {{"--tap", "1,2"}, "--tap 1,2: expected X,Y@T (pixels from the bottom left, seconds of at least 0)"},
        {{"--tap", "1,2@-1"}, "--tap 1,2@-1: expected X,Y@T (pixels from the bottom left, seconds of at least 0)"},
        {{"--host-call", "=1"}, "--host-call =1: expected NAME or NAME=ARG"},
        {{"--window", "800"}, "--window 800: expected WxH (two whole numbers from 1 to 16384, such as 1280x592)"},
        {{"--window", "0x600"}, "--window 0x600: expected WxH (two whole numbers from 1 to 16384, such as 1280x592)"},
        {{"--window", "800x"}, "--window 800x: expected WxH (two whole numbers from 1 to 16384, such as 1280x592)"},
        {{"--window", "800x600x2"}, "--window 800x600x2: expected WxH (two whole numbers from 1 to 16384, such as 1280x592)"},
        {{"--fly"}, "unknown option: --fly"},
        {{"frames"}, "unknown option: frames"},
    };
    for (const auto& c : cases) {
        GameExit run = RunHeadless(c.args);
        // The message is added to each check because all cases share these lines, and a failure
        // must say which case it was.
        EXPECT_EQ(run.code, 2) << c.message << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.message << "\n" << run.output;
        EXPECT_NE(run.output.find("--help lists the options"), std::string::npos) << c.message;
        // The boot page's log line marks a started game, so its absence shows that the options are
        // checked before anything is set up.
        EXPECT_EQ(run.output.find("boot page shown"), std::string::npos) << c.message << ": the game started";
        EXPECT_EQ(run.output.find("stray file"), std::string::npos) << c.message << "\n" << run.output;
    }
}

TEST(CommandLineOptions, GoodValuesRunAndHelpNamesTheEnvironmentAndTheScreenshots) {
    // Values at the edges that must still pass: a step of 1 is the largest allowed, a tap at 0 s
    // the earliest, and a tap position may have a fraction.
    GameExit run = RunHeadless({"--frames", "3", "--dt", "1", "--lang", "ENG", "--tap", "1.5,2@0", "--host-call", "OnSDKResult=ok"});
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("quit after 3 frames"), std::string::npos) << run.output;

    GameExit help = RunHeadless({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* text : {"--frames N", "--dt S", "--data-dir DIR", "--frame-times FILE", "--window WxH", "--fullscreen",
                             "-h, --help", "--version", "--verbose", "KIVO_RESOURCE_DIR", "KIVO_GENERATED_RESOURCE_DIR",
                             "KIVO_AUDIO", "KIVO_LOG", "Escape", "F11, Alt+Enter", "F12", "screenshot-FRAME.png",
                             "arrows, A and D", "B is Back"})
        EXPECT_NE(help.output.find(text), std::string::npos) << text << "\n" << help.output;
    GameExit shortHelp = RunHeadless({"-h"});
    EXPECT_EQ(shortHelp.code, 0);
    // The short form must print the same text to the last character.
    EXPECT_EQ(shortHelp.output, help.output);

    GameExit version = RunHeadless({"--version"});
    EXPECT_EQ(version.code, 0);
    // Equality instead of a search: a script can read the version only if no log line comes with
    // it.
    EXPECT_EQ(version.output, std::string("kivoracer ") + MainObj::kGameVersion + "\n");
}

TEST(CommandLineOptions, WhatCannotWorkStopsTheStartWithCodeTwo) {
    struct Case {
        Args args;
        kivo::testing::Environment env;
        const char* message;
    };
    // Each value here is well formed or names a real setting, but cannot be honoured in this run.
    // The start is refused instead of the request being dropped silently.
    const std::vector<Case> cases = {
        // A headless run draws nothing, so there is no picture to save.
        {{"--shot", "menu@1"}, {}, "--shot needs a window, and this run is headless (--headless)"},
        {{"--screenshot", "end.png"}, {}, "--screenshot needs a window, and this run is headless (--headless)"},
        {{"--frames", "5"}, {{"KIVO_AUDIO", "loud"}}, "KIVO_AUDIO=loud: expected default, null or none"},
        {{"--frames", "5"}, {{"KIVO_LOG", "trace"}}, "KIVO_LOG=trace: expected debug or info"},
    };
    for (const auto& c : cases) {
        GameExit run = RunHeadless(c.args, c.env);
        EXPECT_EQ(run.code, 2) << c.message << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.message << "\n" << run.output;
        EXPECT_EQ(run.output.find("boot page shown"), std::string::npos) << c.message << ": the game started";
    }
    // Without a display the run is headless too, --headless or not.
    kivo::testing::ScratchFolder folder;
    // The display variables are given as nullopt, not as empty text, and --headless is left out,
    // so the run has to find out by itself that there is no display.
    GameExit run = kivo::testing::RunGame({"--data-dir", folder.Path().string(), "--shot", "menu@1"}, folder.Path(),
                                          {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}});
    EXPECT_EQ(run.code, 2) << run.output;
    // The text stops after "no display", so the rest of the reason may change without breaking the
    // check.
    EXPECT_NE(run.output.find("--shot needs a window, and this run is headless (no display"), std::string::npos) << run.output;
}

TEST(CommandLineOptions, TheDevelopersNotesShowWithVerboseOrKivoLogDebugOnly) {
    // The ad stand-ins report their start after a second, one of the developers' notes.
    const Args run{"--frames", "150", "--dt", "0.016"};
    const std::string note = "[debug] VidnetAds initialization complete";
    // The run covers 150 × 0.016 = 2.4 s of game time, well past the second after which the note
    // is due, so its absence here means it was held back and not that the run was too short.
    GameExit plain = RunHeadless(run);
    EXPECT_EQ(plain.code, 0) << plain.output;
    EXPECT_EQ(plain.output.find("[debug]"), std::string::npos) << plain.output;
    // Searched without its tag as well, so the note cannot slip through as an ordinary line.
    EXPECT_EQ(plain.output.find("VidnetAds initialization complete"), std::string::npos) << plain.output;
    GameExit info = RunHeadless(run, {{"KIVO_LOG", "info"}});
    EXPECT_EQ(info.code, 0) << info.output;
    EXPECT_EQ(info.output.find("[debug]"), std::string::npos) << info.output;

    Args verbose = run;
    verbose.push_back("--verbose");
    GameExit loud = RunHeadless(verbose);
    EXPECT_EQ(loud.code, 0) << loud.output;
    EXPECT_NE(loud.output.find(note), std::string::npos) << loud.output;
    // The setting alone must do the same as the option, so --verbose is left out here.
    GameExit debug = RunHeadless(run, {{"KIVO_LOG", "debug"}});
    EXPECT_NE(debug.output.find(note), std::string::npos) << debug.output;
}

TEST(CommandLineOptions, FrameTimesListEveryFrameWithItsStartAndWallTime) {
    kivo::testing::ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "times.txt";
    // The times file lies beside the save folder, and the folder lives to the end of the test so
    // that the file can be read.
    GameExit run = kivo::testing::RunGame({"--headless", "--frames", "4", "--dt", "0.25", "--data-dir", (folder.Path() / "save").string(),
                                           "--frame-times", file.string()},
                                          folder.Path());
    ASSERT_EQ(run.code, 0) << run.output;
    std::ifstream in(file);
    std::string header;
    std::getline(in, header);
    EXPECT_EQ(header, "# frame start_s wall_ms");
    std::string line;
    int frames = 0;
    while (std::getline(in, line)) {
        std::istringstream row(line);
        int frame = 0;
        double start = -1.0, ms = -1.0;
        ASSERT_TRUE(row >> frame >> start >> ms) << line;
        ++frames;
        // Frames are numbered from 1 without a gap, so the running count is also the expected
        // number.
        EXPECT_EQ(frame, frames) << line;
        // The clock has already moved by one step when a frame starts: frame 1 starts at 0.25 s
        // and frame 4 at 1.0 s.
        EXPECT_NEAR(start, 0.25 * frames, 1e-4) << line;
        EXPECT_GT(ms, 0.0) << line;
    }
    // The last frame is written at the quit.
    EXPECT_EQ(frames, 4);

    // The parent folder does not exist, so opening the file fails whatever rights the user has.
    // This must show before the game starts, not after a long run.
    GameExit unwritable = RunHeadless({"--frames", "1", "--frame-times", "/no/such/folder/times.txt"});
    EXPECT_EQ(unwritable.code, 2) << unwritable.output;
    EXPECT_NE(unwritable.output.find("--frame-times /no/such/folder/times.txt: cannot be written"), std::string::npos) << unwritable.output;
    EXPECT_EQ(unwritable.output.find("boot page shown"), std::string::npos) << unwritable.output;
}

}  // namespace
