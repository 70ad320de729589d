#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The newbie guide's scripts; the two skill steps have none.
KIVO_ENUM(EGuideStep, int32_t, SIGN_AWARD = 0, WEAPON = 1, BATTLE = 2, CTRL = 3, SKILL_ANGRY = 4, SKILL_DEFENCE = 5)
