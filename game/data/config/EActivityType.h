#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The kind of a server activity.
KIVO_ENUM(EActivityType, int32_t, Unknow = 0, CanGet = 1000, CheckIn = 1001, FirstPay = 1002, UnlockCharacter = 1003,
          UnlockGun = 1004, ItemChange = 1005)
