#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The power-up a racer holds from a prop box: nitro, shield, track missile, invisibility.
KIVO_ENUM(EPropBoxItem, int32_t, None = 0, DanQi = 1, HuDun = 2, MaFendWo = 3, YinShen = 4)
