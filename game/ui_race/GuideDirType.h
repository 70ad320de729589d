#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// Where the guide overlay's arrow stands beside its target.
KIVO_ENUM(GuideDirType, int32_t, UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4, UP_LEFT = 5, UP_RIGHT = 6, DOWN_LEFT = 7,
          DOWN_RIGHT = 8)
