#include "host/sdl/key_map.h"

#include <SDL_scancode.h>

#include "host/window/physical_keys.h"

namespace host {

// SDL's scancodes are the USB HID usages of the keyboard page.
static_assert(SDL_SCANCODE_A == 0x04 && SDL_SCANCODE_RETURN == 0x28 && SDL_SCANCODE_F12 == 0x45 &&
              SDL_SCANCODE_KP_PERIOD == 0x63 && SDL_SCANCODE_NONUSBACKSLASH == 0x64 && SDL_SCANCODE_LCTRL == 0xE0 &&
              SDL_SCANCODE_RALT == 0xE6);

std::optional<PcKey> pc_key_for(int sdl_scancode) { return pc_key_for_usage(sdl_scancode); }

}  // namespace host
