// What a program's activity (Machine::activity) may have to do, in one
// word: all zero, the usual case while a program draws, means nothing, so
// a drawing call pays one test for it (and may skip the call then).
#pragma once
#include <array>
#include <cstdint>

#include "portable/bit_cast.h"

namespace pc {

struct ActivityFlags {
    bool in_irq0 = false;            // the timer interrupt's handler runs
    std::uint8_t quiet_polls = 0;    // poll points in a row that changed nothing (< Machine::kSpinLimit)
    bool quiet_input = false;        // the quiet run read the keyboard or the mouse
    bool waiting_for_input = false;  // the last idle was a wait for input
    bool fast_timer = false;         // real time, timer 0 faster than the BIOS's 18.2 Hz
    std::uint8_t spare[3] = {};      // never set by the machine
    bool any() const { return portable::bit_cast<std::uint64_t>(*this) != 0; }
    // Ends a quiet run (quiet_polls, quiet_input and waiting_for_input
    // cleared) in one write of the word, so that the next look at any of
    // it, or at the word, reads what was written whole.
    void end_quiet_run() {
        constexpr auto kQuiet = portable::bit_cast<std::uint64_t>(std::array<std::uint8_t, 8>{0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
        *this = portable::bit_cast<ActivityFlags>(portable::bit_cast<std::uint64_t>(*this) & ~kQuiet);
    }
};
static_assert(sizeof(ActivityFlags) == sizeof(std::uint64_t));

// Flags that are never all clear: what a caller that tests a machine's
// flags on its way to a fast path points at while that path is closed.
inline constexpr ActivityFlags kNeverClear = [] {
    ActivityFlags f;
    f.spare[0] = 1;
    return f;
}();

}  // namespace pc
