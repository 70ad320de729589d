#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// Where an activity button's jump leads.
KIVO_ENUM(BtnAction, int32_t, JumpTo_None = 0, Page_Pay = 1, Page_GunChoose = 2, Page_CharacterChoose = 3)
