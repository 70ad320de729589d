#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The axes on which a pooled copy that follows a transform keeps its own coordinate (flags).
KIVO_ENUM(EFollowIgnore, int32_t, NONE = 0, IGNORE_X = 1, IGNORE_Y = 2, IGNORE_Z = 4)
