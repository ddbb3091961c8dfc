// The physical keys of a host's keyboard as the PC keyboard's (scan code
// set 1, US layout): by their USB HID usage (keyboard page), which SDL's
// scancodes are, and by their KeyboardEvent.code, which a page's keys are.
#pragma once
#include <optional>
#include <string_view>

#include "host/window/pc_key.h"

namespace host {

// The PC key of a USB HID keyboard usage (SDL_Scancode); nothing for keys a
// PC keyboard lacks (the GUI keys, the application key, LANG1...).
std::optional<PcKey> pc_key_for_usage(int usage);

// The PC key of a KeyboardEvent.code ("KeyA", "ArrowUp", "NumpadEnter");
// nothing for keys a PC keyboard lacks ("MetaLeft", "" of a virtual keyboard).
std::optional<PcKey> pc_key_for_code(std::string_view code);

}  // namespace host
