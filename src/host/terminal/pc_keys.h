// Terminal keys as the PC's keyboard knows them: set-1 scan codes on a US
// layout, and the BIOS words they put in the keyboard buffer.
#pragma once
#include <cstdint>
#include <optional>

#include "host/terminal/input_event.h"

namespace host::terminal {

struct PcKey {
    std::uint8_t scan = 0;
    bool extended = false;  // a grey key (E0 prefix)
    bool operator==(const PcKey&) const = default;
};

// The PC key for a terminal key; nullopt when the PC keyboard has none.
// A character key is found by its US-layout character (`base` when the
// terminal told it, else `ch`).
std::optional<PcKey> pc_key(const KeyEvent& e);

// The shift-state bits (0040:0017h) for terminal modifiers.
std::uint8_t shift_bits(std::uint8_t mods);

bool is_modifier(Key k);

// The word the BIOS would store for the key: the character typed with its
// scan code, or the keyboard's own translation when CTRL or ALT is held or
// the key has no character. 0 when the key gives none.
std::uint16_t bios_word(const KeyEvent& e);

}  // namespace host::terminal
