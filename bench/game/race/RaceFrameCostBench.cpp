// The whole frame of a running race on map 1 (engine step with its drawing slot, UI tick, race logic) as
// the field grows, and the heap allocations of the game's own field (the player, five AI racers, traffic).

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/game/race/AllocationCounter.h"
#include "bench/game/race/RaceWorld.h"
#include "data/StaticDef.h"
#include "engine/core/Transform.h"
#include "race/AiCar.h"
#include "race/LogicGame.h"

namespace race_bench {
namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Traffic at most this many while it lasts (restored when the race goes).
class TrafficCap {
public:
    explicit TrafficCap(int32_t cap) : mSaved(StaticDef::PingminCheMaxCnt) { StaticDef::PingminCheMaxCnt = cap; }
    ~TrafficCap() { StaticDef::PingminCheMaxCnt = mSaved; }

private:
    int32_t mSaved;
};

/// Leave cars racers in the field: the player alone, or with more AI racers spread ahead of the player in
/// the field's lanes (they race on, unlike traffic, which goes once passed).
void SetField(size_t cars) {
    LogicGame& game = LogicGame::instance();
    std::vector<std::shared_ptr<NPC>> ai;
    for (const auto& racer : game.mPlayersList)
        if (racer != game.mPlayerHost) ai.push_back(racer);
    for (size_t i = 0; cars < 1 + ai.size() && i < ai.size(); ++i) game.CheckIfDestroyAIChe(*ai[ai.size() - 1 - i], 0.0f, true);
    static constexpr std::array<float, 5> kLanes = {0.0f, 5.0f, -5.0f, 9.0f, -9.0f};
    const auto& cps = game.mCheckPointList;
    for (size_t k = 0; game.mPlayersList.size() < cars; ++k) {
        auto car = NPC::Create<AiCar>(false, nullptr);
        game.mPlayersList.push_back(car);
        const CheckPoint& cp = *cps[(static_cast<size_t>(game.mPlayerHost->mCurCPId) + 6 + 4 * k) % cps.size()];
        car->mCurCPId = cp.mId;
        car->mCurLap = game.mPlayerHost->mCurLap;
        car->mAiCPOffset = kLanes[k % kLanes.size()];
        car->mHp = car->mMaxHp = 100;
        car->mWalkSpeed = 12.0f;
        car->mMaxSpeed = car->firstMaxSpeed = 40.0f + static_cast<float>(k % 7) * 2.0f;
        if (engine::Transform* root = car->mRigidbodyTransform.Get()) {
            root->SetPosition(cp.GetPoint() + cp.GetUpDir() + cp.GetRightDir() * car->mAiCPOffset);
            root->SetRotation(engine::Quaternion::LookRotation(cp.GetDirection(), engine::Vector3::Up()));
            car->mMoveDirection = root->Forward();
        }
        car->StartEngineNow();
    }
}

constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 600;

/// The measured frames on their own, so a profiler can count them alone
/// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*MeasuredFrames*').
[[gnu::noinline]] void MeasuredFrames(RaceWorld& world) {
    for (int i = 0; i < kMeasuredFrames; ++i) world.Frame();
}

/// Thread CPU microseconds of one whole race frame with the given number of cars, averaged over a run.
double FrameMicroseconds(size_t cars, benchmark::State& state) {
    TrafficCap noTraffic(0);
    RaceWorld world;
    world.Start();
    SetField(cars);
    LogicGame& game = LogicGame::instance();
    for (int i = 0; i < kWarmUpFrames; ++i) world.Frame();
    double begin = ThreadSeconds();
    MeasuredFrames(world);
    double seconds = ThreadSeconds() - begin;
    if (game.mRaceOver) state.SkipWithError("the race ended during the measurement");
    if (game.mPlayersList.size() != cars)
        state.SkipWithError(("the field changed: " + std::to_string(game.mPlayersList.size()) + " cars").c_str());
    return seconds / kMeasuredFrames * 1e6;
}

/// One field size alone (for a profile of one size).
void BM_RaceFrameCars(benchmark::State& state) {
    double us = 0.0;
    for (auto _ : state) us = FrameMicroseconds(static_cast<size_t>(state.range(0)), state);
    state.counters["frame_us"] = us;
}
BENCHMARK(BM_RaceFrameCars)->Arg(1)->Arg(6)->Arg(11)->Arg(21)->Arg(41)->Iterations(1)->Unit(benchmark::kSecond);

/// The frame with 1, 6, 11, 21 and 41 cars, and the cost of one more car (the least-squares slope). Each
/// run of a size does the same seeded work, so the sizes are run in turn several times and each keeps its
/// least time: what a busy machine adds (another process on the core's sibling, a cold cache after a
/// switch) only ever adds.
void BM_RaceFrameCarScaling(benchmark::State& state) {
    static constexpr std::array<size_t, 5> kCars = {1, 6, 11, 21, 41};
    static constexpr int kRounds = 5;
    std::array<double, kCars.size()> us{};
    us.fill(1e300);
    for (auto _ : state)
        for (int round = 0; round < kRounds; ++round)
            for (size_t i = 0; i < kCars.size(); ++i) us[i] = std::min(us[i], FrameMicroseconds(kCars[i], state));
    double mx = 0.0, my = 0.0;
    for (size_t i = 0; i < kCars.size(); ++i) {
        mx += static_cast<double>(kCars[i]) / kCars.size();
        my += us[i] / kCars.size();
    }
    double sxy = 0.0, sxx = 0.0;
    for (size_t i = 0; i < kCars.size(); ++i) {
        double dx = static_cast<double>(kCars[i]) - mx;
        sxy += dx * (us[i] - my);
        sxx += dx * dx;
    }
    for (size_t i = 0; i < kCars.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "frame_us_%02zu_cars", kCars[i]);
        state.counters[name] = us[i];
    }
    state.counters["us_per_extra_car"] = sxy / sxx;
}
BENCHMARK(BM_RaceFrameCarScaling)->Iterations(1)->Unit(benchmark::kSecond);

/// Heap allocations of whole race frames with the game's field and its traffic coming and going: the
/// average over a run, and how many of its frames allocated at all.
void BM_RaceFrameAllocations(benchmark::State& state) {
    RaceWorld world;
    world.Start();
    for (int i = 0; i < kWarmUpFrames; ++i) world.Frame();
    uint64_t total = 0;
    int allocating = 0;
    std::vector<uint64_t> perFrame;
    perFrame.reserve(kMeasuredFrames);
    for (auto _ : state) {
        for (int i = 0; i < kMeasuredFrames; ++i) {
            uint64_t before = AllocationCount();
            world.Frame();
            uint64_t n = AllocationCount() - before;
            total += n;
            allocating += n > 0 ? 1 : 0;
            perFrame.push_back(n);
        }
    }
    std::sort(perFrame.begin(), perFrame.end());
    state.counters["allocs_per_frame"] = static_cast<double>(total) / static_cast<double>(perFrame.size());
    state.counters["allocs_median_frame"] = static_cast<double>(perFrame[perFrame.size() / 2]);
    state.counters["allocs_max_frame"] = static_cast<double>(perFrame.back());
    state.counters["frames_allocating_pct"] = 100.0 * allocating / static_cast<double>(perFrame.size());
    if (LogicGame::instance().mRaceOver) state.SkipWithError("the race ended during the measurement");
}
BENCHMARK(BM_RaceFrameAllocations)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace race_bench
