#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The currency of an upgrade cost cell.
KIVO_ENUM(ECostType, int32_t, Coin = 0, Diamond = 1, Item = 2)
