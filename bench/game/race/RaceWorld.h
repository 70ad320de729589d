#pragma once

// The race world of the race benchmarks: map 1 with its scene, the UI services and the real texts, a
// player who owns the first gun, and a renderer on the null device attached, drawing off, as the headless
// game has it.

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderer.h"
#include "game/data/archive/MemoryArchiveStore.h"

namespace race_bench {

constexpr float kDt = 1.0f / 60.0f;

/// One race of mission 1 at a time (the race logic is a singleton).
class RaceWorld {
public:
    RaceWorld();
    ~RaceWorld();
    RaceWorld(const RaceWorld&) = delete;
    RaceWorld& operator=(const RaceWorld&) = delete;

    /// Set the race up and run it to its start; the frames it took.
    int Start();
    /// One frame: the engine, the UI on unscaled time, the autopilot on the touch axis, the race logic.
    void Frame();

    /// The stick that aims the player's car at the checkpoint after next.
    static float Autopilot();
    /// Traffic up to its cap at once (it comes one car every 4 s and goes when it falls behind).
    static void FillTraffic();
    /// Traffic cars in the race now.
    static size_t Traffic();

    engine::Runtime mRuntime;
    MemoryArchiveStore mStore;
    engine::NullGraphicsDevice mDevice;
    engine::Renderer mRenderer{mDevice};
    engine::UiRenderer mUi{mRenderer};

private:
    int mRenderHook = 0;
};

}  // namespace race_bench
