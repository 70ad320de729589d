#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// What a purchase is for.
KIVO_ENUM(EBuyTargetType, int32_t, other = 0, gas = 1, Common = 2, BuyItem = 3, Upgrade = 4, OpenChest = 5)
