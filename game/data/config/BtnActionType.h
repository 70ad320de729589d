#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// What an activity's button does.
KIVO_ENUM(BtnActionType, int32_t, None = 0, JumpTo = 1, AcptReward = 2, OnlyShow = 3, JumpOrAcptReward = 4)
