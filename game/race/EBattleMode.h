#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// Which kind of race the last result page showed: a chapter mission or an endless run.
KIVO_ENUM(EBattleMode, int32_t, None = 0, MissionMode = 1, EndlessMode = 2)
