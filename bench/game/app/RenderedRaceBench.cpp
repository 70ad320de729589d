// Mission 1 raced by the autopilot in a 1600 x 740 window (its own Xvfb when there is no display), frame
// by frame at the fixed step of the scripted runs, unpaced: frames per second and the p50, p95 and p99
// frame times over the race phase (from the race's start to its end), and the game's peak memory.
#include <benchmark/benchmark.h>

#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "BenchSummary.h"
#include "engine/support/XvfbSession.h"
#include "game/app/support/GameProcess.h"

namespace {

constexpr const char* kStarted = "scripted race: started at ";

// The wall times (ms) of the frames that began at or after the given time, from a --frame-times file.
std::vector<double> FrameTimesFrom(const std::string& file, double from) {
    std::vector<double> ms;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        unsigned long long frame = 0;
        double start = 0.0, wall = 0.0;
        if (row >> frame >> start >> wall && start >= from) ms.push_back(wall);
    }
    return ms;
}

void BM_RenderedRace(benchmark::State& state) {
    std::unique_ptr<engine::testing::XvfbSession> xvfb;
    if (!std::getenv("DISPLAY")) {
        xvfb = std::make_unique<engine::testing::XvfbSession>(1600, 740);
        if (!xvfb->Ok()) {
            state.SkipWithError(("no Xvfb: " + xvfb->Error()).c_str());
            return;
        }
    }
    std::vector<double> ms;
    long peakKiB = 0;
    for (auto _ : state) {
        kivo::testing::ScratchFolder folder;
        const std::string times = (folder.Path() / "frame-times.txt").string();
        // The README's race: the boot page, the mode tip card's go button, the first race's lesson, its choice
        // of steering and the guide's word after it.
        kivo::testing::GameProcess game({"--frames", "20000", "--dt", "0.02", "--mission", "1", "--autopilot", "--tap", "800,370@1",
                                         "--tap", "800,185@11", "--tap", "800,166@12", "--tap", "800,196@13", "--tap", "800,600@15",
                                         "--data-dir", (folder.Path() / "save").string(), "--frame-times", times},
                                        folder.Path(), {{"KIVO_AUDIO", "null"}});
        if (!game.WaitForOutput(kStarted, std::chrono::seconds(300))) {
            state.SkipWithError("the race never started");
            return;
        }
        const std::string& out = game.Output();
        double startedAt = std::atof(out.c_str() + out.find(kStarted) + std::char_traits<char>::length(kStarted));
        if (!game.WaitForOutput("scripted race: over", std::chrono::seconds(1200))) {
            state.SkipWithError("the race never ended");
            return;
        }
        game.Signal(SIGTERM);
        kivo::testing::GameExit exit = game.Wait();
        ms = FrameTimesFrom(times, startedAt);
        peakKiB = exit.peakRssKiB;
        if (ms.empty()) {
            state.SkipWithError("no frame times were written");
            return;
        }
        state.SetIterationTime(std::accumulate(ms.begin(), ms.end(), 0.0) / 1000.0);
    }
    double fps = 1000.0 * static_cast<double>(ms.size()) / std::accumulate(ms.begin(), ms.end(), 0.0);
    double p50 = kivo::bench::Percentile(ms, 0.50), p95 = kivo::bench::Percentile(ms, 0.95), p99 = kivo::bench::Percentile(ms, 0.99);
    double peakMiB = static_cast<double>(peakKiB) / 1024.0;
    state.counters["frames"] = static_cast<double>(ms.size());
    state.counters["fps"] = fps;
    state.counters["p50_ms"] = p50;
    state.counters["p95_ms"] = p95;
    state.counters["p99_ms"] = p99;
    state.counters["peak_MiB"] = peakMiB;
    kivo::bench::PrintSummary("rendered race 1600x740 fps", fps, "fps");
    kivo::bench::PrintSummary("rendered race frame p50", p50, "ms");
    kivo::bench::PrintSummary("rendered race frame p95", p95, "ms");
    kivo::bench::PrintSummary("rendered race frame p99", p99, "ms");
    kivo::bench::PrintSummary("rendered race peak RSS", peakMiB, "MiB");
}

}  // namespace

BENCHMARK(BM_RenderedRace)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
