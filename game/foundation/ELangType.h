#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The text language of the run, chosen once at start-up.
KIVO_ENUM(ELangType, int32_t, CHS = 1, ZHT = 2, ENG = 3)
