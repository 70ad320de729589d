#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

namespace {

struct GameRun {
    std::string output;
    int status = -1;
};

GameRun RunGame(const std::string& args) {
    GameRun run;
    // Each run keeps its save in a folder of its own, never in the user's.
    char folder[] = "/tmp/kivo_e2e_XXXXXX";
    if (!mkdtemp(folder)) return run;
    std::string command = "KIVO_RESOURCE_DIR=" + std::string(KIVO_TEST_RESOURCE_DIR) + " " + KIVO_GAME_BINARY +
                          " --headless --dt 0.016 --data-dir " + folder + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    run.status = pclose(pipe);
    std::filesystem::remove_all(folder);
    return run;
}

// The time at which the game entered the state in the scene, from its log.
std::optional<double> EnteredAt(const std::string& output, const std::string& state, const std::string& scene) {
    std::smatch m;
    std::regex line("game state " + state + " in scene " + scene + " at ([0-9.]+) s");
    if (!std::regex_search(output, m, line)) return std::nullopt;
    return std::stod(m[1]);
}

TEST(EndToEnd, ATapOnTheBootPageEntersTheMainMenuThroughTheLoadingPageAtFiveSeconds) {
    GameRun run = RunGame("--frames 420 --tap 800,370@1");
    ASSERT_EQ(run.status, 0) << run.output;
    auto blank = EnteredAt(run.output, "GSBlank", "Boot");
    auto menu = EnteredAt(run.output, "GSMainMenu", "UIMainScene");
    ASSERT_TRUE(blank && menu) << run.output;
    EXPECT_GE(*blank, 5.0);
    EXPECT_LT(*blank, 5.05);
    // The loading count takes some 34 frames, the scene two more.
    EXPECT_GT(*menu, *blank + 0.5);
    EXPECT_LT(*menu, *blank + 1.0);
}

TEST(EndToEnd, ALateTapEntersAtOnceAndNoTapNever) {
    GameRun late = RunGame("--frames 480 --tap 800,370@6");
    auto blank = EnteredAt(late.output, "GSBlank", "Boot");
    ASSERT_TRUE(blank) << late.output;
    EXPECT_GE(*blank, 6.0);
    EXPECT_LT(*blank, 6.1);
    EXPECT_TRUE(EnteredAt(late.output, "GSMainMenu", "UIMainScene"));

    GameRun none = RunGame("--frames 420");
    EXPECT_EQ(none.status, 0);
    EXPECT_FALSE(EnteredAt(none.output, "GSBlank", "Boot")) << none.output;
}

TEST(EndToEnd, TheHostsQuitOrderEndsTheRun) {
    GameRun run = RunGame("--frames 100000 --host-call RealFinish=1");
    EXPECT_EQ(run.status, 0);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.output, m, std::regex("quit after ([0-9]+) frames"))) << run.output;
    EXPECT_LT(std::stoi(m[1]), 10);
}

}  // namespace
