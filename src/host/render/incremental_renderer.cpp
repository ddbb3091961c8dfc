#include "host/render/incremental_renderer.h"

#include <algorithm>
#include <cstring>

#include "host/render/console_font.h"
#include "host/render/renderer.h"

namespace host {
namespace {

bool same_layout(const TextFrame& a, const TextFrame& b) {
    return a.cols == b.cols && a.rows == b.rows && a.scale == b.scale && a.colour == b.colour &&
           a.background_mask == b.background_mask;
}

bool has_blinking(const TextFrame& f, int row) {
    for (int c = 0; c < f.cols; ++c)
        if (f.cells[row * f.cols + c] & 0x8000) return true;
    return false;
}

}  // namespace

LineRange IncrementalRenderer::render(const pc::Machine& m, Image& out) {
    if (!m.vga.display_on || !m.vga.text_mode()) {
        render_screen(m, out);
        valid_ = false;
        return {0, out.height};
    }
    const TextFrame& prev = frames_[last_];
    TextFrame& cur = frames_[last_ ^ 1];
    prepare_text_frame(m, cur);
    const PictureSize size = picture_size(m.vga.mode());
    const bool all = !valid_ || out.width != size.width || out.height != size.height || !same_layout(prev, cur);
    out.resize(size.width, size.height);

    const bool blink_flipped = cur.blinked_off != prev.blinked_off;
    const bool cursor_moved =
        !(cur.cursor == prev.cursor) || cur.cursor_col != prev.cursor_col || cur.cursor_row != prev.cursor_row;
    int first = cur.rows, end = 0;
    for (int row = 0; row < cur.rows; ++row) {
        const std::size_t at = std::size_t(row) * cur.cols;
        const bool dirty =
            all || std::memcmp(&cur.cells[at], &prev.cells[at], std::size_t(cur.cols) * sizeof cur.cells[0]) != 0 ||
            (blink_flipped && has_blinking(cur, row)) ||
            (cursor_moved && ((cur.cursor.visible && row == cur.cursor_row) ||
                              (prev.cursor.visible && row == prev.cursor_row)));
        if (!dirty) continue;
        draw_text_rows(cur, row, row + 1, out);
        first = std::min(first, row);
        end = row + 1;
    }
    last_ ^= 1;
    valid_ = true;
    if (first >= end) return {};
    return {first * kGlyphHeight, end * kGlyphHeight};
}

}  // namespace host
