/*
 * Starts the real game as a child process on a scratch save, waits for its boot page line, then
 * ends it by a signal or by taking its display away, or tries to start further copies beside it.
 * The save is read only after Wait has returned, when the process can no longer write to it. A
 * count of 1 shows that the start reached the disk exactly once.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/support/XvfbSession.h"
#include "game/app/support/GameProcess.h"

// Every start raises the stored enter-game count; these runs end the game in the ways it can end and look
// at the count in the save afterwards.
namespace {

using kivo::testing::GameExit;
using kivo::testing::GameProcess;
using kivo::testing::ReadSavedInt;
using kivo::testing::ScratchFolder;

// Read with a default of 0, so a save that was never written fails the check for 1.
constexpr const char* kCount = "ENTER_GAME_COUNT";
// Signals wait for this line, since one sent earlier could hit a game that is still starting. Its
// absence also shows that a refused copy never got this far.
constexpr const char* kUp = "boot page shown";

std::vector<std::string> Headless(const ScratchFolder& folder) {
    return {"--headless", "--data-dir", folder.Path().string()};
}

TEST(SaveOnEveryEnd, TheTerminalClosingQuitsTheOrderlyWayAndSaves) {
    ScratchFolder folder;
    GameProcess game(Headless(folder), folder.Path());
    ASSERT_TRUE(game.WaitForOutput(kUp)) << game.Output();
    game.Signal(SIGHUP);
    GameExit end = game.Wait();
    // An unhandled SIGHUP would kill the process and be reported here instead of 0.
    EXPECT_EQ(end.signal, 0) << end.output;
    EXPECT_EQ(end.code, 0) << end.output;
    EXPECT_NE(end.output.find("quit after"), std::string::npos) << end.output;
    EXPECT_EQ(ReadSavedInt(folder.Path(), kCount, 0), 1);
}

TEST(SaveOnEveryEnd, UnderNohupTheTerminalClosingIsIgnoredAndATermStillQuitsTheOrderlyWay) {
    ScratchFolder folder;
    std::vector<std::string> args = Headless(folder);
    // nohup sets SIGHUP to ignored and then turns into the game in the same process, so signals
    // sent to the child reach the game. The game must leave an ignored SIGHUP ignored.
    args.insert(args.begin(), KIVO_GAME_BINARY);
    GameProcess game("/usr/bin/nohup", args, folder.Path());
    ASSERT_TRUE(game.WaitForOutput(kUp)) << game.Output();
    game.Signal(SIGHUP);
    // Nothing marks an ignored signal, so the test gives the quit line one second to appear.
    EXPECT_FALSE(game.WaitForOutput("quit after", std::chrono::seconds(1))) << game.Output();
    game.Signal(SIGTERM);
    GameExit end = game.Wait();
    EXPECT_EQ(end.signal, 0) << end.output;
    EXPECT_EQ(end.code, 0) << end.output;
    EXPECT_NE(end.output.find("quit after"), std::string::npos) << end.output;
    EXPECT_EQ(ReadSavedInt(folder.Path(), kCount, 0), 1);
}

TEST(SaveOnEveryEnd, AKillThreeSecondsIntoAHeadlessRunKeepsTheChangesOfItsStart) {
    ScratchFolder folder;
    GameProcess game(Headless(folder), folder.Path());
    ASSERT_TRUE(game.WaitForOutput(kUp)) << game.Output();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    // SIGKILL cannot be caught, so nothing is saved on the way out: the count must already have
    // been written during the run.
    game.Signal(SIGKILL);
    GameExit end = game.Wait();
    EXPECT_EQ(end.signal, SIGKILL);
    EXPECT_EQ(ReadSavedInt(folder.Path(), kCount, 0), 1);
}

TEST(SaveOnEveryEnd, ASecondCopyOnTheSameSaveRefusesToStart) {
    ScratchFolder folder;
    GameProcess first(Headless(folder), folder.Path());
    ASSERT_TRUE(first.WaitForOutput(kUp)) << first.Output();

    // The first copy is still running here and holds the save.
    GameExit second = kivo::testing::RunGame(Headless(folder), folder.Path());
    EXPECT_EQ(second.code, 1) << second.output;
    EXPECT_NE(second.output.find("another copy of the game is using the save in " + folder.Path().string()),
              std::string::npos)
        << second.output;
    EXPECT_NE(second.output.find("--data-dir"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find(kUp), std::string::npos) << second.output;

    // The lock is the save's own: with every other file of the folder gone, a third copy is refused too.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        if (entry.path().filename() != "preferences.db") std::filesystem::remove_all(entry.path());
    GameExit third = kivo::testing::RunGame(Headless(folder), folder.Path());
    EXPECT_EQ(third.code, 1) << third.output;
    EXPECT_EQ(third.output.find(kUp), std::string::npos) << third.output;

    first.Signal(SIGTERM);
    GameExit end = first.Wait();
    EXPECT_EQ(end.code, 0) << end.output;
    // Only the first copy counted its start.
    EXPECT_EQ(ReadSavedInt(folder.Path(), kCount, 0), 1);
}

TEST(SaveOnEveryEnd, TheDisplayGoingAwayQuitsTheOrderlyWayAndSaves) {
    // Held by pointer so that the display can be destroyed while the game is running.
    auto xvfb = std::make_unique<engine::testing::XvfbSession>(1600, 740);
    if (!xvfb->Ok()) GTEST_SKIP() << xvfb->Error();
    ScratchFolder folder;
    GameProcess game({"--data-dir", folder.Path().string()}, folder.Path());
    ASSERT_TRUE(game.WaitForOutput(kUp)) << game.Output();
    // Without a real window the loss of the display would prove nothing.
    ASSERT_NE(game.Output().find("render: OpenGL"), std::string::npos) << "no window: " << game.Output();
    xvfb.reset();
    GameExit end = game.Wait();
    EXPECT_EQ(end.signal, 0) << end.output;
    EXPECT_EQ(end.code, 0) << end.output;
    EXPECT_NE(end.output.find("quit after"), std::string::npos) << end.output;
    EXPECT_EQ(ReadSavedInt(folder.Path(), kCount, 0), 1);
}

}  // namespace
