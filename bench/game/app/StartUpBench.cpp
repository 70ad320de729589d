// Start-up: process start to the first frame of the boot page, headless and in a window; and, in a window,
// the end of the boot page's designed wait to the main menu's first frame (the loading a player waits for).
#include <benchmark/benchmark.h>

#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchSummary.h"
#include "engine/support/XvfbSession.h"
#include "game/app/support/GameProcess.h"
#include "ui_menu/UIPBoot.h"

namespace {

using Clock = std::chrono::steady_clock;
using kivo::testing::GameProcess;

// The save goes to a scratch folder, never the user's; the sound output is the one a player gets.
const kivo::testing::Environment kPlayerSound = {{"KIVO_AUDIO", std::nullopt}};

// Seconds from the start of the process to its "boot page shown" line; negative when it never came.
double TimeToBootPage(bool headless) {
    kivo::testing::ScratchFolder folder;
    std::vector<std::string> args{"--frames", "3", "--data-dir", (folder.Path() / "save").string()};
    if (headless) args.insert(args.begin(), "--headless");
    auto start = Clock::now();
    GameProcess game(args, folder.Path(), kPlayerSound);
    if (!game.WaitForOutput("boot page shown")) return -1.0;
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    game.Signal(SIGTERM);
    game.Wait();
    return seconds;
}

void Run(benchmark::State& state, bool headless, const std::string& summary) {
    std::vector<double> times;
    for (auto _ : state) {
        double s = TimeToBootPage(headless);
        if (s < 0.0) {
            state.SkipWithError("the game never showed its boot page");
            return;
        }
        state.SetIterationTime(s);
        times.push_back(s * 1000.0);
    }
    kivo::bench::PrintSummary(summary, kivo::bench::Percentile(times, 0.5), "ms");
}

void BM_StartToBootPage_Headless(benchmark::State& state) { Run(state, true, "start to boot page (headless, median)"); }

void BM_StartToBootPage_Window(benchmark::State& state) {
    engine::testing::XvfbSession xvfb;
    if (!xvfb.Ok()) {
        state.SkipWithError(("no Xvfb: " + xvfb.Error()).c_str());
        return;
    }
    Run(state, false, "start to boot page (window, median)");
}

// A new player's start in a window, the boot page tapped at once: seconds from the end of the boot page's
// designed wait to the main menu's first frame; negative when the menu never came.
double BootWaitToMainMenu() {
    kivo::testing::ScratchFolder folder;
    GameProcess game({"--tap", "800,370@1", "--data-dir", (folder.Path() / "save").string()}, folder.Path(), kPlayerSound);
    if (!game.WaitForOutput("boot page shown")) return -1.0;
    auto shown = Clock::now();
    if (!game.WaitForOutput("game state GSMainMenu first drawn", std::chrono::seconds(60))) return -1.0;
    double seconds = std::chrono::duration<double>(Clock::now() - shown).count() - UIPBoot::MIN_SHOW_SECONDS;
    game.Signal(SIGTERM);
    game.Wait();
    return seconds;
}

void BM_BootWaitToMainMenu_Window(benchmark::State& state) {
    engine::testing::XvfbSession xvfb;
    if (!xvfb.Ok()) {
        state.SkipWithError(("no Xvfb: " + xvfb.Error()).c_str());
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        double s = BootWaitToMainMenu();
        if (s < 0.0) {
            state.SkipWithError("the game never drew its main menu");
            return;
        }
        state.SetIterationTime(s);
        times.push_back(s);
    }
    kivo::bench::PrintSummary("boot page's wait to main menu (window, median)", kivo::bench::Percentile(times, 0.5), "s");
}

}  // namespace

BENCHMARK(BM_StartToBootPage_Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_StartToBootPage_Window)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_BootWaitToMainMenu_Window)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);
