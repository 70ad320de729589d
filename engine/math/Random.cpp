#include "engine/math/Random.h"

#include <random>

namespace engine {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

float Random::Value() {
    // A 32-bit draw over its whole range, so both ends can come up.
    return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scaling the draw keeps the result the same on every standard library.
    uint64_t offset = (static_cast<uint64_t>(Generator()()) * span) >> 32;
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(offset));
}

}  // namespace engine
