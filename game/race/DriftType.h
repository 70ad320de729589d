#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The side a racer drifts to.
KIVO_ENUM(DriftType, int32_t, None = 0, Left = 1, Right = 2)
