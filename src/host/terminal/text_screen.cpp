#include "host/terminal/text_screen.h"

#include <algorithm>
#include <array>

#include "host/render/cp437.h"
#include "pc/machine.h"

namespace host::terminal {
namespace {

// Whether a cursor shape (int 10h function 01h: start and end scan line)
// shows, and whether it fills most of the cell.
TextCursor cursor_shape(std::uint8_t start, std::uint8_t end) {
    TextCursor c;
    if (start & 0x20) return c;  // the "cursor off" bit
    int s = start & 0x1F, e = end & 0x1F;
    if (s > e) return c;         // a VGA shows no cursor then
    c.visible = true;
    int lines = e >= 8 ? 16 : 8;  // the shape counts 8-line or 16-line cells
    c.block = (e - s + 1) * 2 >= lines;
    return c;
}

}  // namespace

void capture_text_screen(const pc::Machine& m, TextScreen& out) {
    const pc::Vga& vga = m.vga;
    const auto& mode = vga.mode();
    out.columns = mode.columns == 40 ? 40 : 80;
    out.rows = 25;
    out.cell_width = out.columns == 40 ? 2 : 1;
    out.cells.resize(std::size_t(out.columns) * out.rows);

    std::array<Rgb, 16> colours;
    for (int i = 0; i < 16; ++i) colours[i] = to_rgb(vga.dac[vga.palette[i]]);
    out.border = vga.display_on ? to_rgb(vga.dac[vga.overscan]) : Rgb{};
    if (!vga.display_on) {
        std::fill(out.cells.begin(), out.cells.end(), TermCell{U' ', Rgb{}, Rgb{}});
        out.cursor = {};
        return;
    }

    bool blink_on = blink_phase_on(vga.frame(m.now()));
    int pointer_cell = -1;
    if (m.mouse.pointer_visible()) {
        int cw = out.columns == 40 ? 16 : 8;
        int col = m.mouse.x() / cw, row = m.mouse.y() / 8;
        if (col >= 0 && col < out.columns && row >= 0 && row < out.rows) pointer_cell = row * out.columns + col;
    }

    const std::uint8_t* screen = m.memory.text_screen();
    for (int i = 0; i < int(out.cells.size()); ++i) {
        std::uint16_t word = std::uint16_t(screen[2 * i] | (screen[2 * i + 1] << 8));
        if (i == pointer_cell)
            word = std::uint16_t((word & m.mouse.text_screen_mask()) ^ m.mouse.text_cursor_mask());
        std::uint8_t ch = word & 0xFF, attr = word >> 8;
        int fg = attr & 0x0F, bg = attr >> 4;
        if (vga.blink) {
            bool blinking = bg & 8;
            bg &= 7;
            if (blinking && !blink_on) fg = bg;
        }
        out.cells[i] = {cp437_to_unicode(ch), colours[fg], colours[bg]};
    }

    out.cursor = cursor_shape(vga.cursor_start, vga.cursor_end);
    out.cursor.col = m.memory.bda_byte(pc::bda::kCursorPos);
    out.cursor.row = m.memory.bda_byte(pc::bda::kCursorPos + 1);
    if (out.cursor.col >= out.columns || out.cursor.row >= out.rows) out.cursor.visible = false;
}

}  // namespace host::terminal
