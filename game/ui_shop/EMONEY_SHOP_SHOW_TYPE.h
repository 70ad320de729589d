#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The tabs of the currency shop: coin packs, diamond packs, gift packs.
KIVO_ENUM(EMONEY_SHOP_SHOW_TYPE, int32_t, Gold = 1, Diamond = 2, Gift = 3)
