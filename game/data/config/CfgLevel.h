#pragma once

#include <cmath>
#include <cstdint>

/// The per-level rules of the tables' init/inc pairs, computed in float.
class CfgLevel {
public:
    /// Growth by a factor: init x (1 + inc) to the power (level - 1).
    static float Grow(float init, float inc, int32_t level) {
        return init * std::pow(1.0f + inc, static_cast<float>(level - 1));
    }
    /// Linear growth: init + inc x (level - 1).
    static float Linear(float init, float inc, int32_t level) { return init + inc * static_cast<float>(level - 1); }
};
