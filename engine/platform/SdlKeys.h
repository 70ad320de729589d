#pragma once

#include <SDL2/SDL_keycode.h>

#include "engine/input/Input.h"

namespace engine {

/// The engine key for an SDL key (None when the game has no use for it).
KeyCode KeyFromSdl(SDL_Keycode key);

}  // namespace engine
