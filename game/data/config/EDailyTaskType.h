#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// What a daily task counts.
KIVO_ENUM(EDailyTaskType, int32_t, Unknow = 0, TotalTask = 1, UseSkill = 2, PickUpCoin = 3, WinCount = 4,
          Get3StarCount = 5, KillCount = 6, FullHpWinCount = 7, MaxComboCount = 8)
