// SDL's physical keys as the PC keyboard's (scan code set 1, US layout).
#pragma once
#include <cstdint>
#include <optional>

namespace host {

struct PcKey {
    std::uint8_t scan;
    bool extended;  // sent with the E0 prefix: the grey keys
    bool operator==(const PcKey&) const = default;
};

// The PC key of an SDL_Scancode; nothing for keys a PC keyboard lacks.
std::optional<PcKey> pc_key_for(int sdl_scancode);

// Keys that do not repeat while held: the shift keys and the locks.
bool is_shift_or_lock(PcKey key);

}  // namespace host
