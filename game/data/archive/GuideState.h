#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The step of the old guide; the archive always reports None.
KIVO_ENUM(GuideState, int32_t, None = 0)
