#pragma once

#include <cstdint>

#include "foundation/EnumReflection.h"

/// The mute mask of the audio system: one bit per sound type (UI 1, Game 2, Music 4).
KIVO_ENUM(ESoundBlockType, int32_t, None = 0, UI = 1, Game = 2, Music = 4, ExceptSound = 4, ExceptMusic = 3, All = 7)
