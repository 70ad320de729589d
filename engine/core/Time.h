#pragma once

#include <cstdint>

namespace engine {

/// The clocks of the current runtime (read-only facade; the runtime advances them once per frame).
class Time {
public:
    /// Scaled seconds of the current frame.
    static float DeltaTime();
    /// Seconds of the current frame regardless of the time scale.
    static float UnscaledDeltaTime();
    /// Scaled seconds since start-up (at the start of this frame).
    static float ScaledTime();
    /// Unscaled seconds since start-up.
    static float UnscaledTime();
    /// Real seconds since start-up.
    static float RealtimeSinceStartup();
    /// Frames stepped so far (the current frame's number).
    static uint64_t FrameCount();
    /// Factor from unscaled to scaled time; 0 freezes scaled time only.
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// Frames per second the window loop aims for.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// Whether the game keeps running without focus.
    static bool RunInBackground();
    static void SetRunInBackground(bool run);
    /// Wall-clock seconds since 1970-01-01 UTC (injectable through the runtime).
    static double WallClock();
};

}  // namespace engine
