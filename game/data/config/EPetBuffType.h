#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The driving value a pet's partner bonus raises.
KIVO_ENUM(EPetBuffType, int32_t, None = 0, SpeedAdd = 1, No2Add = 2, AccAdd = 3, DriftAdd = 4)
