/*
 * Runs the game with one thing around it missing or unusable, then judges the run by its exit code
 * and the text it printed. A refused start has its own code: 1 for resources that cannot be used,
 * 2 for a data folder that cannot hold the save. With no display, or with the default sound
 * device, the run must still end with 0. Each test has its own ScratchFolder, so no save passes
 * from one to another.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/app/support/GameProcess.h"

// What a new player sees in the terminal when something around the game is missing.
namespace {

using kivo::testing::GameExit;
using kivo::testing::ScratchFolder;

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(StartUpMessages, AMissingOrEmptyResourceFolderIsNamedWithHowToChooseAnother) {
    ScratchFolder folder;
    std::filesystem::create_directories(folder.Path() / "empty");
    struct Case {
        std::string root;
        std::string why;
    };
    // Each root fails one step further along: no folder, a folder with nothing in it, and the
    // scratch folder itself, which is not empty because it holds "empty" but has no Boot scene.
    const std::vector<Case> cases = {
        {(folder.Path() / "nowhere").string(), "the folder does not exist"},
        {(folder.Path() / "empty").string(), "the folder is empty"},
        {folder.Path().string(), "it holds no scene \"Boot\""},
    };
    for (const auto& c : cases) {
        GameExit run = kivo::testing::RunGame({"--headless", "--frames", "3", "--data-dir", (folder.Path() / "save").string()},
                                              folder.Path(), {{"KIVO_RESOURCE_DIR", c.root}});
        EXPECT_EQ(run.code, 1) << run.output;
        EXPECT_NE(run.output.find("kivoracer: no game resources in " + c.root + " (" + c.why +
                                  "); set KIVO_RESOURCE_DIR to the folder that holds them"),
                  std::string::npos)
            << run.output;
    }
}

TEST(StartUpMessages, ADataDirThatCannotHoldTheSaveStopsTheStartNamingTheFolderWithCodeTwo) {
    ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / "a-file";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game starts.
    std::ofstream(file) << "not a folder\n";
    struct Case {
        std::string dir;
        std::string why;
    };
    // A path below a regular file cannot become a folder, which gives the second case its own
    // reason.
    const std::vector<Case> cases = {
        {file.string(), "not a folder"},
        {(file / "save").string(), "the folder cannot be made"},
        // A folder nothing can be written in, root or not.
        {"/proc", "/proc: "},
    };
    for (const auto& c : cases) {
        GameExit run = kivo::testing::RunGame({"--headless", "--frames", "3", "--data-dir", c.dir}, folder.Path());
        EXPECT_EQ(run.code, 2) << run.output;
        EXPECT_NE(run.output.find("kivoracer: --data-dir " + c.dir + ": "), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.why), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("boot page shown"), std::string::npos) << run.output;
    }
}

TEST(StartUpMessages, WithoutADisplayItSaysOnceThatItRunsHeadless) {
    ScratchFolder folder;
    // No --headless here: the game has to find out by itself that there is no display.
    GameExit run = kivo::testing::RunGame({"--frames", "3", "--dt", "0.016", "--data-dir", folder.Path().string()},
                                          folder.Path(),
                                          {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt},
                                           {"SDL_VIDEODRIVER", std::nullopt}});
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(Count(run.output, "headless"), 1u) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("render: OpenGL"), std::string::npos) << "a window opened anyway:\n" << run.output;
    EXPECT_EQ(run.output.find("XDG_RUNTIME_DIR"), std::string::npos) << run.output;
}

TEST(StartUpMessages, TheSoundDeviceLeavesTheTerminalToTheGamesOwnLog) {
    ScratchFolder folder;
    GameExit run = kivo::testing::RunGame({"--headless", "--frames", "3", "--dt", "0.016", "--data-dir", folder.Path().string()},
                                          folder.Path(), {{"KIVO_AUDIO", "default"}});
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("audio: "), std::string::npos) << run.output;
    // "ALSA lib" does not contain "AL lib", so each prefix needs its own check.
    EXPECT_EQ(run.output.find("ALSA lib"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("AL lib"), std::string::npos) << run.output;
}

}  // namespace
