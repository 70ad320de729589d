#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The result of a purchase. A purchase that attempted nothing gives the plain value 0, which is no member.
KIVO_ENUM(EPayResultCode, int32_t, PC_SUCCESS = 1, PC_NO_COIN = 2, PC_NO_DIAMOND = 3, PC_ALREADY_HAVE_ITEM = 4,
          PC_NO_ITEM = 5, PC_COUNT_MAX = 6, PC_BUY_CURRENCY_ERROR = 7, PC_UP_GUN_LVL_MAX = 8, PC_ITEM_CONFIG_NULL = 9,
          PC_NOT_ALLOW_ITEM = 10, PC_NO_GUN_FRAGMENT = 11)
