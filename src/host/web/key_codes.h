// The page's physical keys (KeyboardEvent.code) as the PC keyboard's, the
// same keys the window sends (scan code set 1, US layout).
#pragma once
#include <optional>
#include <string_view>

#include "host/window/pc_key.h"

namespace host {

// The PC key of a KeyboardEvent.code ("KeyA", "ArrowUp", "NumpadEnter");
// nothing for keys a PC keyboard lacks ("MetaLeft", "" of a virtual keyboard).
std::optional<PcKey> pc_key_for_code(std::string_view code);

}  // namespace host
