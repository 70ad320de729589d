#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The VIP grades.
KIVO_ENUM(EVipLevel, int32_t, VIP_0 = 0, VIP_1 = 1, VIP_2 = 2, VIP_3 = 3, VIP_4 = 4)
