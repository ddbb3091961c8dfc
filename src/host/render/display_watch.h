// Tells a host whether the picture may have changed since it last drew
// one, so that a PC waiting at a prompt costs no rendering: it compares the
// display state (screen memory or the visible page, the DAC and palette,
// the cursor, the pointer, the blink phase) with a copy of the last. Of a
// graphics page it compares only the lines its marks say were written,
// while every write is marked.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "pc/display_view.h"

namespace host {

class DisplayWatch {
public:
    // `cursor_phase`: the host draws the cursor's blinking (a terminal
    // blinks its own cursor, and need not look again for it).
    explicit DisplayWatch(bool cursor_phase = true) : cursor_phase_(cursor_phase) {}

    // True the first time, and whenever the picture at d.now() may differ
    // from the one of the last call that returned true.
    bool changed(const pc::DisplayView& d);
    // The next call returns true (the window was exposed, resized...).
    void invalidate() { valid_ = false; }
    // When the picture seen by the last call next changes by itself (the
    // next blink or cursor phase); pc::kNever when it cannot.
    pc::Nanos next_change() const { return next_change_; }

private:
    // The visible page is as last seen; brings the copy up to date.
    bool same_page(const pc::DisplayView& d);

    struct State {
        std::uint8_t mode = 0xFF;
        bool display_on = false, blink = false;
        std::uint8_t overscan = 0, cursor_start = 0, cursor_end = 0, cursor_col = 0, cursor_row = 0;
        const std::uint8_t* page = nullptr;
        std::uint64_t phase = 0;  // blink and cursor phase, where either shows
        std::array<std::uint8_t, 16> palette{};
        std::array<pc::Rgb6, 256> dac{};
        bool pointer = false;
        int pointer_x = 0, pointer_y = 0;
        std::uint16_t screen_mask = 0, cursor_mask = 0;
        std::array<std::uint16_t, 16> shape_screen{}, shape_cursor{};
        int hot_x = 0, hot_y = 0;
        bool operator==(const State&) const = default;
    };

    bool cursor_phase_;
    State state_;
    std::vector<std::uint8_t> memory_;
    pc::PageMarks::Seen seen_;  // the visible page's marks, as seen last
    bool valid_ = false;
    pc::Nanos next_change_ = pc::kNever;
};

}  // namespace host
