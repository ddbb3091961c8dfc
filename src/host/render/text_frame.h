// A text-mode picture before it becomes pixels: the cells (the pointer
// applied), the sixteen attribute colours and the blink and cursor state
// at one moment. Drawn a row at a time, so that a host can redraw only the
// rows that changed.
#pragma once
#include <array>
#include <cstdint>

#include "host/render/image.h"
#include "host/render/render_modes.h"
#include "pc/display_view.h"

namespace host {

struct TextFrame {
    int cols = 0, rows = 0, scale = 1;
    std::array<std::uint32_t, 16> colour{};
    bool blinked_off = false;  // blinking characters are in their hidden phase
    int background_mask = 7;   // 7: bit 7 blinks; 15: bright backgrounds
    CursorLines cursor;        // visible only in its shown phase
    int cursor_col = 0, cursor_row = 0;
    std::array<std::uint16_t, kMaxColumns * kMaxRows> cells{};  // character | attribute << 8

    int cell_width() const { return 9 * scale; }
};

// The frame the display shows at d.now() (a text mode).
void prepare_text_frame(const pc::DisplayView& d, TextFrame& f);

// Draws rows [first, end) of the frame into `out`, which has the frame's
// size: the cells of columns [first_col, end_col) of each.
void draw_text_rows(const TextFrame& f, int first, int end, Image& out, int first_col = 0,
                    int end_col = kMaxColumns);

}  // namespace host
