// The whole game, headless, racing mission 1 on the autopilot with the taps of the README: seconds of race
// per second of wall time, from the log's race start to its race end, the game binary as a player runs it.
#include <benchmark/benchmark.h>

#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/app/support/GameProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kStarted = "scripted race: started at ";
constexpr const char* kOver = "scripted race: over after ";

void BM_GameHeadlessRaceMission1(benchmark::State& state) {
    double raceSeconds = 0.0, wallSeconds = 0.0;
    for (auto _ : state) {
        // A fresh save each run: the taps answer the first race's lesson and the guide.
        kivo::testing::ScratchFolder folder;
        kivo::testing::GameProcess game({"--headless", "--frames", "14000", "--dt", "0.02", "--mission", "1", "--autopilot",
                                         "--tap", "800,370@1", "--tap", "800,185@11", "--tap", "800,166@12", "--tap",
                                         "800,196@13", "--tap", "800,600@15", "--data-dir", (folder.Path() / "save").string()},
                                        folder.Path(), {{"KIVO_AUDIO", "null"}});
        if (!game.WaitForOutput(kStarted, std::chrono::seconds(120))) {
            state.SkipWithError(("the race never started: " + game.Output()).c_str());
            return;
        }
        auto started = Clock::now();
        if (!game.WaitForOutput(kOver, std::chrono::seconds(600))) {
            state.SkipWithError(("the race never ended: " + game.Output()).c_str());
            return;
        }
        auto over = Clock::now();
        const std::string& log = game.Output();
        double race = std::strtod(log.c_str() + log.find(kOver) + std::char_traits<char>::length(kOver), nullptr);
        game.Signal(SIGTERM);
        game.Wait();
        double wall = std::chrono::duration<double>(over - started).count();
        state.SetIterationTime(wall);
        raceSeconds += race;
        wallSeconds += wall;
    }
    state.counters["race_s"] = raceSeconds / static_cast<double>(state.iterations());
    state.counters["realtime_multiple"] = raceSeconds / wallSeconds;
}
BENCHMARK(BM_GameHeadlessRaceMission1)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
