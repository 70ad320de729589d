#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// How a gun or a pet is obtained (the rows' getType attribute).
KIVO_ENUM(EItemGetType, int32_t, Buy = 0, SignIn = 1, GunFragment = 2, Chest = 3, Chest_Buy = 4)
