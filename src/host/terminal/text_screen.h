// The PC's text screen as a terminal should show it: each cell's character
// and its two colours resolved through the palette registers and the DAC,
// blinking and the mouse pointer applied, and the hardware cursor.
#pragma once
#include <cstdint>
#include <vector>

#include "host/render/text_frame.h"
#include "host/terminal/colour.h"

namespace host::terminal {

struct TermCell {
    char32_t ch = U' ';
    Rgb fg, bg;
    bool operator==(const TermCell&) const = default;
};

struct TextCursor {
    bool visible = false;
    int col = 0, row = 0;
    bool block = false;  // else an underline
    bool operator==(const TextCursor&) const = default;
};

struct TextScreen {
    int columns = 80, rows = 25;
    int cell_width = 1;           // terminal columns a cell takes (2 in 40-column modes)
    std::vector<TermCell> cells;  // row by row
    TextCursor cursor;
    Rgb border;
    TextFrame frame;  // the renderer's view of the same moment, made on the way


    TermCell& at(int col, int row) { return cells[std::size_t(row) * columns + col]; }
    const TermCell& at(int col, int row) const { return cells[std::size_t(row) * columns + col]; }
};

// A terminal draws its own blinking cursor: the shape counts, not the phase.
TextCursor cursor_shape(std::uint8_t start, std::uint8_t end);

// The screen of `m` at its present time.
void capture_text_screen(const pc::DisplayView& d, TextScreen& out);

}  // namespace host::terminal
