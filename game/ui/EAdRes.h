#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The result of a rewarded video; only Success earns the reward.
KIVO_ENUM(EAdRes, int32_t, Success = 0, Skip = 1, Failed = 2, NoAd = 3)
