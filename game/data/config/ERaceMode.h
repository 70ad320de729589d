#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The race mode of a mission: speed race, elimination, duel, time limit, challenge (the endless maps).
KIVO_ENUM(ERaceMode, int32_t, None = 0, JingSuSaiMode = 1, TaoTaiSaiMode = 2, DuiKangSaiMode = 3, XianShiSaiMode = 4,
          TiaoZhanSaiMode = 5)
