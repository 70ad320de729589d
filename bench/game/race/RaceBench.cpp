// The race logic's cost: one frame with the full field (the player, five AI racers and traffic at its
// cap) on map 1, and a whole headless speed race as a multiple of real time.

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/game/race/RaceWorld.h"
#include "engine/core/Time.h"
#include "race/LogicGame.h"
#include "ui/UISystem.h"

namespace race_bench {
namespace {

/// The race logic's step alone (LogicGame::DoUpdate) in the middle of a race with the full field.
void BM_RaceLogicFrameFullField(benchmark::State& state) {
    RaceWorld world;
    world.Start();
    LogicGame& game = LogicGame::instance();
    for (int i = 0; i < 300; ++i) world.Frame();
    for (auto _ : state) {
        RaceWorld::FillTraffic();
        world.mRuntime.Step(kDt);
        UISystem::Update(engine::Time::UnscaledDeltaTime());
        game.pAxisH(RaceWorld::Autopilot());
        auto begin = std::chrono::steady_clock::now();
        game.DoUpdate(engine::Time::DeltaTime());
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        if (game.mRaceOver) state.SkipWithError("the race ended during the measurement");
    }
    state.counters["racers"] = static_cast<double>(game.mPlayersList.size());
    state.counters["traffic"] = static_cast<double>(RaceWorld::Traffic());
}
BENCHMARK(BM_RaceLogicFrameFullField)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3000);

/// A whole two-lap speed race on map 1, set-up and start sequence included, every frame of the game.
void BM_HeadlessRace(benchmark::State& state) {
    double raceSeconds = 0.0;
    double wallSeconds = 0.0;
    for (auto _ : state) {
        RaceWorld world;
        auto begin = std::chrono::steady_clock::now();
        LogicGame& game = LogicGame::instance();
        int frames = world.Start();
        while (!game.mRaceOver && frames < static_cast<int>(600.0f / kDt)) {
            world.Frame();
            ++frames;
        }
        auto end = std::chrono::steady_clock::now();
        wallSeconds += std::chrono::duration<double>(end - begin).count();
        raceSeconds += frames * static_cast<double>(kDt);
    }
    state.counters["realtime_multiple"] = raceSeconds / wallSeconds;
    state.counters["race_s"] = raceSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessRace)->Unit(benchmark::kSecond)->Iterations(2);

}  // namespace
}  // namespace race_bench
