#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// Names shared by the tweens and the tween groups.
class Tween {
public:
    /// The play direction of a tween group.
    KIVO_CLASS_ENUM(Direction, int32_t, Reverse = -1, Toggle = 0, Forward = 1)
};
