#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/support/GameProcess.h"

namespace {

using kivo::testing::GameExit;
using Args = std::vector<std::string>;

// Runs the game headless with the arguments, its save and working folder in a scratch folder.
GameExit RunHeadless(const Args& args) {
    kivo::testing::ScratchFolder folder;
    Args all{"--headless", "--data-dir", (folder.Path() / "save").string()};
    all.insert(all.end(), args.begin(), args.end());
    GameExit run = kivo::testing::RunGame(all, folder.Path());
    // Nothing may land in the working folder, whatever the options said.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path(), ec))
        if (entry.path().filename() != "save") run.output += "\nstray file: " + entry.path().filename().string();
    return run;
}

TEST(CommandLineOptions, BadValuesAreRefusedWithTheOptionNamedAndCodeTwo) {
    struct Case {
        Args args;
        const char* message;
    };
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
        {{"--fly"}, "unknown option: --fly"},
        {{"frames"}, "unknown option: frames"},
    };
    for (const auto& c : cases) {
        GameExit run = RunHeadless(c.args);
        EXPECT_EQ(run.code, 2) << c.message << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.message << "\n" << run.output;
        EXPECT_NE(run.output.find("--help lists the options"), std::string::npos) << c.message;
        EXPECT_EQ(run.output.find("boot page shown"), std::string::npos) << c.message << ": the game started";
        EXPECT_EQ(run.output.find("stray file"), std::string::npos) << c.message << "\n" << run.output;
    }
}

TEST(CommandLineOptions, GoodValuesRunAndHelpNamesTheEnvironmentAndTheScreenshots) {
    GameExit run = RunHeadless({"--frames", "3", "--dt", "1", "--lang", "ENG", "--tap", "1.5,2@0", "--host-call", "OnSDKResult=ok"});
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("quit after 3 frames"), std::string::npos) << run.output;

    GameExit help = RunHeadless({"--help"});
    EXPECT_EQ(help.code, 0);
    for (const char* text : {"--frames N", "--dt S", "--data-dir DIR", "--frame-times FILE", "KIVO_RESOURCE_DIR", "KIVO_AUDIO",
                             "F12", "screenshot-FRAME.png"})
        EXPECT_NE(help.output.find(text), std::string::npos) << text << "\n" << help.output;
}

TEST(CommandLineOptions, FrameTimesListEveryFrameWithItsStartAndWallTime) {
    kivo::testing::ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "times.txt";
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
        EXPECT_EQ(frame, frames) << line;
        EXPECT_NEAR(start, 0.25 * frames, 1e-4) << line;
        EXPECT_GT(ms, 0.0) << line;
    }
    // The last frame is written at the quit.
    EXPECT_EQ(frames, 4);

    GameExit unwritable = RunHeadless({"--frames", "1", "--frame-times", "/no/such/folder/times.txt"});
    EXPECT_EQ(unwritable.code, 2) << unwritable.output;
    EXPECT_NE(unwritable.output.find("--frame-times /no/such/folder/times.txt: cannot be written"), std::string::npos) << unwritable.output;
    EXPECT_EQ(unwritable.output.find("boot page shown"), std::string::npos) << unwritable.output;
}

}  // namespace
