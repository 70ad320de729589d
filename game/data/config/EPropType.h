#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// Prop kinds; nothing compares a prop's kind with it.
KIVO_ENUM(EPropType, int32_t, Unknow = 0, HpVial = 1)
