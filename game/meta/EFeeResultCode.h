#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// How a purchase of a paid good ended.
KIVO_ENUM(EFeeResultCode, int32_t, UnKnow = -1, FeeFail = 0, FeeSucc = 1, FeeCancel = 2)
