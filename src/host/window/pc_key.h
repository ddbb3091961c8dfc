// A key of the PC keyboard as a window or a page sends it: its set-1 scan
// code and whether it is one of the grey keys.
#pragma once
#include <cstdint>

namespace host {

struct PcKey {
    std::uint8_t scan;
    bool extended = false;  // sent with the E0 prefix: the grey keys
    bool operator==(const PcKey&) const = default;
};

// Keys that do not repeat while held: the shift keys and the locks.
bool is_shift_or_lock(PcKey key);

}  // namespace host
