// SDL's physical keys as the PC keyboard's (scan code set 1, US layout).
#pragma once
#include <optional>

#include "host/window/pc_key.h"

namespace host {

// The PC key of an SDL_Scancode; nothing for keys a PC keyboard lacks.
std::optional<PcKey> pc_key_for(int sdl_scancode);

}  // namespace host
