#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The list a sound lives in: UI sounds, race and game sounds, music.
KIVO_ENUM(ESoundType, int32_t, UI = 0, Game = 1, Music = 2)
