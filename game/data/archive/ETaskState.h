#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The state of a daily task, an achievement or an activity; stored by member name.
KIVO_ENUM(ETaskState, int32_t, Null = 0, Accept = 1, Finish = 2, GetAward = 3, Upate = 100)
