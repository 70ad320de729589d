/*
 * Plays the start of the game in a child process and reads from its log when each state was
 * entered. RunGame fixes the frame step at 0.016 s, so times in the log are game time and do not
 * depend on the speed of the machine. EnteredAt picks a state's first entry in a given scene, and
 * the tests compare that time with the moment of the tap.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "game/app/support/GameProcess.h"

namespace {

// The status starts at -1, a value that no successful run gives.
struct GameRun {
    std::string output;
    int status = -1;
};

// Each run keeps its save in a folder of its own, never in the user's.
GameRun RunGame(const std::vector<std::string>& args) {
    kivo::testing::ScratchFolder folder;
    std::vector<std::string> all{"--headless", "--dt", "0.016", "--data-dir", folder.Path().string()};
    all.insert(all.end(), args.begin(), args.end());
    kivo::testing::GameExit run = kivo::testing::RunGame(all, folder.Path());
    return {run.output, run.code};
}

// The time at which the game entered the state in the scene, from its log.
std::optional<double> EnteredAt(const std::string& output, const std::string& state, const std::string& scene) {
    std::smatch m;
    // State and scene are put into the pattern as they are, so they must be free of characters
    // with a meaning in a regular expression.
    std::regex line("game state " + state + " in scene " + scene + " at ([0-9.]+) s");
    if (!std::regex_search(output, m, line)) return std::nullopt;
    return std::stod(m[1]);
}

TEST(EndToEnd, ATapOnTheBootPageEntersTheMainMenuThroughTheLoadingPageAtFiveSeconds) {
    // 420 frames of 0.016 s make 6.72 s, enough for the wait of five seconds and the loading after
    // it.
    GameRun run = RunGame({"--frames", "420", "--tap", "800,370@1"});
    ASSERT_EQ(run.status, 0) << run.output;
    auto blank = EnteredAt(run.output, "GSBlank", "Boot");
    auto menu = EnteredAt(run.output, "GSMainMenu", "UIMainScene");
    ASSERT_TRUE(blank && menu) << run.output;
    // The tap at 1 s is remembered but not obeyed before five seconds have passed. The window of
    // 0.05 s leaves room for about three frames.
    EXPECT_GE(*blank, 5.0);
    EXPECT_LT(*blank, 5.05);
    // The loading count takes some 34 frames, the scene two more.
    EXPECT_GT(*menu, *blank + 0.5);
    EXPECT_LT(*menu, *blank + 1.0);
}

TEST(EndToEnd, ALateTapEntersAtOnceAndNoTapNever) {
    // The tap comes after the five seconds, so only the frame it falls in may delay the entry. 480
    // frames make 7.68 s, which leaves time for the menu to load.
    GameRun late = RunGame({"--frames", "480", "--tap", "800,370@6"});
    auto blank = EnteredAt(late.output, "GSBlank", "Boot");
    ASSERT_TRUE(blank) << late.output;
    EXPECT_GE(*blank, 6.0);
    EXPECT_LT(*blank, 6.1);
    EXPECT_TRUE(EnteredAt(late.output, "GSMainMenu", "UIMainScene"));

    // The same length as the run with an early tap, which did enter, so the missing entry is due
    // to the missing tap.
    GameRun none = RunGame({"--frames", "420"});
    EXPECT_EQ(none.status, 0);
    EXPECT_FALSE(EnteredAt(none.output, "GSBlank", "Boot")) << none.output;
}

TEST(EndToEnd, TheHostsQuitOrderEndsTheRun) {
    // The frame limit lies at 1600 s of game time, so an end within ten frames can only come from
    // the host's order.
    GameRun run = RunGame({"--frames", "100000", "--host-call", "RealFinish=1"});
    EXPECT_EQ(run.status, 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.output, m, std::regex("quit after ([0-9]+) frames"))) << run.output;
    EXPECT_LT(std::stoi(m[1]), 10);
}

}  // namespace
