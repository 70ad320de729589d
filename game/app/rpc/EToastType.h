#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// Where a native toast stands on the screen.
KIVO_ENUM(EToastType, int32_t, Top = 1, Mid = 2, Bot = 3)
