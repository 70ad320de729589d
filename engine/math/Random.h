#pragma once

#include <cstdint>

namespace engine {

/// The engine's random source for game code: one generator for the process, seeded from the system at
/// first use unless a seed was given, so a seeded run draws the same numbers every time.
class Random {
public:
    /// Restart the generator from a seed.
    static void InitState(uint32_t seed);
    /// Uniform from min to max, both ends included (min when max is not above it).
    static float Range(float minInclusive, float maxInclusive);
    /// Uniform from min (included) to max (excluded); min when max is not above it.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    /// Uniform from 0 to 1, both ends included.
    static float Value();
};

}  // namespace engine
