#pragma once

namespace engine {

/// The audio clock: seconds of sound time, advanced by the audio step with the unscaled frame time, so it
/// runs on while the game's time scale is 0 and is exact under scripted frame times.
class AudioClock {
public:
    /// Current audio time in seconds.
    static double Now();
    /// Move the clock on (the audio step calls it once per frame).
    static void Advance(double seconds);
};

}  // namespace engine
