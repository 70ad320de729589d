#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The currency of a price.
KIVO_ENUM(EPayType, int32_t, Coin = 1, Diamond = 2, GunFragment = 6, Crystal = 7, Chest = 8, MonsterSoul = 9,
          Gift = 10)
