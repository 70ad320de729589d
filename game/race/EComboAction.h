#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The player's actions that extend a combo chain.
KIVO_ENUM(EComboAction, int32_t, None = 0, Drift = 1, NoCollide = 2, OverOther = 3, PassOther = 4, PickItem = 5,
          UseNo2 = 6, UseYinShen = 7, UseMaFengWo = 8, UseHuDun = 9)
