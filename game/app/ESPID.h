#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// Distribution channel ids, sent to the servers.
KIVO_ENUM(ESPID, int32_t, GOOGLE_PLAY = 20010001, IOS = 20010002, TAPTAP = 20010003, KUAIBAO = 20010004)
