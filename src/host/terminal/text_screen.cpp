#include "host/terminal/text_screen.h"

#include <algorithm>

#include "host/render/cp437.h"
#include "host/render/render_modes.h"
#include "pc/display_view.h"

namespace host::terminal {
namespace {

Rgb from_packed(std::uint32_t c) { return {std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)}; }

}  // namespace

TextCursor cursor_shape(std::uint8_t start, std::uint8_t end) {
    CursorLines lines = cursor_lines(start, end);
    TextCursor c;
    c.visible = lines.visible;
    c.block = lines.visible && (lines.last - lines.first + 1) * 2 >= 16;  // half the cell or more
    return c;
}

void capture_text_screen(const pc::DisplayView& d, TextScreen& out) {
    // The cells, colours and blink phase as the renderer sees them (the
    // pointer applied through the driver's text masks).
    TextFrame& f = out.frame;
    prepare_text_frame(d, f);
    out.columns = f.cols;
    out.rows = f.rows;
    out.cell_width = f.scale;
    out.cells.resize(std::size_t(out.columns) * out.rows);
    out.border = d.display_on() ? to_rgb(d.dac()[d.overscan()]) : Rgb{};
    if (!d.display_on()) {
        std::fill(out.cells.begin(), out.cells.end(), TermCell{U' ', Rgb{}, Rgb{}});
        out.cursor = {};
        return;
    }

    for (std::size_t i = 0; i < out.cells.size(); ++i) {
        std::uint8_t ch = f.cells[i] & 0xFF, attr = f.cells[i] >> 8;
        Rgb bg = from_packed(f.colour[(attr >> 4) & f.background_mask]);
        Rgb fg = f.blinked_off && (attr & 0x80) ? bg : from_packed(f.colour[attr & 15]);
        out.cells[i] = {cp437_to_unicode(ch), fg, bg};
    }

    out.cursor = cursor_shape(d.cursor_start(), d.cursor_end());
    out.cursor.col = f.cursor_col;
    out.cursor.row = f.cursor_row;
    if (out.cursor.col >= out.columns || out.cursor.row >= out.rows) out.cursor.visible = false;
}

}  // namespace host::terminal
